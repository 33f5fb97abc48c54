// A row's characters and their cells.
#include "ztRowClusters.h"

#include "Graphemes.h"

namespace zt {

void RowClusters(const utf8::TLineReader& line, int leftCell, int fits, const utf8::TColumnIndex* index,
                 std::vector<TRowCluster>& out) {
    out.clear();
    if (fits <= 0) return;
    // The first character that reaches into the row: the one the left edge falls in.
    const utf8::TClusterSpan before = index ? index->BeforeCell(line, leftCell, false)
                                            : utf8::AdvanceCells(line.Range(0, line.Size()), 0, leftCell, false);
    const std::size_t start = before.Bytes;
    const int firstCell = before.Cells - leftCell;
    // A row of `fits` cells rarely takes more than four bytes a cell; WalkInPart reads on if it does.
    const std::size_t guess = static_cast<std::size_t>(fits) * 4;
    (void)utf8::WalkInPart(line, start, start + guess, [&](std::string_view part) {
        out.clear();
        std::size_t at = 0;
        int cell = firstCell;
        while (at < part.size() && cell < fits) {
            const std::size_t end = utf8::ClusterEnd(part, at);
            const int cells = utf8::ClusterCells(part.substr(at, end - at));
            out.push_back({start + at, static_cast<std::uint32_t>(end - at), cell, cells});
            at = end;
            cell += cells;
        }
        return utf8::TClusterSpan{at, 0, 0};
    });
}

}  // namespace zt
