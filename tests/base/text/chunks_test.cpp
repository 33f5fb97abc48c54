// The eight-bytes-at-a-time paths against plain references, on long inputs that cross many
// chunk boundaries, well-formed and not.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Cp1251.h"
#include "utf8.h"

namespace {

using utf8::Replacement;

// The classifier's walk, one sequence at a time. Returns the length of the sequence at i, 0 if the walk
// stops there; `prefix` is how many of its bytes were in range (for U+FFFD replacement).
std::size_t SequenceAt(const std::string& s, std::size_t i, char32_t& cp, std::size_t& prefix) {
    // The cast matters where char is signed: without it bytes from 0x80 up would turn into huge
    // unsigned values and miss every range below.
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned b = at(i);
    // It starts at 1 so that a caller which skips prefix bytes after a failure moves on even when
    // the lead byte itself is bad.
    prefix = 1;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    std::size_t len = 0;
    // These limits apply to the second byte only. E0 and F0 raise lo to shut out overlong forms,
    // and F4 lowers hi to stop at U+10FFFF. ED gets no limit of its own, so encoded surrogates
    // pass: ED A0 80 gives U+D800.
    unsigned lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF)
        len = 2;
    else if (b == 0xE0) {
        len = 3;
        lo = 0xA0;
    } else if (b >= 0xE1 && b <= 0xEF)
        len = 3;
    else if (b == 0xF0) {
        len = 4;
        lo = 0x90;
    } else if (b >= 0xF1 && b <= 0xF3)
        len = 4;
    else if (b == 0xF4) {
        len = 4;
        hi = 0x8F;
    } else
        return 0;
    // The mask keeps the lead byte's payload of 5, 4 or 3 bits, and each follower then adds 6. For
    // D0 9F that is 0x10, then (0x10 << 6) | 0x1F = 0x41F, the letter П.
    cp = b & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < len; ++k) {
        // When the text ends early, prefix still covers the bytes that fitted: E2 82 at the end
        // returns 0 with prefix 2. cp is then half built and must not be used.
        if (i + k >= s.size()) return 0;
        const unsigned c = at(i + k);
        const bool ok = k == 1 ? (c >= lo && c <= hi) : (c >= 0x80 && c <= 0xBF);
        if (!ok) return 0;
        cp = (cp << 6) | (c & 0x3F);
        prefix = k + 1;
    }
    return len;
}

// Returns 0 for pure ASCII or empty text, 1 for well-formed text with at least one longer
// sequence, and 2 otherwise.
int ReferenceClassify(const std::string& s) {
    bool multi = false;
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp;
        std::size_t prefix;
        const std::size_t len = SequenceAt(s, i, cp, prefix);
        // One bad sequence settles the result, whatever good ones came before it.
        if (len == 0) return 2;
        multi |= len > 1;
        i += len;
    }
    return multi ? 1 : 0;
}

std::u16string ReferenceDecode(const std::string& s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp;
        std::size_t prefix;
        const std::size_t len = SequenceAt(s, i, cp, prefix);
        if (len == 0) {
            // The whole broken prefix becomes a single U+FFFD, and the byte that broke it is read
            // afresh. F0 9F followed by x has prefix 2, so the output is one U+FFFD and then x.
            out += u'\uFFFD';
            i += prefix;
        } else if (cp >= 0x10000) {
            // Characters beyond U+FFFF become a surrogate pair. For U+1F600 the offset is 0xF600:
            // its upper bits, 0x3D, give D83D and its lower ten, 0x200, give DE00.
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            i += len;
        } else {
            // Encoded surrogates come through here as single units, so ED A0 BD ED B8 80 yields
            // the same D83D DE00 as a real 😀.
            out += static_cast<char16_t>(cp);
            i += len;
        }
    }
    return out;
}

// Text made of the pieces a Russian page is made of, with now and then a byte broken.
std::string RandomText(std::mt19937& rng, std::size_t pieces, int breakOneIn) {
    // The pieces are 1 to 12 bytes long, so whatever follows them falls at shifting offsets within
    // the eight-byte chunks. The zero byte is built with a count because a plain literal would
    // make an empty string.
    static const std::vector<std::string> kPieces = {"a",
                                                     " ",
                                                     "<p>",
                                                     "\r\n",
                                                     "Привет",
                                                     "мир",
                                                     "ёЁ",
                                                     "Ж",
                                                     "—",
                                                     "«",
                                                     "»",
                                                     "№",
                                                     "…",
                                                     "€",
                                                     "é",
                                                     "中",
                                                     "😀",
                                                     "\xC2\x98",
                                                     "\xC2\x80",
                                                     "Ѝ",
                                                     "\xED\xA0\x80",
                                                     "\xED\xA0\xBD\xED\xB8\x80",
                                                     "\xEF\xBB\xBF",
                                                     "abcdefgh",
                                                     "\xF4\x8F\xBF\xBF",
                                                     std::string(1, '\0')};
    static const unsigned char kBreakers[] = {0x80, 0xBF, 0xC0, 0xC1, 0xD0, 0xE0, 0xED, 0xF0, 0xF4, 0xF5, 0xFF, 'x'};
    std::string s;
    for (std::size_t k = 0; k < pieces; ++k) s += kPieces[rng() % kPieces.size()];
    // About one text in breakOneIn is damaged. Zero turns damage off, and testing for it first
    // also keeps the remainder from dividing by zero.
    if (breakOneIn > 0 && !s.empty() && rng() % breakOneIn == 0) {
        const int breaks = 1 + static_cast<int>(rng() % 3);
        for (int b = 0; b < breaks; ++b) {
            const std::size_t at = rng() % s.size();
            if (rng() % 2)
                s[at] = static_cast<char>(kBreakers[rng() % sizeof kBreakers]);
            else
                s.erase(at, 1);
            // Erasing the only byte leaves nothing to pick from, and the next round would take a
            // remainder by zero.
            if (s.empty()) break;
        }
    }
    return s;
}

TEST(Chunks, ClassifyAgreesWithTheWalk) {
    // The fixed seed makes each run produce the same texts, so a failure can be repeated.
    std::mt19937 rng(1);
    int seen[3] = {0, 0, 0};
    for (int t = 0; t < 20000; ++t) {
        const std::string s = RandomText(rng, rng() % 60, 2);
        const int expected = ReferenceClassify(s);
        ASSERT_EQ(utf8::ClassifyUtf8(s), expected) << testing::PrintToString(s);
        ++seen[expected];
    }
    // Without these floors a change to the generator could leave one class almost untested while
    // the loop still passed.
    EXPECT_GT(seen[1], 1000);
    EXPECT_GT(seen[2], 1000);
}

TEST(Chunks, Utf8ToWideAgreesWithTheReferenceDecoder) {
    std::mt19937 rng(2);
    for (int t = 0; t < 20000; ++t) {
        const std::string s = RandomText(rng, rng() % 60, 2);
        ASSERT_EQ(utf8::Utf8ToWide(s), ReferenceDecode(s)) << testing::PrintToString(s);
    }
}

TEST(Chunks, Utf8ToCodePageAgreesWithTheWayThroughUtf16) {
    std::mt19937 rng(3);
    for (int t = 0; t < 20000; ++t) {
        const std::string s = RandomText(rng, rng() % 60, 3);
        for (Replacement mode : {Replacement::QuestionMark, Replacement::CharacterReference, Replacement::CssEscape}) {
            // The odd start value proves that the count is written even when the text is rejected:
            // it has to come back as 0, not 99.
            std::size_t direct = 99;
            const std::string got = utf8::Utf8ToCodePage(s, mode, &direct);
            if (ReferenceClassify(s) == 2) {
                ASSERT_EQ(got, s) << testing::PrintToString(s);
                ASSERT_EQ(direct, 0u);
                // The comparison below would not hold for such text, since the reference decoder
                // puts in U+FFFD where the direct path returns the bytes untouched.
                continue;
            }
            std::size_t viaWide = 0;
            ASSERT_EQ(got, utf8::WideToCodePage(ReferenceDecode(s), mode, &viaWide)) << testing::PrintToString(s);
            ASSERT_EQ(direct, viaWide);
        }
    }
}

TEST(Chunks, CodePageToUtf8AgreesWithTheTable) {
    std::mt19937 rng(4);
    for (int t = 0; t < 5000; ++t) {
        std::string cp(rng() % 80, '\0');
        // Half the texts mostly ASCII, half mostly high bytes.
        const bool high = t % 2;
        // The high half draws from 0x80..0xFF. The other draws from 0..139, so 12 values in 140
        // are high and break up the ASCII runs.
        for (char& c : cp) c = static_cast<char>(high ? 0x80 + rng() % 128 : rng() % 140);
        std::u16string wide;
        for (char c : cp) wide += utf8::kCp1251ToUnicode[static_cast<unsigned char>(c)];
        const std::string utf = utf8::CodePageToUtf8(cp);
        ASSERT_EQ(utf8::Utf8ToWide(utf), wide);
        ASSERT_EQ(utf, utf8::WideToUtf8(wide));
        // The way back works only if the table gives every byte a character of its own, including
        // 0x98, which Windows-1251 leaves unassigned.
        ASSERT_EQ(utf8::Utf8ToCodePage(utf), cp);
        ASSERT_EQ(utf8::CodePageToWide(cp), wide);
    }
}

TEST(Chunks, LongRussianPageRoundTrips) {
    std::mt19937 rng(5);
    std::string page;
    while (page.size() < 200000) page += RandomText(rng, 50, 0);
    const std::u16string wide = utf8::Utf8ToWide(page);
    EXPECT_EQ(wide, ReferenceDecode(page));
    EXPECT_EQ(utf8::ClassifyUtf8(page), 1);
    std::size_t direct = 0;
    std::size_t viaWide = 0;
    EXPECT_EQ(utf8::Utf8ToCodePage(page, Replacement::CharacterReference, &direct),
              utf8::WideToCodePage(wide, Replacement::CharacterReference, &viaWide));
    EXPECT_EQ(direct, viaWide);
    // The random pieces include characters such as 中 and 😀 that the code page lacks; a large count
    // shows that the two equal results did not come from text that needed no substitution.
    EXPECT_GT(direct, 1000u);
    // A page of characters the code page has comes back byte for byte.
    const std::string cp = utf8::Utf8ToCodePage("<p>Привет, мир — «ёлка» № 5…</p>\r\n");
    std::string cpPage;
    while (cpPage.size() < 200000) cpPage += cp;
    EXPECT_EQ(utf8::Utf8ToCodePage(utf8::CodePageToUtf8(cpPage)), cpPage);
    // One bad byte at the very end turns the whole page into code-page text.
    std::string broken = utf8::CodePageToUtf8(cpPage) + "\xD0";
    // D0 opens a two-byte sequence and nothing follows it, so the walk fails only after some
    // 200000 good bytes.
    EXPECT_EQ(utf8::ClassifyUtf8(broken), 2);
    EXPECT_EQ(utf8::Utf8ToCodePage(broken), broken);
}

}  // namespace
