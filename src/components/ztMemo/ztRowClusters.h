// The characters of a UTF-8 line that a row of the screen shows, each with its bytes and cells, so
// that painting draws every character in its own cells.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "ColumnIndex.h"
#include "LineReader.h"

namespace zt {

struct TRowCluster {
    std::size_t Byte = 0;  // where its bytes start in the line
    std::uint32_t Bytes = 0;
    int Cell = 0;   // its first cell, counted from the row's first cell shown (negative when a wide
                    // character is cut by the left edge)
    int Cells = 0;  // 0 for a combining mark with nothing before it
};

// The characters of `line` that fill any of the `fits` cells from cell `leftCell` on, in order; a
// long line brings its column index, so that the row is found without walking the line, and only
// the row's characters are read.
void RowClusters(const utf8::TLineReader& line, int leftCell, int fits, const utf8::TColumnIndex* index,
                 std::vector<TRowCluster>& out);
inline void RowClusters(std::string_view line, int leftCell, int fits, const utf8::TColumnIndex* index,
                        std::vector<TRowCluster>& out) {
    RowClusters(utf8::TWholeLine(line), leftCell, fits, index, out);
}

}  // namespace zt
