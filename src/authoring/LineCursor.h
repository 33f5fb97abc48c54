// A position in a text held as lines that steps one character at a time, back or forth, a line
// break between two lines reading as "\n".
#pragma once

#include "AttributeValues.h"

#include <string_view>

namespace authoring {

class TLineCursor {
public:
    // At (line, col): before the character at col. A col beyond the line's end stands at its end.
    TLineCursor(const TLineSource& lines, int line, int col);

    [[nodiscard]] int Line() const noexcept { return line_; }
    [[nodiscard]] int Col() const noexcept { return col_; }

    // The character before the position ("\n" at a line's start), and the step back over it;
    // "\0" at the start of the text.
    [[nodiscard]] char Before() const;
    char Back();
    // The character at the position ("\n" at a line's end), and the step over it; "\0" at the end.
    [[nodiscard]] char At() const;
    char Forth();

    // The text of the position's line before col.
    [[nodiscard]] std::string_view Head() const;

    friend bool operator==(const TLineCursor& a, const TLineCursor& b) noexcept {
        return a.line_ == b.line_ && a.col_ == b.col_;
    }
    [[nodiscard]] bool IsBefore(const TLineCursor& other) const noexcept {
        return line_ < other.line_ || (line_ == other.line_ && col_ < other.col_);
    }

private:
    [[nodiscard]] std::string_view text() const { return lines_->Line(line_); }

    const TLineSource* lines_;
    int line_ = 0;
    int col_ = 0;
};

}  // namespace authoring
