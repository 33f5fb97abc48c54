// Where a position of a line stands for the caret and on the grid. Positions are byte offsets of
// the line in both encodings (the text, its undo history and its search work in bytes); a caret
// step covers one user-perceived character and the screen shows it in its cells.
//
// In a Windows-1251 document every byte is a character, a column and a cell. In a UTF-8 document a
// character is a grapheme cluster of one to many bytes filling 0, 1 or 2 cells (Graphemes.h). Past
// a line's end (virtual space, where the caret rules pad with blanks) every column is a byte and a
// cell in both. A long line of a UTF-8 document brings its column index and is read in parts
// around the positions asked about, so that nothing walks the line from its start or gathers it
// into one piece.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

#include "ColumnIndex.h"
#include "LineReader.h"

namespace zt {

class TztLineCells {
public:
    TztLineCells(std::string_view line, bool utf8, const utf8::TColumnIndex* index = nullptr) noexcept
        : s_(line), utf8_(utf8 && (index != nullptr || !isAscii(line))), index_(index) {}
    // A long line of a UTF-8 document read in parts; `line` and `index` must outlive the cells.
    TztLineCells(const utf8::TLineReader& line, const utf8::TColumnIndex& index) noexcept
        : utf8_(true), index_(&index), parts_(&line) {}

    // Whether bytes and columns differ on this line at all.
    [[nodiscard]] bool Plain() const noexcept { return !utf8_; }

    // The caret positions around byte `at` (a cluster boundary or beyond the end): the next one
    // (the end of the character at `at`, one byte further in virtual space) and the one before.
    [[nodiscard]] std::size_t Next(std::size_t at) const noexcept;
    [[nodiscard]] std::size_t Prev(std::size_t at) const noexcept;
    // The caret position at or before `at` (which may fall inside a character).
    [[nodiscard]] std::size_t Snap(std::size_t at) const noexcept;

    // The cells before byte `at`.
    [[nodiscard]] int CellOf(std::size_t at) const noexcept;
    // The caret position at cell `cell`: before the character that the cell falls in, or after it
    // when `inside` is set and the cell is not its first.
    [[nodiscard]] std::size_t AtCell(int cell, bool inside) const noexcept;
    // The characters before byte `at`: the column the status line shows.
    [[nodiscard]] int ColumnOf(std::size_t at) const noexcept;
    // The cells the line's characters fill.
    [[nodiscard]] int Cells() const noexcept { return CellOf(size()); }
    // The line given in one piece; empty for a line read in parts.
    [[nodiscard]] std::string_view Text() const noexcept { return s_; }

private:
    [[nodiscard]] static bool isAscii(std::string_view s) noexcept;
    [[nodiscard]] std::size_t size() const noexcept { return parts_ ? parts_->Size() : s_.size(); }
    // The characters around `at`, `before` bytes before it and `after` bytes after it at most, and
    // where they start in the line.
    [[nodiscard]] std::pair<std::string_view, std::size_t> around(std::size_t at, std::size_t before,
                                                                  std::size_t after) const noexcept;

    std::string_view s_;
    bool utf8_;
    const utf8::TColumnIndex* index_;
    const utf8::TLineReader* parts_ = nullptr;
};

// Whether the character at byte i of a line (a caret stop before its end) ends a word: an ASCII one
// as `asciiBreaks` says (the double click and the word motions have sets of their own); in a UTF-8
// line one beyond ASCII when it is punctuation, a symbol or a separator; in a Windows-1251 line a
// byte beyond ASCII never. Only that character is read.
[[nodiscard]] bool BreaksWord(const utf8::TLineReader& line, const TztLineCells& cells, int i,
                              bool (*asciiBreaks)(char));

}  // namespace zt
