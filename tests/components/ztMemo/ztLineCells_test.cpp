// Caret positions, columns and cells of a line: bytes of a Windows-1251 line are all three; a UTF-8
// line steps over whole characters and shows wide ones in two cells; virtual space is bytes in both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColumnIndex.h"
#include "ztLineCells.h"

namespace {

using zt::TztLineCells;

// a Ж 😀 👩‍💻 е́ 中 : bytes 0 1 3 7 18 22 25, cells 0 1 2 4 6 7 9.
const std::string kLine = "a\u0416\U0001F600\U0001F469\u200D\U0001F4BB\u0435\u0301\u4E2D";
const std::vector<std::size_t> kStops = {0, 1, 3, 7, 18, 22, 25};
const std::vector<int> kCells = {0, 1, 2, 4, 6, 7, 9};

void ExpectSteps(const TztLineCells& c) {
    for (std::size_t k = 0; k + 1 < kStops.size(); ++k) {
        EXPECT_EQ(c.Next(kStops[k]), kStops[k + 1]) << k;
        EXPECT_EQ(c.Prev(kStops[k + 1]), kStops[k]) << k;
        EXPECT_EQ(c.CellOf(kStops[k]), kCells[k]) << k;
        EXPECT_EQ(c.ColumnOf(kStops[k]), static_cast<int>(k)) << k;
        // A cell inside a wide character: before it, or after it when asked.
        EXPECT_EQ(c.AtCell(kCells[k], false), kStops[k]) << k;
        if (kCells[k + 1] - kCells[k] == 2) {
            EXPECT_EQ(c.AtCell(kCells[k] + 1, false), kStops[k]) << k;
            EXPECT_EQ(c.AtCell(kCells[k] + 1, true), kStops[k + 1]) << k;
        }
        for (std::size_t inside = kStops[k] + 1; inside < kStops[k + 1]; ++inside)
            EXPECT_EQ(c.Snap(inside), kStops[k]) << inside;
    }
    EXPECT_EQ(c.Cells(), 9);
    // Virtual space: one byte, one column, one cell each.
    EXPECT_EQ(c.Next(25), 26u);
    EXPECT_EQ(c.Prev(27), 26u);
    EXPECT_EQ(c.CellOf(28), 12);
    EXPECT_EQ(c.ColumnOf(28), 9);
    EXPECT_EQ(c.AtCell(12, false), 28u);
}

TEST(LineCells, AUtf8LineStepsOverWholeCharactersAndShowsWideOnesInTwoCells) {
    const TztLineCells cells(kLine, true);
    EXPECT_FALSE(cells.Plain());
    ExpectSteps(cells);
}

TEST(LineCells, TheColumnIndexOfALongLineAnswersTheSame) {
    const utf8::TColumnIndex index(kLine);
    ExpectSteps(TztLineCells(kLine, true, &index));
    // And far into a long line.
    std::string line;
    for (int k = 0; k < 3000; ++k) line += kLine;
    const utf8::TColumnIndex longIndex(line);
    const TztLineCells walked(line, true), indexed(line, true, &longIndex);
    for (std::size_t at : {0ul, 25ul * 1234 + 7, line.size() - 3, line.size() + 5}) {
        EXPECT_EQ(indexed.CellOf(at), walked.CellOf(at)) << at;
        EXPECT_EQ(indexed.ColumnOf(at), walked.ColumnOf(at)) << at;
    }
    for (int cell : {0, 9 * 1000 + 5, 9 * 3000 + 4})
        for (bool inside : {false, true}) EXPECT_EQ(indexed.AtCell(cell, inside), walked.AtCell(cell, inside)) << cell;
}

TEST(LineCells, CodePageAndAsciiLinesAreBytes) {
    const std::string cp1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
    for (const TztLineCells& c : {TztLineCells(cp1251, false), TztLineCells("plain ascii", true)}) {
        EXPECT_TRUE(c.Plain());
        EXPECT_EQ(c.Next(2), 3u);
        EXPECT_EQ(c.Prev(3), 2u);
        EXPECT_EQ(c.CellOf(4), 4);
        EXPECT_EQ(c.AtCell(5, true), 5u);
        EXPECT_EQ(c.ColumnOf(20), 20);
    }
}

}  // namespace
