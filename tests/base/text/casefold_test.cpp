// Case folding for search in UTF-8 documents: Greek, Cyrillic, Latin with diacritics, a folding
// that changes the length, and matches that keep to whole characters.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "CaseFold.h"
#include "UnicodeProps.h"
#include "Utf8Decode.h"

namespace {

using utf8::Folded;
using utf8::TFoldedFinder;
using utf8::TFoundText;

TEST(CaseFold, FoldsEveryCasedScriptAlike) {
    struct {
        const char* a;
        const char* b;
    } const same[] = {
        {"ПРИВЕТ, ЁЖИК", "привет, ёжик"},
        {"ЃЉЊЌЋЏЎЈҐЄЇІЅ Ѐ", "ѓљњќћџўјґєїіѕ ѐ"},
        {"ΣΊΣΥΦΟΣ", "σίσυφος"},  // final sigma folds as sigma
        {"ÉCOLE ÇA ÄÖÜ ŒUVRE", "école ça äöü œuvre"},
        {"ẞ", "ß"},
        {"HTML <DIV>", "html <div>"},
        {"ԱՐԵՎ", "արեվ"},
    };
    for (const auto& c : same) EXPECT_EQ(Folded(c.a), Folded(c.b)) << c.a;
    EXPECT_NE(Folded("е"), Folded("ё"));
    EXPECT_EQ(Folded("Abc\xD0\xFFЖ"), "abc\xD0\xFFж");  // bad bytes stay
}

TEST(CaseFold, AgreesWithTheTableOnEveryCodePoint) {
    // The fast paths for ASCII and U+0400..U+043F give what the table gives.
    for (char32_t cp = 1; cp < 0x1F000; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const std::string s(9, 'A');  // cp after a word of ASCII, and alone
        std::string c, expected;
        utf8::AppendUtf8(c, cp);
        utf8::AppendUtf8(expected, utf8::SimpleFold(cp));
        ASSERT_EQ(Folded(c), expected) << std::hex << static_cast<std::uint32_t>(cp);
        ASSERT_EQ(Folded(s + c), std::string(9, 'a') + expected) << std::hex << static_cast<std::uint32_t>(cp);
    }
}

TEST(CaseFold, ALengthChangeKeepsPositionsInTheText) {
    // U+212A KELVIN SIGN (three bytes) folds to k (one byte).
    std::string out;
    std::vector<std::uint32_t> origin;
    EXPECT_FALSE(utf8::FoldCase("a\u212Ab", out, &origin));
    EXPECT_EQ(out, "akb");
    EXPECT_EQ(origin, (std::vector<std::uint32_t>{0, 1, 4, 5}));
    EXPECT_TRUE(utf8::FoldCase("Жук", out));
    const TFoldedFinder finder("KB");
    EXPECT_EQ(finder.FindFirst("xx \u212Ab"), (TFoundText{3, 4}));
    EXPECT_EQ(finder.FindLast("\u212Ab kb", 10), (TFoundText{5, 2}));
}

TEST(CaseFold, FinderMatchesWholeCharactersInBothDirections) {
    const TFoldedFinder word("Привет");
    const std::string text = "<p>ПРИВЕТ и привет, ПрИвЕт</p>";
    const auto first = word.FindFirst(text);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Start, 3u);
    EXPECT_EQ(first->Length, 12u);
    const auto second = word.FindFirst(text, first->Start + 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(text.substr(second->Start, second->Length), "привет");
    const auto last = word.FindLast(text, text.size());
    ASSERT_TRUE(last);
    EXPECT_EQ(text.substr(last->Start, last->Length), "ПрИвЕт");
    // Only matches that end at or before the given end.
    const auto before = word.FindLast(text, last->Start + last->Length - 1);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->Start, second->Start);

    // "е" is not in "е́" (a letter with a combining accent), nor an emoji's first half in the whole.
    EXPECT_FALSE(TFoldedFinder("е").FindFirst("ве\u0301к"));
    EXPECT_TRUE(TFoldedFinder("е\u0301").FindFirst("ВЕ\u0301К"));
    EXPECT_FALSE(TFoldedFinder("👩").FindFirst("👩‍💻"));
    EXPECT_FALSE(TFoldedFinder("🇺").FindFirst("🇷🇺"));
    EXPECT_TRUE(TFoldedFinder("🇷🇺").FindFirst("флаг 🇷🇺"));
    EXPECT_FALSE(TFoldedFinder("").FindFirst("abc"));
    EXPECT_FALSE(TFoldedFinder("x").FindFirst(""));
}

TEST(CaseFold, FinderAgreesWithASearchOfFoldedCopies) {
    std::mt19937 rng(11);
    const std::vector<std::string> letters = {"а", "А", "б", "Б", "ё", "Ё", "a", "A", " ", "σ", "Σ", "ς", "é", "É"};
    for (int round = 0; round < 500; ++round) {
        std::string hay, needle;
        for (int k = 0, n = 1 + static_cast<int>(rng() % 40); k < n; ++k) hay += letters[rng() % letters.size()];
        for (int k = 0, n = 1 + static_cast<int>(rng() % 3); k < n; ++k) needle += letters[rng() % letters.size()];
        // Every letter here keeps its length when folded, so positions are the same in both.
        const std::string fh = Folded(hay), fn = Folded(needle);
        const TFoldedFinder finder(needle);
        const auto f = finder.FindFirst(hay);
        const std::size_t expected = fh.find(fn);
        ASSERT_EQ(f.has_value(), expected != std::string::npos) << hay << " / " << needle;
        if (f) {
            EXPECT_EQ(f->Start, expected);
        }
        const auto l = finder.FindLast(hay, hay.size());
        const std::size_t expectedLast = fh.rfind(fn);
        ASSERT_EQ(l.has_value(), expectedLast != std::string::npos);
        if (l) {
            EXPECT_EQ(l->Start, expectedLast);
        }
    }
}

}  // namespace
