// Line numbers in the editor's gutter: shown or not, the gutter as wide as the largest number
// needs, each number in its line's cell.
#pragma once

namespace zt {
class TztCustomMemo;
}

namespace tovu {

class TLineNumbers {
public:
    explicit TLineNumbers(zt::TztCustomMemo& editor) noexcept : editor_(editor) {}
    TLineNumbers(const TLineNumbers&) = delete;
    TLineNumbers& operator=(const TLineNumbers&) = delete;

    // Shown: the gutter draws the numbers; hidden: the gutter takes no room, as at start.
    void SetShown(bool shown);
    [[nodiscard]] bool Shown() const noexcept { return shown_; }
    // After the text or the font changed: the gutter takes the width its largest number needs
    // now. Nothing while hidden.
    void Follow();

    // The gutter's width for the numbers of lineCount lines in cells charWidth pixels wide: at
    // least two digits, so that the text does not move while a page grows to ten lines.
    [[nodiscard]] static int GutterWidthFor(int lineCount, int charWidth) noexcept;

private:
    zt::TztCustomMemo& editor_;
    bool shown_ = false;
};

}  // namespace tovu
