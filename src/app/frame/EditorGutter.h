// The editor's gutter: line numbers, shown or not, and a strip that marks the lines the page
// check has hints for, shown while the hints are on; as wide as what it shows needs, the numbers'
// part as wide as the largest number.
#pragma once

#include <vector>

namespace zt {
class TztCustomMemo;
}

namespace tovu {

class TEditorGutter {
public:
    explicit TEditorGutter(zt::TztCustomMemo& editor) noexcept : editor_(editor) {}
    TEditorGutter(const TEditorGutter&) = delete;
    TEditorGutter& operator=(const TEditorGutter&) = delete;

    // Shown: the gutter draws the numbers; hidden: they take no room, as at start.
    void SetNumbersShown(bool shown);
    [[nodiscard]] bool NumbersShown() const noexcept { return numbers_; }
    // The strip of the marks, before the numbers.
    void SetMarksShown(bool shown);
    [[nodiscard]] bool MarksShown() const noexcept { return marks_; }
    // The lines the strip marks (any order); repaints the gutter.
    void SetMarkedLines(std::vector<int> lines);
    [[nodiscard]] const std::vector<int>& MarkedLines() const noexcept { return marked_; }
    // After the text or the font changed: the gutter takes the width its largest number needs
    // now.
    void Follow();

    // The width of the numbers' part for lineCount lines in cells charWidth pixels wide, the
    // separator included: at least two digits, so that the text does not move while a page grows
    // to ten lines.
    [[nodiscard]] static int GutterWidthFor(int lineCount, int charWidth) noexcept;
    // The strip's width in pixels.
    static constexpr int kMarkStrip = 8;

private:
    void draw();

    zt::TztCustomMemo& editor_;
    bool numbers_ = false;
    bool marks_ = false;
    std::vector<int> marked_;
};

}  // namespace tovu
