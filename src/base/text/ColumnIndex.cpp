// The column index of a long line.
#include "ColumnIndex.h"

#include <algorithm>
#include <cstdint>

namespace utf8 {

namespace {

[[nodiscard]] std::size_t shifted(std::size_t byte, std::ptrdiff_t delta) noexcept {
    return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(byte) + delta);
}

}  // namespace

template <typename Key>
const TColumnIndex::TMark& TColumnIndex::markBefore(Key key) const {
    // marks_ is ordered by byte, column and cell alike; marks_[0] never lies beyond anything.
    auto it = std::partition_point(marks_.begin() + 1, marks_.end(), key);
    return *(it - 1);
}

std::size_t TColumnIndex::byteAfter(const TMark& m) const noexcept {
    const auto k = static_cast<std::size_t>(&m - marks_.data()) + 1;
    return k < marks_.size() ? marks_[k].Byte : total_.Bytes;
}

TClusterSpan TColumnIndex::measure(const TLineReader& line, std::size_t from, std::size_t to) {
    return WalkInPart(line, from, to, [&](std::string_view part) { return MeasureBytes(part, 0, to - from); });
}

void TColumnIndex::Build(const TLineReader& line) {
    marks_.assign(1, TMark{});
    markFrom(line, TMark{});
}

void TColumnIndex::markFrom(const TLineReader& line, TMark m) {
    for (;;) {
        const TClusterSpan s = measure(line, m.Byte, m.Byte + kStep);
        m = {m.Byte + s.Bytes, m.Column + s.Columns, m.Cell + s.Cells};
        if (m.Byte >= line.Size()) break;
        marks_.push_back(m);
    }
    total_ = {m.Byte, m.Column, m.Cell};
}

void TColumnIndex::Update(const TLineReader& line, std::size_t at, std::size_t removed, std::size_t inserted) {
    const std::ptrdiff_t delta = static_cast<std::ptrdiff_t>(inserted) - static_cast<std::ptrdiff_t>(removed);
    // Start from a mark whose character ends before the change: the boundary there still holds
    // (no rule looks at what follows a character to decide what stands before it).
    auto first =
        std::partition_point(marks_.begin() + 1, marks_.end(), [&](const TMark& k) { return k.Byte + 4 <= at; });
    const std::size_t k0 = static_cast<std::size_t>(first - marks_.begin()) - 1;
    // The old marks after the change, where the walk may meet the old boundaries again.
    std::size_t j = static_cast<std::size_t>(
        std::partition_point(marks_.begin() + static_cast<std::ptrdiff_t>(k0) + 1, marks_.end(),
                             [&](const TMark& k) { return k.Byte < at + removed; }) -
        marks_.begin());
    std::vector<TMark> fresh;
    TMark m = marks_[k0];
    for (;;) {
        std::size_t target = m.Byte + kStep;
        if (j < marks_.size()) target = std::min(target, shifted(marks_[j].Byte, delta));
        const TClusterSpan s = measure(line, m.Byte, target);
        m = {m.Byte + s.Bytes, m.Column + s.Columns, m.Cell + s.Cells};
        if (m.Byte >= line.Size()) {
            marks_.erase(marks_.begin() + static_cast<std::ptrdiff_t>(k0) + 1, marks_.end());
            marks_.insert(marks_.end(), fresh.begin(), fresh.end());
            total_ = {m.Byte, m.Column, m.Cell};
            return;
        }
        while (j < marks_.size() && shifted(marks_[j].Byte, delta) < m.Byte) ++j;
        if (j < marks_.size() && shifted(marks_[j].Byte, delta) == m.Byte) {
            // The walk meets an old boundary: from here on the clusters are the old ones, moved.
            const int columns = m.Column - marks_[j].Column;
            const int cells = m.Cell - marks_[j].Cell;
            for (std::size_t k = j; k < marks_.size(); ++k) {
                marks_[k].Byte = shifted(marks_[k].Byte, delta);
                marks_[k].Column += columns;
                marks_[k].Cell += cells;
            }
            total_ = {shifted(total_.Bytes, delta), total_.Columns + columns, total_.Cells + cells};
            fresh.push_back(m);
            marks_.erase(marks_.begin() + static_cast<std::ptrdiff_t>(k0) + 1,
                         marks_.begin() + static_cast<std::ptrdiff_t>(j) + 1);
            marks_.insert(marks_.begin() + static_cast<std::ptrdiff_t>(k0) + 1, fresh.begin(), fresh.end());
            return;
        }
        fresh.push_back(m);
    }
}

void TColumnIndex::Append(const TLineReader& line, const TColumnIndex& tail) {
    const TClusterSpan head = total_;
    if (tail.total_.Bytes == 0) return;
    if (head.Bytes == 0) {
        *this = tail;
        return;
    }
    // The tail's marks moved behind the head's as though no cluster crossed the join, then the
    // walk from before the join puts right what does.
    marks_.reserve(marks_.size() + tail.marks_.size());
    for (const TMark& m : tail.marks_)
        marks_.push_back({m.Byte + head.Bytes, m.Column + head.Columns, m.Cell + head.Cells});
    total_ = {head.Bytes + tail.total_.Bytes, head.Columns + tail.total_.Columns, head.Cells + tail.total_.Cells};
    Update(line, head.Bytes, 0, 0);
}

std::size_t TColumnIndex::ByteOfColumn(const TLineReader& line, int col) const {
    if (col >= total_.Columns) return line.Size();
    const TMark& m = markBefore([&](const TMark& k) { return k.Column <= col; });
    return m.Byte + WalkInPart(line, m.Byte, byteAfter(m), [&](std::string_view part) {
                        return AdvanceColumns(part, 0, col - m.Column);
                    }).Bytes;
}

int TColumnIndex::ColumnOfByte(const TLineReader& line, std::size_t byte) const {
    if (byte >= line.Size()) return total_.Columns;
    const TMark& m = markBefore([&](const TMark& k) { return k.Byte <= byte; });
    return m.Column + measure(line, m.Byte, byte).Columns;
}

int TColumnIndex::CellOfByte(const TLineReader& line, std::size_t byte) const {
    if (byte >= line.Size()) return total_.Cells;
    const TMark& m = markBefore([&](const TMark& k) { return k.Byte <= byte; });
    return m.Cell + measure(line, m.Byte, byte).Cells;
}

int TColumnIndex::CellOfColumn(const TLineReader& line, int col) const {
    if (col >= total_.Columns) return total_.Cells;
    const TMark& m = markBefore([&](const TMark& k) { return k.Column <= col; });
    return m.Cell + WalkInPart(line, m.Byte, byteAfter(m), [&](std::string_view part) {
                        return AdvanceColumns(part, 0, col - m.Column);
                    }).Cells;
}

TClusterSpan TColumnIndex::BeforeCell(const TLineReader& line, int cell, bool inside) const {
    // A mark standing exactly at the cell may follow clusters of no width that belong before it.
    const TMark& m = markBefore([&](const TMark& k) { return k.Cell < cell; });
    const TClusterSpan s = WalkInPart(line, m.Byte, byteAfter(m), [&](std::string_view part) {
        return AdvanceCells(part, 0, cell - m.Cell, inside);
    });
    return {m.Byte + s.Bytes, m.Column + s.Columns, m.Cell + s.Cells};
}

}  // namespace utf8
