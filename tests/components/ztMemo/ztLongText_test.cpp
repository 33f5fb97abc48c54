// The pieces of a long line against a std::string given the same edits, for a text copied in and
// for one that stays in the file's bytes until edited (which must never change those bytes).
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "ztLineText.h"
#include "ztLongText.h"

namespace {

using zt::TLongText;

std::string Letters(std::mt19937& rng, std::size_t n) {
    std::string s(n, ' ');
    for (char& c : s) c = static_cast<char>('a' + rng() % 26);
    return s;
}

void EditAndCompare(TLongText& text, std::string& expected, std::mt19937& rng, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        const std::size_t at = rng() % (expected.size() + 1);
        switch (rng() % 6) {
            case 0:
            case 1: {
                // Mostly keys, now and then a paste large enough to split pieces.
                const std::string s = Letters(rng, rng() % 10 ? 1 + rng() % 3 : 1 + rng() % 200'000);
                text.Insert(at, s);
                expected.insert(at, s);
                break;
            }
            case 2:
            case 3: {
                const std::size_t n = rng() % 10 ? rng() % 3 : rng() % 150'000;
                text.Erase(at, n);
                expected.erase(at, n);
                break;
            }
            case 4: {
                const std::size_t to = at + rng() % std::min<std::size_t>(expected.size() - at + 1, 100'000);
                ASSERT_EQ(text.Range(at, to), std::string_view(expected).substr(at, to - at)) << at << ".." << to;
                break;
            }
            default:
                if (at < expected.size()) ASSERT_EQ(text.At(at), expected[at]) << at;
                break;
        }
        ASSERT_EQ(text.size(), expected.size());
    }
    ASSERT_EQ(text.View(), expected);
}

TEST(LongText, CopiedInAndEditedAgreesWithAString) {
    std::mt19937 rng(1);
    std::string expected = Letters(rng, 300'000);
    TLongText text(expected);
    EditAndCompare(text, expected, rng, 3000);
    // Emptied and filled again.
    text.Erase(0, text.size());
    expected.clear();
    EXPECT_EQ(text.View(), "");
    EditAndCompare(text, expected, rng, 200);
}

TEST(LongText, PiecesInTheFilesBytesAreCopiedBeforeTheyChange) {
    std::mt19937 rng(2);
    auto block = std::make_shared<const std::string>("head\r\n" + Letters(rng, 400'000) + "\r\ntail");
    const std::string original = *block;
    const std::string_view line = std::string_view(*block).substr(6, 400'000);
    std::string expected(line);
    TLongText text(line, block);
    EditAndCompare(text, expected, rng, 3000);
    EXPECT_EQ(*block, original);
}

TEST(LongText, ALineTurnsLongWhenItGrowsAndKeepsItsCharacters) {
    zt::TLineText t(std::string(zt::TLineText::kLongLine - 2, 'x'));
    t.Insert(5, "abc");
    EXPECT_EQ(t.size(), zt::TLineText::kLongLine + 1);
    EXPECT_EQ(t.Range(4, 9), "xabcx");
    t.Erase(0, 5);
    EXPECT_EQ(t.View().substr(0, 4), "abcx");
    EXPECT_EQ(t.At(3), 'x');
    const zt::TLineText copy = t.Copy();
    EXPECT_EQ(copy.View(), t.View());
}

}  // namespace
