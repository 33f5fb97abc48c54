// The character, word and line around an offset, as a screen reader asks for them: a table over a
// UTF-8 text with emoji and a combining accent, the editor's own word ends in markup, and a
// Windows-1251 text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ztCharIndex.h"
#include "ztTextDocument.h"
#include "ztTextUnits.h"

using zt::TTextUnit;
using zt::TUnitSpan;

namespace {

struct TCase {
    std::int64_t Offset;
    TTextUnit Unit;
    TUnitSpan At;
    TUnitSpan Before;
    TUnitSpan After;
};

class TextUnitsTest : public ::testing::Test {
protected:
    void Open(std::vector<std::string> lines, bool utf8) {
        doc_.IsUtf8 = utf8;
        doc_.Reset(std::move(lines));
    }
    void Check(const std::vector<TCase>& cases) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(::testing::Message() << "offset " << c.Offset << " unit " << static_cast<int>(c.Unit));
            EXPECT_EQ(zt::UnitAt(index_, c.Offset, c.Unit), c.At);
            EXPECT_EQ(zt::UnitBefore(index_, c.Offset, c.Unit), c.Before);
            EXPECT_EQ(zt::UnitAfter(index_, c.Offset, c.Unit), c.After);
        }
    }
    std::string Text(TUnitSpan span) { return index_.Text(span.Start, span.End); }

    zt::TztTextDocument doc_;
    zt::TztCharIndex index_{doc_};
};

constexpr TUnitSpan kNone{};

// Offsets: a0 b1 _2 c3 d4 ,5 _6 e7 f8 ⏎9 x10 y11 ⏎12 ⏎13 z14 _15 😀16 _17 é18 x19, 20 in all.
TEST_F(TextUnitsTest, CharactersWordsAndLinesOfAUtf8Text) {
    Open({"ab cd, ef", "xy", "", "z 😀 e\xCC\x81x"}, true);
    ASSERT_EQ(index_.Count(), 20);
    Check({
        {0, TTextUnit::Char, {0, 1}, kNone, {1, 2}},
        {9, TTextUnit::Char, {9, 10}, {8, 9}, {10, 11}},
        {16, TTextUnit::Char, {16, 17}, {15, 16}, {17, 18}},
        {19, TTextUnit::Char, {19, 20}, {18, 19}, kNone},
        {20, TTextUnit::Char, {20, 20}, {19, 20}, kNone},
        // Words, and the runs between them, line breaks and emoji included.
        {1, TTextUnit::Word, {0, 2}, kNone, {2, 3}},
        {2, TTextUnit::Word, {2, 3}, {0, 2}, {3, 5}},
        {5, TTextUnit::Word, {5, 7}, {3, 5}, {7, 9}},
        {9, TTextUnit::Word, {9, 10}, {7, 9}, {10, 12}},
        {13, TTextUnit::Word, {12, 14}, {10, 12}, {14, 15}},
        {16, TTextUnit::Word, {15, 18}, {14, 15}, {18, 20}},
        {18, TTextUnit::Word, {18, 20}, {15, 18}, kNone},
        {20, TTextUnit::Word, {18, 20}, {15, 18}, kNone},
        // Lines with their breaks; the break's offset belongs to its line.
        {3, TTextUnit::Line, {0, 10}, kNone, {10, 13}},
        {9, TTextUnit::Line, {0, 10}, kNone, {10, 13}},
        {13, TTextUnit::Line, {13, 14}, {10, 13}, {14, 20}},
        {20, TTextUnit::Line, {14, 20}, {13, 14}, kNone},
    });
    EXPECT_EQ(Text({15, 18}), " 😀 ");
    EXPECT_EQ(Text({18, 20}), "e\xCC\x81x");
    EXPECT_EQ(Text({10, 13}), "xy\n");
}

// Markup reads word by word as Ctrl+Right steps through it: tag names and attribute names are
// words, the signs between them are not; a quote stays with its word.
TEST_F(TextUnitsTest, WordsEndWhereTheEditorsWordMotionsStop) {
    Open({"<p class=\"x\">Привет, мир</p>"}, true);
    const auto word = [this](std::int64_t at) { return Text(zt::UnitAt(index_, at, TTextUnit::Word)); };
    EXPECT_EQ(word(0), "<");
    EXPECT_EQ(word(1), "p");
    EXPECT_EQ(word(4), "class");
    EXPECT_EQ(word(8), "=");
    EXPECT_EQ(word(9), "\"x\"");
    EXPECT_EQ(word(12), ">");
    EXPECT_EQ(word(14), "Привет");
    EXPECT_EQ(word(19), ", ");
    EXPECT_EQ(word(22), "мир");
    EXPECT_EQ(word(25), "</");
}

TEST_F(TextUnitsTest, AWindows1251TextIsReadByItsBytes) {
    // "Привет, мир" in the code page; its letters are word characters.
    Open({"\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0", "x"}, false);
    Check({
        {2, TTextUnit::Word, {0, 6}, kNone, {6, 8}},
        {9, TTextUnit::Word, {8, 11}, {6, 8}, {11, 12}},
        {4, TTextUnit::Line, {0, 12}, kNone, {12, 13}},
    });
}

TEST_F(TextUnitsTest, AnEmptyTextHasOneEmptyLine) {
    Open({""}, true);
    Check({
        {0, TTextUnit::Char, {0, 0}, kNone, kNone},
        {0, TTextUnit::Word, {0, 0}, kNone, kNone},
        {0, TTextUnit::Line, {0, 0}, kNone, kNone},
    });
}

}  // namespace
