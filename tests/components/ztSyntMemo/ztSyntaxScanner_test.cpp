// The scanner's whole-line form against its token form: scanning a line at once (which skips
// plain text without making tokens) gives the same attributes and end state as the tokens.
#include <gtest/gtest.h>

#include <random>

#include "SyntFixture.h"

using namespace zt;

namespace {

// Feeds random lines to one scanner in two ways and demands equal results. ByTokens calls Next
// from position 0, moves to each token's end and spreads its style over the characters it covers,
// while Next carries the state along; ScanLine does the line in one call. Each Rules entry is one
// set of tables and comment markers, loaded once and then used for many lines.
struct Rules {
    const char* Name;
    std::vector<std::pair<std::string, int>> Words, Specials, Brackets;
    std::string LineComment, Left, Right;
};

TztStringList ListOf(const std::vector<std::pair<std::string, int>>& entries) {
    TztStringList l;
    for (const auto& [text, tag] : entries) l.Add(text, tag);
    return l;
}

// The attributes and end state from one token at a time.
TScanState ByTokens(const TSyntaxScanner& sc, std::string_view s, TScanState state, std::string& attrs) {
    // The filler differs from the 0x55 used for ScanLine's buffer, so a character that neither
    // form writes still shows up as a difference.
    attrs.assign(s.size(), '\x7f');
    std::size_t pos = 0;
    for (;;) {
        const TScanToken t = sc.Next(s, pos, state);
        if (t.Kind == TTokenKind::tkEndOfLine) break;
        // Tokens must join without gaps and never be empty: the loop advances by End alone, so an
        // empty token would repeat forever.
        EXPECT_EQ(t.Start, pos);
        EXPECT_GT(t.End, t.Start);
        for (std::size_t k = t.Start; k < t.End; ++k) attrs[k] = static_cast<char>(t.StyleIndex);
        pos = t.End;
    }
    return state;
}

}  // namespace

TEST(SyntaxScanner, WholeLineEqualsTokenByToken) {
    // The sets make rules compete for the same characters: "1x" and "1.5" start like numbers, " #"
    // starts with a blank, and "b>" opens with a letter.
    const std::vector<Rules> rules = {
        {"main window", {}, {}, {{"<>", 4}}, "", "", ""},
        {"comments and prefixes", {}, {{"&", 5}, {"1x", 6}, {"", 7}}, {{"<>", 4}, {"[]", 8}}, "//", "/*", "*/"},
        {"markers starting with a blank", {}, {{" -", 5}}, {{"<>", 4}}, " #", " {", "} "},
        {"letters as openers and prefixes", {}, {{"ab", 5}}, {{"b>", 4}, {"1", 6}}, "x", "", ""},
        {"keywords", {{"ab", 5}, {"<a>", 6}, {"1.5", 7}}, {{"&", 8}}, {{"<>", 4}}, "//", "/*", "*/"},
    };
    // A fixed seed makes a failure repeat on the next run with the same standard library.
    std::mt19937 rng(4242);
    const std::string alphabet = "ab <>/*&1.x-#{}[]\t\"=\xe0";
    for (const Rules& r : rules) {
        TSyntaxScanner sc(TCharSet(TztSyntaxMemo::kDelimiterChars), {1, 2, 3});
        sc.Load(ListOf(r.Words), ListOf(r.Specials), ListOf(r.Brackets), false, r.LineComment, r.Left, r.Right);
        for (int k = 0; k < 4000; ++k) {
            // Length 0 is included, so empty lines are tested as well.
            std::string s(std::uniform_int_distribution<std::size_t>(0, 24)(rng), ' ');
            for (char& c : s) c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
            // About a quarter of the lines start with the first field true. The second is mostly
            // -1, otherwise drawn from -1 to 1; the cast comes before the subtraction because an
            // unsigned 0 - 1 would wrap.
            const TScanState start{rng() % 4 == 0, rng() % 4 == 0 ? static_cast<int>(rng() % 3) - 1 : -1};
            std::string expected, got(s.size(), '\x55');
            const TScanState expectedEnd = ByTokens(sc, s, start, expected);
            const TScanState end = sc.ScanLine(s, start, got.data());
            ASSERT_EQ(zt::test::Digits(got), zt::test::Digits(expected)) << r.Name << " [" << s << "]";
            ASSERT_EQ(end, expectedEnd) << r.Name << " [" << s << "]";
            // With a null buffer no attributes are written, but the end state must be the same.
            ASSERT_EQ(sc.ScanLine(s, start, nullptr), expectedEnd) << r.Name << " [" << s << "]";
        }
    }
}
