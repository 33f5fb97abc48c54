// Columns and cells of a long line of UTF-8 text, found without walking the line from its start:
// marks a few kilobytes apart hold the column and cell that their byte starts, and an edit
// rescans only around itself.
//
// A line of ASCII needs no index (a column is a byte); a short line is walked from its start
// (Graphemes.h). The index serves the lines long enough for a walk to cost: a caret move or a key
// in a line of 50 MB then costs what a few kilobytes cost. It reads the line through a
// TLineReader, a few kilobytes at a time, so the line need not lie in one piece.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Graphemes.h"
#include "LineReader.h"

namespace utf8 {

class TColumnIndex {
public:
    // About this many bytes lie between two marks.
    static constexpr std::size_t kStep = 4096;

    TColumnIndex() = default;
    explicit TColumnIndex(std::string_view line) { Build(line); }
    explicit TColumnIndex(const TLineReader& line) { Build(line); }

    void Build(const TLineReader& line);
    void Build(std::string_view line) { Build(TWholeLine(line)); }
    // The bytes [at, at + removed) of the line the index was made for have been replaced by
    // `inserted` bytes; line is the text after the change.
    void Update(const TLineReader& line, std::size_t at, std::size_t removed, std::size_t inserted);
    void Update(std::string_view line, std::size_t at, std::size_t removed, std::size_t inserted) {
        Update(TWholeLine(line), at, removed, inserted);
    }

    // The line has been joined with the one `tail` was made for, which now follows its bytes;
    // line is the joined text. Only the clusters around the join are walked.
    void Append(const TLineReader& line, const TColumnIndex& tail);
    void Append(std::string_view line, const TColumnIndex& tail) { Append(TWholeLine(line), tail); }

    [[nodiscard]] int Columns() const noexcept { return total_.Columns; }
    [[nodiscard]] int Cells() const noexcept { return total_.Cells; }
    [[nodiscard]] std::size_t Bytes() const noexcept { return total_.Bytes; }

    // The byte where column col starts; line.size() for col >= Columns().
    [[nodiscard]] std::size_t ByteOfColumn(const TLineReader& line, int col) const;
    // The clusters that start before byte: the column of the cluster that starts at byte, or of
    // the one after the cluster that byte falls inside; Columns() at or past the end.
    [[nodiscard]] int ColumnOfByte(const TLineReader& line, std::size_t byte) const;
    // The cells before byte (counting a cluster that byte falls inside whole); Cells() at or past
    // the end.
    [[nodiscard]] int CellOfByte(const TLineReader& line, std::size_t byte) const;
    // The first cell of column col; Cells() for col >= Columns().
    [[nodiscard]] int CellOfColumn(const TLineReader& line, int col) const;
    // The columns, cells and bytes before cell `cell` as AdvanceCells counts them from the start.
    [[nodiscard]] TClusterSpan BeforeCell(const TLineReader& line, int cell, bool inside) const;

    // The same for a line in one piece.
    [[nodiscard]] std::size_t ByteOfColumn(std::string_view line, int col) const {
        return ByteOfColumn(TWholeLine(line), col);
    }
    [[nodiscard]] int ColumnOfByte(std::string_view line, std::size_t byte) const {
        return ColumnOfByte(TWholeLine(line), byte);
    }
    [[nodiscard]] int CellOfByte(std::string_view line, std::size_t byte) const {
        return CellOfByte(TWholeLine(line), byte);
    }
    [[nodiscard]] int CellOfColumn(std::string_view line, int col) const { return CellOfColumn(TWholeLine(line), col); }
    [[nodiscard]] TClusterSpan BeforeCell(std::string_view line, int cell, bool inside) const {
        return BeforeCell(TWholeLine(line), cell, inside);
    }

private:
    struct TMark {
        std::size_t Byte = 0;
        int Column = 0;
        int Cell = 0;
    };

    // The mark to start a walk from: the last one not beyond the position by `key`.
    template <typename Key>
    [[nodiscard]] const TMark& markBefore(Key key) const;
    // Marks from `from` on through line, every kStep bytes, until `stop` (exclusive) if given.
    void markFrom(const TLineReader& line, TMark from);
    // The byte of the mark after m (the line's end after the last).
    [[nodiscard]] std::size_t byteAfter(const TMark& m) const noexcept;
    // MeasureBytes from cluster boundary `from` to `to`, reading a part of the line.
    [[nodiscard]] static TClusterSpan measure(const TLineReader& line, std::size_t from, std::size_t to);

    std::vector<TMark> marks_{TMark{}};  // marks_[0] is the start of the line
    TClusterSpan total_;
};

}  // namespace utf8
