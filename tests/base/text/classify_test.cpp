// ClassifyUtf8 and IsUtf8Text against the classifier's walk and its boundary cases.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "utf8.h"

namespace {

using utf8::ClassifyUtf8;
using utf8::IsUtf8Text;

int Classify(const std::string& s) { return ClassifyUtf8(s); }

// The classifier's walk written out plainly, to check the fast paths against.
int ReferenceClassify(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n && p[i] < 0x80) ++i;
    if (i == n) return 0;
    auto in = [&](std::size_t k, int lo, int hi) { return k < n && p[k] >= lo && p[k] <= hi; };
    while (i < n) {
        const int b = p[i];
        std::size_t len = 0;
        if (b < 0x80)
            len = 1;
        else if (b >= 0xC2 && b <= 0xDF)
            len = in(i + 1, 0x80, 0xBF) ? 2 : 0;
        else if (b == 0xE0)
            len = in(i + 1, 0xA0, 0xBF) && in(i + 2, 0x80, 0xBF) ? 3 : 0;
        else if (b >= 0xE1 && b <= 0xEF)
            len = in(i + 1, 0x80, 0xBF) && in(i + 2, 0x80, 0xBF) ? 3 : 0;
        else if (b == 0xF0)
            len = in(i + 1, 0x90, 0xBF) && in(i + 2, 0x80, 0xBF) && in(i + 3, 0x80, 0xBF) ? 4 : 0;
        else if (b >= 0xF1 && b <= 0xF3)
            len = in(i + 1, 0x80, 0xBF) && in(i + 2, 0x80, 0xBF) && in(i + 3, 0x80, 0xBF) ? 4 : 0;
        else if (b == 0xF4)
            len = in(i + 1, 0x80, 0x8F) && in(i + 2, 0x80, 0xBF) && in(i + 3, 0x80, 0xBF) ? 4 : 0;
        if (len == 0) return 2;
        i += len;
    }
    return 1;
}

TEST(ClassifyUtf8, EmptyInputIsPlainAscii) {
    EXPECT_EQ(Classify(""), 0);
    EXPECT_FALSE(IsUtf8Text(""));
}

TEST(ClassifyUtf8, PlainAscii) {
    EXPECT_EQ(Classify("<html><body>Hello</body></html>\r\n"), 0);
    EXPECT_EQ(Classify(std::string(1000, 'x') + "\x7F" + std::string(1, '\0')), 0);
    EXPECT_FALSE(IsUtf8Text("plain"));
}

TEST(ClassifyUtf8, Windows1251RussianIsNotUtf8) {
    // «Привет» in Windows-1251.
    EXPECT_EQ(Classify("\xCF\xF0\xE8\xE2\xE5\xF2"), 2);
    EXPECT_FALSE(IsUtf8Text("\xCF\xF0\xE8\xE2\xE5\xF2"));
}

TEST(ClassifyUtf8, Utf8RussianIsUtf8) {
    const std::string privet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
    EXPECT_EQ(privet, "Привет");
    EXPECT_EQ(Classify(privet), 1);
    EXPECT_TRUE(IsUtf8Text(privet));
    EXPECT_EQ(Classify("<p>" + privet + ", world</p>\r\n"), 1);
}

TEST(ClassifyUtf8, EverySequenceLength) {
    EXPECT_EQ(Classify("\xC2\x80"), 1);          // U+0080, smallest two-byte
    EXPECT_EQ(Classify("\xDF\xBF"), 1);          // U+07FF
    EXPECT_EQ(Classify("\xE0\xA0\x80"), 1);      // U+0800, smallest three-byte
    EXPECT_EQ(Classify("\xE2\x82\xAC"), 1);      // €
    EXPECT_EQ(Classify("\xEF\xBF\xBF"), 1);      // U+FFFF
    EXPECT_EQ(Classify("\xF0\x90\x80\x80"), 1);  // U+10000, smallest four-byte
    EXPECT_EQ(Classify("\xF0\x9F\x98\x80"), 1);  // 😀
    EXPECT_EQ(Classify("\xF4\x8F\xBF\xBF"), 1);  // U+10FFFF, the largest
}

TEST(ClassifyUtf8, TruncatedSequences) {
    // Valid UTF-8 except for a last lead byte 0xD0 without its follower.
    EXPECT_EQ(Classify("\xD0\x9F\xD1\x80\xD0\xB8\xD0"), 2);
    EXPECT_EQ(Classify("\xE2\x82"), 2);
    EXPECT_EQ(Classify("\xF0\x9F\x98"), 2);
    EXPECT_EQ(Classify("abc\xF0"), 2);
    EXPECT_EQ(Classify("\xE2\x82x"), 2);  // follower missing in the middle
    EXPECT_EQ(Classify("\xD0 "), 2);
}

TEST(ClassifyUtf8, OverlongForms) {
    EXPECT_EQ(Classify("\xC0\x80"), 2);  // boundary case
    EXPECT_EQ(Classify("\xC1\xBF"), 2);
    EXPECT_EQ(Classify("\xE0\x80\x80"), 2);
    EXPECT_EQ(Classify("\xE0\x9F\xBF"), 2);
    EXPECT_EQ(Classify("\xF0\x80\x80\x80"), 2);
    EXPECT_EQ(Classify("\xF0\x8F\xBF\xBF"), 2);
}

TEST(ClassifyUtf8, EncodedSurrogatesPassAsTheSpecSays) {
    // The classifier lets 0xED take any second byte 0x80..0xBF, and lists "ED A0 80" as class 1.
    EXPECT_EQ(Classify("\xED\xA0\x80"), 1);  // U+D800
    EXPECT_EQ(Classify("\xED\xBF\xBF"), 1);  // U+DFFF
    EXPECT_EQ(Classify("\xED\x9F\xBF"), 1);  // U+D7FF, an ordinary character
}

TEST(ClassifyUtf8, BeyondU10FFFF) {
    EXPECT_EQ(Classify("\xF4\x90\x80\x80"), 2);  // U+110000
    EXPECT_EQ(Classify("\xF5\x80\x80\x80"), 2);
    EXPECT_EQ(Classify("\xF7\xBF\xBF\xBF"), 2);
    EXPECT_EQ(Classify("\xF8\x88\x80\x80\x80"), 2);  // old five-byte form
    EXPECT_EQ(Classify("\xFE"), 2);
    EXPECT_EQ(Classify("\xFF"), 2);
}

TEST(ClassifyUtf8, StrayAndBadContinuationBytes) {
    EXPECT_EQ(Classify("\x80"), 2);
    EXPECT_EQ(Classify("abc\xBF"), 2);
    EXPECT_EQ(Classify("\xD0\x9F\x80"), 2);  // one follower too many
    EXPECT_EQ(Classify("\xD0\xC0"), 2);      // follower out of range
    EXPECT_EQ(Classify("\xE2\x28\xA1"), 2);
    EXPECT_EQ(Classify("\xF4\x8F\xBF\x7F"), 2);
    EXPECT_EQ(Classify("\xF0\x9F\xC0\x80"), 2);
}

TEST(ClassifyUtf8, ByteOrderMarkIsAWellFormedSequence) {
    EXPECT_EQ(Classify("\xEF\xBB\xBF"), 1);
    EXPECT_EQ(Classify("\xEF\xBB\xBF<html></html>"), 1);
    EXPECT_TRUE(
        IsUtf8Text("\xEF\xBB\xBF"
                   "Привет"));
    EXPECT_EQ(Classify("\xEF\xBB"), 2);
}

TEST(ClassifyUtf8, FastPathBoundaries) {
    // The ASCII skip reads eight bytes at a time: put the interesting byte at every offset.
    for (std::size_t k = 0; k < 40; ++k) {
        const std::string before(k, 'a');
        const std::string after(k % 11, 'b');
        EXPECT_EQ(Classify(before + "\xD0\x9F" + after), 1) << k;
        EXPECT_EQ(Classify(before + "\xD0" + after), 2) << k;
        EXPECT_EQ(Classify(before + "\xD0\x9F" + after + "\xD0"), 2) << k;
        EXPECT_EQ(Classify(before + "\xF0\x9F\x98\x80" + after), 1) << k;
        EXPECT_EQ(Classify(before + after), 0) << k;
    }
}

TEST(ClassifyUtf8, AgreesWithTheSpecWalkOnRandomBytes) {
    // Bytes drawn mostly from the boundaries of the classifier's ranges.
    const unsigned char pool[] = {'a',  ' ',  0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                  0xD0, 0xD1, 0xDF, 0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    std::mt19937 rng(12345);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof pool - 1);
    std::uniform_int_distribution<int> length(0, 24);
    int seen[3] = {0, 0, 0};
    for (int t = 0; t < 200000; ++t) {
        std::string s;
        const int len = length(rng);
        for (int k = 0; k < len; ++k) s.push_back(static_cast<char>(pool[pick(rng)]));
        const int expected = ReferenceClassify(s);
        ASSERT_EQ(Classify(s), expected) << testing::PrintToString(s);
        ++seen[expected];
    }
    // Well-formed random strings are rare; make them from whole sequences too.
    const char* sequences[] = {"a",        "\xD0\x9F",  "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xED\xA0\x80",
                               "\xC2\x98", "0123456789"};
    for (int t = 0; t < 20000; ++t) {
        std::string s;
        const int len = length(rng);
        for (int k = 0; k < len; ++k) s += sequences[rng() % 7];
        if (rng() % 4 == 0 && !s.empty()) s.pop_back();
        const int expected = ReferenceClassify(s);
        ASSERT_EQ(Classify(s), expected) << testing::PrintToString(s);
        ++seen[expected];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 1000);
    EXPECT_GT(seen[2], 1000);
}

}  // namespace
