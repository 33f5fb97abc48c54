// The column index of a long line against walks from the line's start, after building and after
// random edits that join and split clusters where they meet.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ColumnIndex.h"
#include "Graphemes.h"

namespace {

using utf8::TColumnIndex;

const std::vector<std::string> kPieces = {"a",      "bc", " ", "<b>", "Ж",      "ё",    "中", "😀",  "🏽",
                                          "\u200D", "💻",  "🇷", "🇺",   "\u0301", "\xD0", "é",  "\t", "₽"};

std::string RandomPieces(std::mt19937& rng, std::size_t n) {
    std::string s;
    for (std::size_t k = 0; k < n; ++k) s += kPieces[rng() % kPieces.size()];
    return s;
}

void ExpectAgreesWithWalk(const TColumnIndex& index, const std::string& line, std::mt19937& rng) {
    const utf8::TClusterSpan all = utf8::AdvanceColumns(line, 0, INT_MAX);
    ASSERT_EQ(index.Columns(), all.Columns);
    ASSERT_EQ(index.Cells(), all.Cells);
    ASSERT_EQ(index.Bytes(), line.size());
    for (int k = 0; k < 40; ++k) {
        const int col = static_cast<int>(rng() % (all.Columns + 2));
        const utf8::TClusterSpan w = utf8::AdvanceColumns(line, 0, col);
        EXPECT_EQ(index.ByteOfColumn(line, col), w.Bytes) << "column " << col;
        EXPECT_EQ(index.CellOfColumn(line, col), w.Cells) << "column " << col;
        const std::size_t byte = rng() % (line.size() + 1);
        EXPECT_EQ(index.ColumnOfByte(line, byte), utf8::MeasureBytes(line, 0, byte).Columns) << "byte " << byte;
        EXPECT_EQ(index.CellOfByte(line, byte), utf8::MeasureBytes(line, 0, byte).Cells) << "byte " << byte;
        const int cell = static_cast<int>(rng() % (all.Cells + 2));
        for (bool inside : {false, true}) {
            const utf8::TClusterSpan c = utf8::AdvanceCells(line, 0, cell, inside);
            const utf8::TClusterSpan i = index.BeforeCell(line, cell, inside);
            EXPECT_EQ(i.Columns, c.Columns) << "cell " << cell;
            EXPECT_EQ(i.Bytes, c.Bytes) << "cell " << cell;
            EXPECT_EQ(i.Cells, c.Cells) << "cell " << cell;
        }
    }
}

TEST(ColumnIndex, AnswersAsAWalkFromTheStart) {
    std::mt19937 rng(1);
    for (std::size_t n : {0u, 1u, 5u, 3000u, 20000u}) {
        const std::string line = RandomPieces(rng, n);
        ExpectAgreesWithWalk(TColumnIndex(line), line, rng);
    }
    // ASCII only, across many marks.
    const std::string ascii(50000, 'x');
    const TColumnIndex index(ascii);
    EXPECT_EQ(index.ByteOfColumn(ascii, 43210), 43210u);
    EXPECT_EQ(index.ColumnOfByte(ascii, 43210), 43210);
}

TEST(ColumnIndex, StaysRightThroughEdits) {
    std::mt19937 rng(2);
    std::string line = RandomPieces(rng, 12000);
    TColumnIndex index(line);
    for (int round = 0; round < 400; ++round) {
        // At any byte, not only at boundaries: an edit may split a character or a cluster.
        const std::size_t at = rng() % (line.size() + 1);
        const std::size_t removed = rng() % 3 == 0 ? std::min<std::size_t>(rng() % 9000, line.size() - at) : 0;
        const std::string inserted =
            rng() % 4 == 0 ? std::string() : RandomPieces(rng, 1 + rng() % (rng() % 10 ? 3 : 2000));
        line.replace(at, removed, inserted);
        index.Update(line, at, removed, inserted.size());
        SCOPED_TRACE("round " + std::to_string(round));
        ExpectAgreesWithWalk(index, line, rng);
        if (HasFailure()) return;
    }
}

TEST(ColumnIndex, ALineBrokenInTwoAndJoinedAgainKeepsBothIndexesRight) {
    // A line broken at any byte: the part after it follows as the bytes before it taken out; two
    // lines joined: the second's index appended, clusters that meet at the join put right (a
    // combining mark or a flag after it joins what stands before).
    std::mt19937 rng(4);
    std::string line = RandomPieces(rng, 12000);
    TColumnIndex index(line);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::size_t at = rng() % (line.size() + 1);
        const std::string head = line.substr(0, at);
        const std::string tail = line.substr(at);
        TColumnIndex second = index;
        second.Update(tail, 0, at, 0);
        index.Update(head, at, line.size() - at, 0);
        ExpectAgreesWithWalk(index, head, rng);
        ExpectAgreesWithWalk(second, tail, rng);
        if (HasFailure()) return;
        // Joined again, now and then with something put between.
        const std::string between = rng() % 3 == 0 ? RandomPieces(rng, 1 + rng() % 4) : std::string();
        line = head + between + tail;
        index.Update(head + between, at, 0, between.size());
        index.Append(line, second);
        ExpectAgreesWithWalk(index, line, rng);
        if (HasFailure()) return;
    }
}

TEST(ColumnIndex, AFlagInsertedBeforeARunOfFlagsRepairsThePairsAfterIt) {
    std::string line;
    for (int k = 0; k < 5000; ++k) line += "🇷🇺";
    TColumnIndex index(line);
    line.insert(0, "🇩");
    index.Update(line, 0, 0, 4);
    std::mt19937 rng(3);
    ExpectAgreesWithWalk(index, line, rng);
    EXPECT_EQ(index.Columns(), 5001);  // the pairs are now 🇩🇷, 🇺🇷, ..., 🇺
}

}  // namespace
