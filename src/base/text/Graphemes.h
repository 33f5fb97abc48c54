// User-perceived characters of UTF-8 text: extended grapheme clusters (Unicode's text
// segmentation rules), and the cells of the editor's grid that each one fills.
//
// A cluster is one caret step and one column of a UTF-8 document: "👩‍💻", "🇷🇺", "👍🏽" and a
// letter with combining accents are one cluster each. A bad byte (Utf8Decode.h) is a cluster of its
// own. Positions are byte offsets into the text; the functions take the whole line so that they can
// look at the characters around a position.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

// The end of the cluster that starts at pos (pos < s.size(); s.size() for pos at the end). pos must
// be a cluster boundary.
[[nodiscard]] std::size_t ClusterEnd(std::string_view s, std::size_t pos) noexcept;

// The start of the cluster that ends at pos (0 for pos 0). pos must be a cluster boundary.
[[nodiscard]] std::size_t ClusterStart(std::string_view s, std::size_t pos) noexcept;

// Whether a cluster boundary stands at pos: at either end of s, and between two clusters.
[[nodiscard]] bool IsClusterBoundary(std::string_view s, std::size_t pos) noexcept;

// The cells a cluster fills: 2 for East Asian wide and fullwidth characters and for emoji (shown
// as emoji by default, or asked to be by U+FE0F), 0 for a combining mark with no character before
// it, 1 for everything else, a tab and a bad byte included (the editor draws a tab in one cell).
[[nodiscard]] int ClusterCells(std::string_view cluster) noexcept;

// Whether a cluster that starts with a character beyond ASCII ends a word, for the word motions
// and the double click: punctuation, symbols and separators do (« » — … ₽ → an emoji, a no-break
// space), letters, digits and marks do not, nor does a bad byte. ASCII clusters follow the
// editor's own delimiter sets, which differ between the two.
[[nodiscard]] bool NonAsciiEndsWord(std::string_view cluster) noexcept;

// A stretch of clusters: how many there are, the cells they fill and the bytes they take.
struct TClusterSpan {
    std::size_t Bytes = 0;
    int Columns = 0;
    int Cells = 0;
};

// From a cluster boundary `from`, at most `columns` clusters on, stopping at the end of s.
[[nodiscard]] TClusterSpan AdvanceColumns(std::string_view s, std::size_t from, int columns) noexcept;

// From a cluster boundary `from`, the clusters that start before byte `to`; a cluster that `to`
// falls inside counts whole.
[[nodiscard]] TClusterSpan MeasureBytes(std::string_view s, std::size_t from, std::size_t to) noexcept;

// From a cluster boundary `from`, the clusters that start before cell `cells` (counted from
// `from`): a cluster that the cell falls inside counts whole when `inside` is set, else not.
[[nodiscard]] TClusterSpan AdvanceCells(std::string_view s, std::size_t from, int cells, bool inside) noexcept;

}  // namespace utf8
