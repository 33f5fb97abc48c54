// Line numbers in the editor's gutter.
#include "LineNumbers.h"

#include "ztCustomMemo.h"

#include <string>

namespace tovu {

namespace {

// Blank pixels on either side of a number inside its cell.
constexpr int kNumberMargin = 4;
constexpr zt::TColor kNumberColor = zt::clGray;

void DrawNumber(zt::TztCustomMemo& editor, zt::TztCanvas& canvas, int line, const zt::TRect& cell) {
    const std::string number = std::to_string(line + 1);
    canvas.SetFont(editor.Font());
    canvas.SetTextColor(kNumberColor);
    // Right-aligned, so that the digits of one place stand one above the other.
    const int width = canvas.TextExtent(number).cx;
    canvas.TextOut(cell.Right - kNumberMargin - width, cell.Top, number);
}

}  // namespace

int TLineNumbers::GutterWidthFor(int lineCount, int charWidth) noexcept {
    int digits = 2;
    for (int n = lineCount; n >= 100; n /= 10) ++digits;
    // The cell ends two pixels before the gutter's edge, where its separator stands.
    return digits * charWidth + 2 * kNumberMargin + 2;
}

void TLineNumbers::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (shown_) {
        editor_.OnGutterDraw = [](zt::TztCustomMemo& editor, zt::TztCanvas& canvas, int line, const zt::TRect& cell) {
            DrawNumber(editor, canvas, line, cell);
        };
        Follow();
    } else {
        editor_.OnGutterDraw = {};
        editor_.SetGutterWidth(0);
    }
}

void TLineNumbers::Follow() {
    if (!shown_) return;
    // The cell width is known once the font was measured; asking for the page measures it.
    if (editor_.CharWidth == 0) (void)editor_.PageCols();
    const int width = GutterWidthFor(editor_.Lines().Count(), editor_.CharWidth);
    if (width != editor_.GutterWidth) editor_.SetGutterWidth(width);
}

}  // namespace tovu
