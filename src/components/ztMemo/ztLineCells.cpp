// Caret positions, columns and cells of a line.
#include "ztLineCells.h"

#include <cstdint>
#include <cstring>

#include "Graphemes.h"

namespace zt {

bool TztLineCells::isAscii(std::string_view s) noexcept {
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, s.data() + i, 8);
        if (w & 0x8080808080808080ULL) return false;
    }
    for (; i < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80) return false;
    return true;
}

std::size_t TztLineCells::Next(std::size_t at) const noexcept {
    if (!utf8_ || at >= s_.size()) return at + 1;
    return utf8::ClusterEnd(s_, at);
}

std::size_t TztLineCells::Prev(std::size_t at) const noexcept {
    if (at == 0) return 0;
    if (!utf8_ || at > s_.size()) return at - 1;
    return utf8::ClusterStart(s_, at);
}

std::size_t TztLineCells::Snap(std::size_t at) const noexcept {
    if (!utf8_ || at >= s_.size()) return at;
    while (at > 0 && !utf8::IsClusterBoundary(s_, at)) --at;
    return at;
}

int TztLineCells::CellOf(std::size_t at) const noexcept {
    if (!utf8_) return static_cast<int>(at);
    const std::size_t in = at < s_.size() ? at : s_.size();
    const int cells = index_ ? index_->CellOfByte(s_, in) : utf8::MeasureBytes(s_, 0, in).Cells;
    return cells + static_cast<int>(at - in);
}

std::size_t TztLineCells::AtCell(int cell, bool inside) const noexcept {
    if (cell <= 0) return 0;
    if (!utf8_) return static_cast<std::size_t>(cell);
    const utf8::TClusterSpan span =
        index_ ? index_->BeforeCell(s_, cell, inside) : utf8::AdvanceCells(s_, 0, cell, inside);
    // Beyond the characters, in virtual space: a cell is a byte.
    if (span.Bytes >= s_.size() && span.Cells < cell) return s_.size() + static_cast<std::size_t>(cell - span.Cells);
    return span.Bytes;
}

int TztLineCells::ColumnOf(std::size_t at) const noexcept {
    if (!utf8_) return static_cast<int>(at);
    const std::size_t in = at < s_.size() ? at : s_.size();
    const int columns = index_ ? index_->ColumnOfByte(s_, in) : utf8::MeasureBytes(s_, 0, in).Columns;
    return columns + static_cast<int>(at - in);
}

bool BreaksWord(std::string_view s, const TztLineCells& cells, int i, bool (*asciiBreaks)(char)) {
    const auto at = static_cast<std::size_t>(i);
    const auto b = static_cast<unsigned char>(s[at]);
    if (b < 0x80) return asciiBreaks(s[at]);
    if (cells.Plain()) return false;
    return utf8::NonAsciiEndsWord(s.substr(at, cells.Next(at) - at));
}

}  // namespace zt
