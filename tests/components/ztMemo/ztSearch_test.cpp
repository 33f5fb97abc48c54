// Text search from the caret and LastPos.
#include <gtest/gtest.h>

#include <random>

#include "Cp1251Case.h"
#include "MemoFixture.h"
#include "ztNeedle.h"

using namespace zt;
using zt::test::Load;

namespace {
// Leaving this flag out searches backwards, and leaving out the next one ignores case, so flags of
// 0 mean a backward search in either case.
constexpr int kDown = TztCustomMemo::SearchDown;
constexpr int kCase = TztCustomMemo::MatchCase;
}  // namespace

// Positions count from 1, so 0 can mean not found: the second "ab" of "abxab" is at index 3 and
// gives 4. An empty or too long needle gives 0 as well. Matches may overlap, hence 2 for "aa" in
// "aaa".
TEST(LastPosOp, RightmostWholeOccurrence) {
    EXPECT_EQ(TztCustomMemo::LastPos("ab", "abxab"), 4);
    EXPECT_EQ(TztCustomMemo::LastPos("ab", "xa"), 0);
    EXPECT_EQ(TztCustomMemo::LastPos("", "abc"), 0);
    EXPECT_EQ(TztCustomMemo::LastPos("abcd", "abc"), 0);
    EXPECT_EQ(TztCustomMemo::LastPos("aa", "aaa"), 2);
}

TEST(FindForward, StartsAtTheCaretAndContinuesAfterEachMatch) {
    TztCustomMemo m;
    Load(m, {"to be or", "not to be"}, 1, 0);  // between the letters of "to"
    // The "to" at column 0 starts before the caret and is skipped. The match is on the next line
    // at columns 4 to 6, and the caret goes to its end, so a repeated search carries on after it.
    ASSERT_TRUE(m.FindText("to", kDown | kCase, true));
    EXPECT_EQ(m.Caret(), (TCaretPos{6, 1}));
    EXPECT_EQ(m.AnchorCol(), 4);
    EXPECT_EQ(m.GetSelText(), "to");
    EXPECT_FALSE(m.FindText("to", kDown | kCase, true));
    EXPECT_EQ(m.Caret(), (TCaretPos{6, 1}));  // not found: the caret stays
    EXPECT_TRUE(m.SelectionEmpty());          // but the selection was collapsed

    Load(m, {"xx to"}, 3, 0);
    // With the last argument false the caret goes to the start of the match, here column 3, where
    // it already stood.
    ASSERT_TRUE(m.FindText("to", kDown, false));  // a match right at the caret
    EXPECT_EQ(m.Caret(), (TCaretPos{3, 0}));
}

TEST(FindBackward, RightmostMatchEndingAtOrBeforeTheCaretThenEarlierLines) {
    TztCustomMemo m;
    Load(m, {"ab ab ab", "x ab ab y"}, 6, 1);
    // The "ab" at column 5 ends at 7, past the caret at 6, so the one at column 2 is taken. The
    // caret goes to the start of the match and the anchor to its end. The next search thus cannot
    // find the same match again.
    ASSERT_TRUE(m.FindText("ab", kCase, true));
    EXPECT_EQ(m.Caret(), (TCaretPos{2, 1}));
    EXPECT_EQ(m.AnchorCol(), 4);
    ASSERT_TRUE(m.FindText("ab", kCase, true));
    EXPECT_EQ(m.Caret(), (TCaretPos{6, 0}));
    ASSERT_TRUE(m.FindText("ab", kCase, true));
    EXPECT_EQ(m.Caret(), (TCaretPos{3, 0}));
}

// Case is folded by the Windows-1251 table. Its capital and small Ё lie apart from the other
// Russian letters, so they get a check of their own.
TEST(FindCase, CyrillicCapitalsMatchSmallAndMixedWithoutMatchCase) {
    // "ПРИВЕТ", "привет", "Привет", "ЁЖ", "ёж" in Windows-1251.
    const std::string upper = "\xcf\xd0\xc8\xc2\xc5\xd2", lower = "\xef\xf0\xe8\xe2\xe5\xf2",
                      mixed = "\xcf\xf0\xe8\xe2\xe5\xf2";
    TztCustomMemo m;
    Load(m, {lower, mixed, "\xb8\xe6"});
    ASSERT_TRUE(m.FindText(upper, kDown, true));
    EXPECT_EQ(m.CaretLine(), 0);
    ASSERT_TRUE(m.FindText(upper, kDown, true));
    EXPECT_EQ(m.CaretLine(), 1);
    EXPECT_TRUE(m.FindText("\xa8\xc6", kDown | 0x04 | 0x400, true));  // other bits are ignored
    EXPECT_EQ(m.CaretLine(), 2);

    Load(m, {lower, mixed, upper});
    // With case respected the first two lines no longer match, and the one written wholly in
    // capitals is found.
    ASSERT_TRUE(m.FindText(upper, kDown | kCase, true));
    EXPECT_EQ(m.CaretLine(), 2);
}

TEST(FindEdges, NothingAcrossBreaksNothingEmptyNothingTooLong) {
    TztCustomMemo m;
    Load(m, {"hel", "lo"});
    // The two lines joined would read "hello", but a match must lie within a single line.
    EXPECT_FALSE(m.FindText("hello", kDown, true));
    EXPECT_FALSE(m.FindText("", kDown, true));
    EXPECT_FALSE(m.FindText("", 0, true));
    // The needle is longer than either line, which must end in a plain miss and not in a read past
    // the line.
    EXPECT_FALSE(m.FindText(std::string(50, 'l'), kDown, true));
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
}

TEST(FindCase, AgreesWithSearchingLowerCasedCopies) {
    // Forward searches without MatchCase over random mixed-case text, against a plain search of
    // lower-cased copies of the lines.
    std::mt19937 rng(7);
    const std::string alphabet = "aAbB\xe0\xc0\xe1\xc1 ";
    auto lower = [](std::string s) {
        utf8::Cp1251ToLowerInPlace(s);
        return s;
    };
    for (int round = 0; round < 300; ++round) {
        std::vector<std::string> text;
        for (int i = 0; i < 4; ++i) {
            std::string l;
            // A length of 0 is allowed, so empty lines take part as well.
            for (int k = std::uniform_int_distribution<int>(0, 12)(rng); k > 0; --k)
                l += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
            text.push_back(l);
        }
        std::string needle;
        // The upper bound stops one short of the alphabet's last character, the blank, so needles
        // consist of letters alone.
        for (int k = std::uniform_int_distribution<int>(1, 3)(rng); k > 0; --k)
            needle += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 2)(rng)];
        TztCustomMemo m;
        Load(m, text);
        // Line -1 stands for no match. It also ends the loop below at the first line that has one,
        // which is the order FindText must follow.
        TCaretPos expected{-1, -1};
        for (int i = 0; i < 4 && expected.Line < 0; ++i) {
            const std::size_t at = lower(text[static_cast<std::size_t>(i)]).find(lower(needle));
            if (at != std::string::npos) expected = {static_cast<int>(at), i};
        }
        // The caret starts at the beginning of the text, so the whole of it is searched. The last
        // argument is false because find returns the start of a match, and that is where the caret
        // then goes.
        const bool found = m.FindText(needle, kDown, false);
        ASSERT_EQ(found, expected.Line >= 0) << round;
        if (found) {
            ASSERT_EQ(m.Caret(), expected) << round;
        }
    }
}

TEST(Needle, FindsTheFirstAndTheLastMatchInEitherCase) {
    struct Case {
        const char* text;
        bool matchCase;
        std::string line;
        std::size_t from;
        std::size_t first;  // from `from` on
        std::size_t last;   // wholly inside the line
    };
    constexpr std::size_t none = TNeedle::npos;
    // The starting place applies to the forward search alone; FindLast looks at the whole line. In
    // the second row, starting at 3 skips the match at 2 and finds 6. A start equal to the line's
    // length is allowed and finds nothing. An empty needle matches nowhere in either direction.
    const Case cases[] = {
        {"ab", true, "xxabyyab", 0, 2, 6},
        {"ab", true, "xxabyyab", 3, 6, 6},
        {"ab", true, "xxaByyAB", 0, none, none},
        {"ab", false, "xxaByyAB", 0, 2, 6},
        {"AB", false, "xxaByyab", 3, 6, 6},
        {"aab", true, "aaab", 0, 1, 1},      // a first byte that does not lead to a match
        {"abc", true, "ab", 0, none, none},  // longer than the line
        {"b", true, "ab", 1, 1, 1},          // at the very end
        {"b", true, "ab", 2, none, 1},
        {"\xb8\xeb\xea\xe0", false, "\xa8\xcb\xca\xc0 \xb8\xeb\xea\xe0", 0, 0, 5},  // ЁЛКА and ёлка
        {"\xc5\xd0", false, "\xe5\xf0\xe5", 1, none, 0},
        {"", false, "abc", 0, none, none},
    };
    for (const Case& c : cases) {
        const TNeedle needle(c.text, c.matchCase);
        EXPECT_EQ(needle.Find(c.line, c.from), c.first) << c.text << " in " << c.line;
        EXPECT_EQ(needle.FindLast(c.line), c.last) << c.text << " in " << c.line;
    }
}

TEST(Needle, AgreesWithAPlainSearchOfLowerCasedCopiesBothWays) {
    // Lines with both cases of Latin and Cyrillic letters, where a first byte often leads to no
    // match, against std::string's own find and rfind (of lower-cased copies when case is ignored).
    std::mt19937 rng(23);
    const std::string alphabet = "aAb\xe0\xc0\xb8\xa8 ";
    auto lower = [](std::string s) {
        utf8::Cp1251ToLowerInPlace(s);
        return s;
    };
    // Gives between one and the asked number of characters, never none. An empty needle would
    // break the comparison, since std::string finds an empty string at the starting place while
    // TNeedle reports no match.
    auto pick = [&](int most) {
        std::string s;
        for (int k = std::uniform_int_distribution<int>(1, most)(rng); k > 0; --k)
            s += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
        return s;
    };
    for (int round = 0; round < 2000; ++round) {
        const std::string line = pick(40);
        const std::string text = pick(3);
        const bool matchCase = round % 2 == 0;
        // The upper bound is the line's length itself, so a search starting just past the last
        // character is tried too.
        const std::size_t from = std::uniform_int_distribution<std::size_t>(0, line.size())(rng);
        // Lower-casing replaces bytes one for one and keeps the length, so positions in the copies
        // can be compared directly with those in the original line.
        const std::string hay = matchCase ? line : lower(line);
        const std::string sought = matchCase ? text : lower(text);
        const TNeedle needle(text, matchCase);
        ASSERT_EQ(needle.Find(line, from), hay.find(sought, from)) << round;
        ASSERT_EQ(needle.FindLast(line), hay.rfind(sought)) << round;
    }
}
