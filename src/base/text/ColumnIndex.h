// Columns and cells of a long line of UTF-8 text, found without walking the line from its start:
// marks a few kilobytes apart hold the column and cell that their byte starts, and an edit
// rescans only around itself.
//
// A line of ASCII needs no index (a column is a byte); a short line is walked from its start
// (Graphemes.h). The index serves the lines long enough for a walk to cost: a caret move or a key
// in a line of 50 MB then costs what a few kilobytes cost.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Graphemes.h"

namespace utf8 {

class TColumnIndex {
public:
    // About this many bytes lie between two marks.
    static constexpr std::size_t kStep = 4096;

    TColumnIndex() = default;
    explicit TColumnIndex(std::string_view line) { Build(line); }

    void Build(std::string_view line);
    // The bytes [at, at + removed) of the line the index was made for have been replaced by
    // `inserted` bytes; line is the text after the change.
    void Update(std::string_view line, std::size_t at, std::size_t removed, std::size_t inserted);

    [[nodiscard]] int Columns() const noexcept { return total_.Columns; }
    [[nodiscard]] int Cells() const noexcept { return total_.Cells; }
    [[nodiscard]] std::size_t Bytes() const noexcept { return total_.Bytes; }

    // The byte where column col starts; line.size() for col >= Columns().
    [[nodiscard]] std::size_t ByteOfColumn(std::string_view line, int col) const noexcept;
    // The clusters that start before byte: the column of the cluster that starts at byte, or of
    // the one after the cluster that byte falls inside; Columns() at or past the end.
    [[nodiscard]] int ColumnOfByte(std::string_view line, std::size_t byte) const noexcept;
    // The cells before byte (counting a cluster that byte falls inside whole); Cells() at or past
    // the end.
    [[nodiscard]] int CellOfByte(std::string_view line, std::size_t byte) const noexcept;
    // The first cell of column col; Cells() for col >= Columns().
    [[nodiscard]] int CellOfColumn(std::string_view line, int col) const noexcept;
    // The columns, cells and bytes before cell `cell` as AdvanceCells counts them from the start.
    [[nodiscard]] TClusterSpan BeforeCell(std::string_view line, int cell, bool inside) const noexcept;

private:
    struct TMark {
        std::size_t Byte = 0;
        int Column = 0;
        int Cell = 0;
    };

    // The mark to start a walk from: the last one not beyond the position by `key`.
    template <typename Key>
    [[nodiscard]] const TMark& markBefore(Key key) const noexcept;
    // Marks from `from` on through line, every kStep bytes, until `stop` (exclusive) if given.
    void markFrom(std::string_view line, TMark from);

    std::vector<TMark> marks_{TMark{}};  // marks_[0] is the start of the line
    TClusterSpan total_;
};

}  // namespace utf8
