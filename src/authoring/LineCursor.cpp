// A position in a text held as lines that steps one character at a time.
#include "LineCursor.h"

#include <algorithm>

namespace authoring {

TLineCursor::TLineCursor(const TLineSource& lines, int line, int col) : lines_(&lines) {
    if (lines.Count <= 0) return;
    line_ = std::clamp(line, 0, lines.Count - 1);
    col_ = std::clamp(col, 0, static_cast<int>(text().size()));
}

char TLineCursor::Before() const {
    if (col_ > 0) return text()[static_cast<std::size_t>(col_ - 1)];
    return line_ > 0 ? '\n' : '\0';
}

char TLineCursor::Back() {
    // Read before the step, since the step changes what Before() sees.
    const char c = Before();
    if (col_ > 0) {
        --col_;
    } else if (line_ > 0) {
        --line_;
        // Stepping over a line break lands at the end of the line above, so the break counts as
        // one step and Forth() undoes it exactly.
        col_ = static_cast<int>(text().size());
    }
    return c;
}

char TLineCursor::At() const {
    // Without any lines there is no text() to ask for.
    if (lines_->Count <= 0) return '\0';
    const std::string_view s = text();
    if (col_ < static_cast<int>(s.size())) return s[static_cast<std::size_t>(col_)];
    return line_ + 1 < lines_->Count ? '\n' : '\0';
}

char TLineCursor::Forth() {
    const char c = At();
    // The position stays put on '\0', so a loop over Forth() must stop at it or it never ends.
    if (c == '\0') return c;
    if (col_ < static_cast<int>(text().size())) {
        ++col_;
    } else {
        ++line_;
        col_ = 0;
    }
    return c;
}

std::string_view TLineCursor::Head() const {
    return lines_->Count <= 0 ? std::string_view() : text().substr(0, static_cast<std::size_t>(col_));
}

}  // namespace authoring
