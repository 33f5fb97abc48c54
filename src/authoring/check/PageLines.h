// The lines of a page being checked, and the columns a user sees in them: user-perceived
// characters in a UTF-8 page, bytes in a Windows-1251 one.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace authoring {

class TPageLines {
public:
    // text breaks its lines with "\n" alone.
    TPageLines(std::string_view text, bool isUtf8);

    [[nodiscard]] int Count() const noexcept { return static_cast<int>(starts_.size()); }
    [[nodiscard]] std::string_view Line(int line) const noexcept;
    [[nodiscard]] std::size_t LineStart(int line) const noexcept { return starts_[static_cast<std::size_t>(line)]; }

    // The line that holds the byte at offset (the last line for an offset at the text's end).
    [[nodiscard]] int LineOf(std::size_t offset) const noexcept;
    // The column of the byte at offset within its line.
    [[nodiscard]] int ColumnOf(std::size_t offset) const noexcept;
    // The columns the bytes [from, to) of one line take, at least 1.
    [[nodiscard]] int ColumnsBetween(std::size_t from, std::size_t to) const noexcept;

    // The byte of a line (0-based) that stands after `characters` characters (code points; a byte
    // of a Windows-1251 page is one), clamped to the line's end.
    [[nodiscard]] std::size_t OffsetOfCharacter(int line, int characters) const noexcept;

    [[nodiscard]] bool IsUtf8() const noexcept { return isUtf8_; }

private:
    std::string_view text_;
    bool isUtf8_;
    std::vector<std::size_t> starts_;
};

}  // namespace authoring
