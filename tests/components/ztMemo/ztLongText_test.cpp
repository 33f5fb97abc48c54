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
        switch (rng() % 7) {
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
            case 5: {
                // The line broken at `at`, the new line edited, and the two joined again.
                std::unique_ptr<TLongText> tail = text.SplitOff(at);
                ASSERT_EQ(text.View(), std::string_view(expected).substr(0, at));
                ASSERT_EQ(tail->View(), std::string_view(expected).substr(at));
                const std::string typed = Letters(rng, rng() % 3);
                const std::size_t in = rng() % (tail->size() + 1);
                tail->Insert(in, typed);
                expected.insert(at + in, typed);
                text.Append(std::move(*tail));
                ASSERT_EQ(tail->size(), 0u);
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

TEST(LongText, TwoLinesOfDifferentFilesJoinAndKeepEachFilesBytes) {
    std::mt19937 rng(3);
    auto first = std::make_shared<const std::string>(Letters(rng, 200'000));
    auto second = std::make_shared<const std::string>(Letters(rng, 150'000));
    const std::string a = *first, b = *second;
    TLongText text(*first, first);
    {
        TLongText other(*second, second);
        text.Append(std::move(other));
    }
    second.reset();  // the other file's bytes now live only as long as the text needs them
    ASSERT_EQ(text.View(), a + b);
    std::string expected = a + b;
    EditAndCompare(text, expected, rng, 500);
    EXPECT_EQ(*first, a);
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

TEST(LongText, ALineBrokenAndJoinedTakesTheShortOrLongFormItsLengthNeeds) {
    constexpr std::size_t kLong = zt::TLineText::kLongLine;
    std::mt19937 rng(4);
    const std::string s = Letters(rng, 3 * kLong);
    // At the start, inside the first piece, in the middle, near and at the end.
    for (const std::size_t at : {std::size_t{0}, std::size_t{10}, kLong, 2 * kLong + 7, 3 * kLong - 3, 3 * kLong}) {
        zt::TLineText line(s);
        zt::TLineText tail = line.SplitOff(at);
        ASSERT_EQ(line.View(), std::string_view(s).substr(0, at)) << at;
        ASSERT_EQ(tail.View(), std::string_view(s).substr(at)) << at;
        line.Append(std::move(tail));
        EXPECT_TRUE(tail.empty());
        EXPECT_EQ(line.View(), s) << at;
        // Short lines: a short head takes a long tail's pieces, and the other way round.
        zt::TLineText head("abc");
        head.Append(zt::TLineText(s));
        EXPECT_EQ(head.View(), "abc" + s);
        zt::TLineText shortTail = head.SplitOff(head.size() - 2);
        EXPECT_EQ(shortTail.View(), s.substr(s.size() - 2));
        EXPECT_EQ(shortTail.OwnBytes(), 0u);  // kept in the line itself
    }
}

}  // namespace
