// The characters a row shows: from the left edge (a wide character cut by it included), up to the
// right edge, each in its cells; with and without a long line's column index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ztRowClusters.h"

namespace {

using zt::RowClusters;
using zt::TRowCluster;

// a 中 b 😀 е́ : cells 0, 1-2, 3, 4-5, 6.
const std::string kLine = "a\u4E2Db\U0001F600\u0435\u0301";

std::vector<std::pair<int, int>> CellsOf(const std::vector<TRowCluster>& row) {
    std::vector<std::pair<int, int>> out;
    for (const TRowCluster& c : row) out.emplace_back(c.Cell, c.Cells);
    return out;
}

TEST(RowClusters, EachCharacterInItsCellsFromTheLeftEdge) {
    const utf8::TColumnIndex index(kLine);
    for (const utf8::TColumnIndex* ix : {static_cast<const utf8::TColumnIndex*>(nullptr), &index}) {
        std::vector<TRowCluster> row;
        RowClusters(kLine, 0, 80, ix, row);
        EXPECT_EQ(CellsOf(row), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {3, 1}, {4, 2}, {6, 1}}));
        EXPECT_EQ(row[3].Byte, 5u);
        EXPECT_EQ(row[3].Bytes, 4u);
        EXPECT_EQ(row[4].Bytes, 4u);  // the letter with its accent
        // Scrolled into the middle of 中: it is cut by the edge and still drawn, from cell -1.
        RowClusters(kLine, 2, 80, ix, row);
        EXPECT_EQ(CellsOf(row), (std::vector<std::pair<int, int>>{{-1, 2}, {1, 1}, {2, 2}, {4, 1}}));
        // Only what reaches into a row of three cells.
        RowClusters(kLine, 0, 3, ix, row);
        EXPECT_EQ(CellsOf(row), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
        RowClusters(kLine, 10, 80, ix, row);
        EXPECT_TRUE(row.empty());
    }
}

}  // namespace
