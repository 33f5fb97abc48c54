// Caret positions, columns and cells of a line.
#include "ztLineCells.h"

#include <algorithm>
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

std::pair<std::string_view, std::size_t> TztLineCells::around(std::size_t at, std::size_t before,
                                                              std::size_t after) const noexcept {
    const std::size_t n = size();
    const std::size_t from = at > before ? at - before : 0;
    const std::size_t to = std::min(n, at + after);
    return {parts_ ? parts_->Range(from, to) : s_.substr(from, to - from), from};
}

// A step reads the characters around the caret only; a character longer than this ends at the
// window's edge.
constexpr std::size_t kStepWindow = 256;

std::size_t TztLineCells::Next(std::size_t at) const noexcept {
    if (!utf8_ || at >= size()) return at + 1;
    const auto [s, from] = around(at, 4, kStepWindow);
    return from + utf8::ClusterEnd(s, at - from);
}

std::size_t TztLineCells::Prev(std::size_t at) const noexcept {
    if (at == 0) return 0;
    if (!utf8_ || at > size()) return at - 1;
    const auto [s, from] = around(at, kStepWindow, 4);
    return from + utf8::ClusterStart(s, at - from);
}

std::size_t TztLineCells::Snap(std::size_t at) const noexcept {
    if (!utf8_ || at >= size()) return at;
    const auto [s, from] = around(at, kStepWindow, 4);
    std::size_t k = at - from;
    while (k > 0 && !utf8::IsClusterBoundary(s, k)) --k;
    return from + k;
}

int TztLineCells::CellOf(std::size_t at) const noexcept {
    if (!utf8_) return static_cast<int>(at);
    const std::size_t in = std::min(at, size());
    int cells = 0;
    if (parts_)
        cells = index_->CellOfByte(*parts_, in);
    else
        cells = index_ ? index_->CellOfByte(s_, in) : utf8::MeasureBytes(s_, 0, in).Cells;
    return cells + static_cast<int>(at - in);
}

std::size_t TztLineCells::AtCell(int cell, bool inside) const noexcept {
    if (cell <= 0) return 0;
    if (!utf8_) return static_cast<std::size_t>(cell);
    utf8::TClusterSpan span;
    if (parts_)
        span = index_->BeforeCell(*parts_, cell, inside);
    else
        span = index_ ? index_->BeforeCell(s_, cell, inside) : utf8::AdvanceCells(s_, 0, cell, inside);
    // Beyond the characters, in virtual space: a cell is a byte.
    const std::size_t n = size();
    if (span.Bytes >= n && span.Cells < cell) return n + static_cast<std::size_t>(cell - span.Cells);
    return span.Bytes;
}

int TztLineCells::ColumnOf(std::size_t at) const noexcept {
    if (!utf8_) return static_cast<int>(at);
    const std::size_t in = std::min(at, size());
    int columns = 0;
    if (parts_)
        columns = index_->ColumnOfByte(*parts_, in);
    else
        columns = index_ ? index_->ColumnOfByte(s_, in) : utf8::MeasureBytes(s_, 0, in).Columns;
    return columns + static_cast<int>(at - in);
}

bool BreaksWord(const utf8::TLineReader& line, const TztLineCells& cells, int i, bool (*asciiBreaks)(char)) {
    const auto at = static_cast<std::size_t>(i);
    const char c = line.Range(at, at + 1)[0];
    if (static_cast<unsigned char>(c) < 0x80) return asciiBreaks(c);
    if (cells.Plain()) return false;
    return utf8::NonAsciiEndsWord(line.Range(at, cells.Next(at)));
}

}  // namespace zt
