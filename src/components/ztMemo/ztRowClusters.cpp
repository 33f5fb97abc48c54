// A row's characters and their cells.
#include "ztRowClusters.h"

#include "Graphemes.h"

namespace zt {

void RowClusters(std::string_view line, int leftCell, int fits, const utf8::TColumnIndex* index,
                 std::vector<TRowCluster>& out) {
    out.clear();
    if (fits <= 0) return;
    // The first character that reaches into the row: the one the left edge falls in.
    const utf8::TClusterSpan before =
        index ? index->BeforeCell(line, leftCell, false) : utf8::AdvanceCells(line, 0, leftCell, false);
    std::size_t at = before.Bytes;
    int cell = before.Cells - leftCell;
    while (at < line.size() && cell < fits) {
        const std::size_t end = utf8::ClusterEnd(line, at);
        const int cells = utf8::ClusterCells(line.substr(at, end - at));
        out.push_back({at, static_cast<std::uint32_t>(end - at), cell, cells});
        at = end;
        cell += cells;
    }
}

}  // namespace zt
