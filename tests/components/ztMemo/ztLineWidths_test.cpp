// The longest line of a UTF-8 document in cells of the grid: a loaded text is measured when the
// editor is idle, counting bytes until then; every change keeps the figure exact where it
// changed, a key in a long line included, and the horizontal scroll bar follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "DisplayFixture.h"
#include "Graphemes.h"
#include "MemoFixture.h"
#include "ztMemoStrings.h"

using namespace zt;

namespace {

int CellsOf(std::string_view s) { return utf8::MeasureBytes(s, 0, s.size()).Cells; }

int LongestInCells(const TztMemoStrings& lines) {
    int best = 0;
    for (int i = 0; i < lines.Count(); ++i) best = std::max(best, CellsOf(lines.View(i)));
    return best;
}

TEST(LineWidths, ALoadedTextCountsBytesUntilItIsMeasured) {
    TztMemoStrings lines;
    lines.Reset(std::string("Привет, мир\r\nab\r\n😀😀\r\n"));
    EXPECT_EQ(lines.MaxLength(false), 20);  // bytes
    EXPECT_EQ(lines.MaxLength(true), 20);   // not measured yet: bytes, never fewer than cells
    EXPECT_TRUE(lines.MeasurePending());
    EXPECT_FALSE(lines.MeasureLines(INT_MAX));
    EXPECT_EQ(lines.MaxLength(true), 11);
    // Back to bytes for a Windows-1251 reading of the same store.
    EXPECT_EQ(lines.MaxLength(false), 20);
}

TEST(LineWidths, EveryChangeKeepsTheLongestLineInCells) {
    std::mt19937 rng(9);
    std::string longLine;
    while (longLine.size() < 3 * TLineText::kLongLine) longLine += "жa😀中 е\u0301 🇷🇺";
    TztMemoStrings lines;
    lines.Reset(std::string("короткая\r\n") + longLine + "\r\nabc\r\n");
    (void)lines.MaxLength(true);
    lines.MeasureLines(INT_MAX);
    static const char* texts[] = {"ж", "😀", "\u0301", "a", "👩‍💻", "中文", "🇺"};
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    for (int round = 0; round < 300; ++round) {
        const int i = static_cast<int>(pick(static_cast<std::size_t>(lines.Count())));
        const std::size_t length = lines.Length(i);
        // Any byte, even inside a character: the store holds bytes.
        const std::size_t at = pick(length + 1);
        switch (pick(8)) {
            case 0:
            case 1: lines.InsertInLine(i, at, texts[pick(7)]); break;
            case 2: lines.EraseInLine(i, at, std::min<std::size_t>(pick(6), length - at)); break;
            case 3: lines.Put(i, std::string(lines.View(i).substr(0, at)) + "ёж"); break;
            case 4: lines.InsertLine(i, std::string(pick(40), 'x') + "щ"); break;
            case 5:
                if (lines.Count() > 2 && lines.Length(i) < TLineText::kLongLine) lines.RemoveLines(i, 1);
                break;
            // A line broken in two, and two joined: a long line's index goes on in its parts.
            case 6: lines.SplitLine(i, at); break;
            default:
                if (i + 1 < lines.Count()) lines.JoinLines(i);
                break;
        }
        // A change measures what it changed: nothing is left to measure.
        ASSERT_FALSE(lines.MeasurePending()) << round;
        ASSERT_EQ(lines.MaxLength(true), LongestInCells(lines)) << round;
        for (int k = 0; k < lines.Count(); ++k) {
            const utf8::TColumnIndex* index = lines.ColumnIndex(k);
            if (!index) continue;
            const std::string_view line = lines.View(k);
            const int col = static_cast<int>(pick(static_cast<std::size_t>(index->Columns()) + 1));
            ASSERT_EQ(index->Cells(), CellsOf(line)) << round << " line " << k;
            ASSERT_EQ(index->ByteOfColumn(line, col), utf8::AdvanceColumns(line, 0, col).Bytes)
                << round << " line " << k;
        }
    }
}

TEST(LineWidths, TheHorizontalBarOfARussianLineIsAsLongAsItsCells) {
    zt::test::HostedMemo h(400, 100);
    h.memo.Document().IsUtf8 = true;
    std::string line;
    for (int k = 0; k < 30; ++k) line += "строка ";  // 210 characters, 390 bytes
    h.Load({line, "b"});
    while (h.memo.IdleWork(std::chrono::seconds(1))) {}
    EXPECT_EQ(h.memo.MaxLineLength(), 210);
    // The end of the line: the view scrolls to show it, and no further than the cells need.
    h.memo.MoveCaret(static_cast<int>(line.size()), 0);
    EXPECT_EQ(h.memo.MaxLineLength(), 210);
    EXPECT_LE(h.memo.LastVisibleCol(), 212 + 2);
}

}  // namespace
