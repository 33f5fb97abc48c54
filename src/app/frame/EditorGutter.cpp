// The editor's gutter: line numbers and the marks of the lines with hints.
#include "EditorGutter.h"

#include "ztCustomMemo.h"

#include <algorithm>
#include <string>

namespace tovu {

namespace {

// Blank pixels on either side of a number inside its cell.
constexpr int kNumberMargin = 4;
constexpr zt::TColor kNumberColor = zt::clGray;
// Red as the underline of the hint.
constexpr zt::TColor kMarkColor = 0x0000E0;

void DrawNumber(zt::TztCustomMemo& editor, zt::TztCanvas& canvas, int line, const zt::TRect& cell) {
    const std::string number = std::to_string(line + 1);
    canvas.SetFont(editor.Font());
    canvas.SetTextColor(kNumberColor);
    // Right-aligned, so that the digits of one place stand one above the other.
    const int width = canvas.TextExtent(number).cx;
    canvas.TextOut(cell.Right - kNumberMargin - width, cell.Top, number);
}

}  // namespace

int TEditorGutter::GutterWidthFor(int lineCount, int charWidth) noexcept {
    int digits = 2;
    for (int n = lineCount; n >= 100; n /= 10) ++digits;
    // The cell ends two pixels before the gutter's edge, where its separator stands.
    return digits * charWidth + 2 * kNumberMargin + 2;
}

void TEditorGutter::SetNumbersShown(bool shown) {
    if (shown == numbers_) return;
    numbers_ = shown;
    draw();
}

void TEditorGutter::SetMarksShown(bool shown) {
    if (shown == marks_) return;
    marks_ = shown;
    draw();
}

void TEditorGutter::SetMarkedLines(std::vector<int> lines) {
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    if (lines == marked_) return;
    marked_ = std::move(lines);
    if (marks_) editor_.InvalidateGutter();
}

void TEditorGutter::draw() {
    if (!numbers_ && !marks_) {
        editor_.OnGutterDraw = {};
        editor_.SetGutterWidth(0);
        return;
    }
    editor_.OnGutterDraw = [this](zt::TztCustomMemo& editor, zt::TztCanvas& canvas, int line, const zt::TRect& cell) {
        if (numbers_) DrawNumber(editor, canvas, line, cell);
        if (marks_ && std::binary_search(marked_.begin(), marked_.end(), line)) {
            const int top = cell.Top + std::max(editor.LineHeight / 5, 1);
            canvas.FillRect({cell.Left + 2, top, cell.Left + kMarkStrip - 2, cell.Bottom - (top - cell.Top)},
                            kMarkColor);
        }
    };
    Follow();
}

void TEditorGutter::Follow() {
    if (!numbers_ && !marks_) return;
    // The cell width is known once the font was measured; asking for the page measures it.
    if (editor_.CharWidth == 0) (void)editor_.PageCols();
    const int width = (marks_ ? kMarkStrip : 0) +
                      (numbers_ ? GutterWidthFor(editor_.Lines().Count(), editor_.CharWidth) : 2);
    if (width != editor_.GutterWidth) editor_.SetGutterWidth(width);
}

}  // namespace tovu
