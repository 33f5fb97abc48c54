// The scanner one token at a time: every token kind, the delimiters, comments, brackets, keyword
// and prefix lists, and the entries outside the data model.
#include <gtest/gtest.h>

#include "SyntFixture.h"

using namespace zt;
using zt::test::Tok;
using zt::test::TokensOf;
using K = TTokenKind;

namespace {

// The main window's control: delimiters 1, comments 2, numbers 3, tags 4.
class NextTokenTest : public ::testing::Test {
protected:
    // The framework makes a new fixture for each test, so lists and scanner state start fresh.
    // Within one test they persist from one TokensOf call to the next.
    void SetUp() override { tag = zt::test::AddTagStyle(m); }
    TztSyntaxMemo m;
    int tag = 0;
};

struct TokenCase {
    const char* Name;
    std::string Line;
    std::vector<Tok> Expected;
};

}  // namespace

// PrintTo shows a kind as its number, so these values are also the key to failure messages: "kind
// 4" is a blank.
TEST(TokenKind, ValuesAreTheDocumentedOnes) {
    EXPECT_EQ(static_cast<int>(K::tkKeyword), 0);
    EXPECT_EQ(static_cast<int>(K::tkBracket), 1);
    EXPECT_EQ(static_cast<int>(K::tkSpecial), 2);
    EXPECT_EQ(static_cast<int>(K::tkDelimiter), 3);
    EXPECT_EQ(static_cast<int>(K::tkBlank), 4);
    EXPECT_EQ(static_cast<int>(K::tkEndOfLine), 5);
    EXPECT_EQ(static_cast<int>(K::tkInteger), 6);
    EXPECT_EQ(static_cast<int>(K::tkReal), 7);
    EXPECT_EQ(static_cast<int>(K::tkComment), 8);
    EXPECT_EQ(static_cast<int>(K::tkWord), 9);
    EXPECT_EQ(static_cast<int>(K::tkBadNumber), 10);
}

TEST(Delimiters, AreExactlyTheFixedSet) {
    const TztSyntaxMemo m;
    // Tab is not in the set, which is why "a\tb" is one word below. The zero character is not in
    // it either: find looks only at the string's contents, not at its terminator.
    const std::string expected = "\n\r \"%'()*+,-./:;<=>[]^{}";
    // The counter is an int because an 8-bit one would wrap before reaching 256 and the loop would
    // not end.
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        EXPECT_EQ(m.Delimiters().Contains(ch), expected.find(ch) != std::string::npos) << "character " << c;
    }
}

TEST_F(NextTokenTest, TokensOfTheMainWindowsRules) {
    // A number starts with a digit and takes in the points that follow. No point gives an integer,
    // one a real ("5." included) and two a bad number, all in style 3. A leading point is a
    // delimiter, so ".5" gives two tokens.
    const std::vector<TokenCase> cases = {
        {"tags and text",
         "<p>Hello</p>",
         {{"<p>", 4, K::tkBracket}, {"Hello", 0, K::tkWord}, {"</p>", 4, K::tkBracket}}},
        {"real", "3.14", {{"3.14", 3, K::tkReal}}},
        {"bad number", "1.2.3", {{"1.2.3", 3, K::tkBadNumber}}},
        {"point at the end", "5.", {{"5.", 3, K::tkReal}}},
        {"point first", ".5", {{".", 1, K::tkDelimiter}, {"5", 3, K::tkInteger}}},
        {"letter then digit", "h1", {{"h1", 0, K::tkWord}}},
        {"percent", "100%", {{"100", 3, K::tkInteger}, {"%", 1, K::tkDelimiter}}},
        {"digits then letters", "12px", {{"12", 3, K::tkInteger}, {"px", 0, K::tkWord}}},
        {"blanks", "  a", {{"  ", 0, K::tkBlank}, {"a", 0, K::tkWord}}},
        {"tab inside a word", "a\tb c", {{"a\tb", 0, K::tkWord}, {" ", 0, K::tkBlank}, {"c", 0, K::tkWord}}},
        {"non-delimiters", "x!#$&?@\\|~_y", {{"x!#$&?@\\|~_y", 0, K::tkWord}}},
        {"each delimiter alone",
         "a=\"b\";",
         {{"a", 0, K::tkWord},
          {"=", 1, K::tkDelimiter},
          {"\"", 1, K::tkDelimiter},
          {"b", 0, K::tkWord},
          {"\"", 1, K::tkDelimiter},
          {";", 1, K::tkDelimiter}}},
        {"unclosed tag runs to the end", "<a href=1", {{"<a href=1", 4, K::tkBracket}}},
        {"closing character alone", "a>b", {{"a", 0, K::tkWord}, {">", 1, K::tkDelimiter}, {"b", 0, K::tkWord}}},
        {"cyrillic word",
         "\xcf\xf0\xe8\xe2\xe5\xf2, 2024",
         {{"\xcf\xf0\xe8\xe2\xe5\xf2", 0, K::tkWord},
          {",", 1, K::tkDelimiter},
          {" ", 0, K::tkBlank},
          {"2024", 3, K::tkInteger}}},
        {"no comments are set",
         "a // b",
         {{"a", 0, K::tkWord},
          {" ", 0, K::tkBlank},
          {"/", 1, K::tkDelimiter},
          {"/", 1, K::tkDelimiter},
          {" ", 0, K::tkBlank},
          {"b", 0, K::tkWord}}},
    };
    for (const TokenCase& c : cases) {
        // The state outlives a call, so each case has to clear it. After "<a href=1" pair 0 is
        // still open, and the next case, "a>b", would otherwise begin with the bracket token "a>".
        m.InComment = false;
        m.OpenBracket = -1;
        EXPECT_EQ(TokensOf(m, c.Line), c.Expected) << c.Name;
    }
}

TEST_F(NextTokenTest, EndOfLineAndPositionsOutsideTheLine) {
    // The line has 4 characters, so 5 is the ordinary position after the last token. The others
    // lie further out or before the first character, and -1 is also what the scanner itself leaves
    // at the end.
    for (const int start : {5, 6, 100, 0, -1}) {
        int pos = start;
        // The outputs start with values that cannot be the right answer, so the checks prove that
        // the call overwrites them.
        std::string token = "left over";
        int style = 9;
        TTokenKind kind = K::tkWord;
        m.NextToken("abcd", pos, token, style, kind);
        EXPECT_EQ(pos, -1) << start;
        EXPECT_EQ(token, "") << start;
        EXPECT_EQ(style, 0) << start;
        EXPECT_EQ(kind, K::tkEndOfLine) << start;
    }
    EXPECT_TRUE(TokensOf(m, "").empty());
}

TEST_F(NextTokenTest, PositionIsOneBasedAndMovesPastTheToken) {
    // Position 3 is the first blank. Two blanks move it to 5, and "cd" moves it to 7, one past the
    // six characters, where the next call would report the end of the line.
    int pos = 3;
    std::string token;
    int style = 0;
    TTokenKind kind{};
    m.NextToken("ab  cd", pos, token, style, kind);
    EXPECT_EQ(token, "  ");
    EXPECT_EQ(kind, K::tkBlank);
    EXPECT_EQ(pos, 5);
    m.NextToken("ab  cd", pos, token, style, kind);
    EXPECT_EQ(token, "cd");
    EXPECT_EQ(pos, 7);
}

TEST_F(NextTokenTest, BracketStateCarriesAcrossCalls) {
    EXPECT_EQ(TokensOf(m, "<a href=1"), (std::vector<Tok>{{"<a href=1", 4, K::tkBracket}}));
    // OpenBracket holds the index of the pair in the bracket list, not its style: the pair is 0
    // while its tokens have style 4. The value -1 means nothing is open.
    EXPECT_EQ(m.OpenBracket, 0);
    EXPECT_EQ(TokensOf(m, "x>y"), (std::vector<Tok>{{"x>", 4, K::tkBracket}, {"y", 0, K::tkWord}}));
    EXPECT_EQ(m.OpenBracket, -1);
    m.OpenBracket = 0;
    // With the pair open the closer is looked for from the first character, so ">" alone is a
    // bracket token. With nothing open it would be a delimiter.
    EXPECT_EQ(TokensOf(m, ">rest"), (std::vector<Tok>{{">", 4, K::tkBracket}, {"rest", 0, K::tkWord}}));
    m.OpenBracket = 0;
    EXPECT_EQ(TokensOf(m, "still open"), (std::vector<Tok>{{"still open", 4, K::tkBracket}}));
    EXPECT_EQ(m.OpenBracket, 0);
}

TEST_F(NextTokenTest, MultiLineComments) {
    m.MultiCommentLeft = "/*";
    m.MultiCommentRight = "*/";
    // The opener is a token of its own and the rest of the line a second one. As no closer
    // follows, InComment stays true for the next line.
    EXPECT_EQ(TokensOf(m, "x /* y"),
              (std::vector<Tok>{
                  {"x", 0, K::tkWord}, {" ", 0, K::tkBlank}, {"/*", 2, K::tkComment}, {" y", 2, K::tkComment}}));
    EXPECT_TRUE(m.InComment);
    // The closer belongs to the comment's last token, and ordinary scanning resumes right after
    // it.
    EXPECT_EQ(TokensOf(m, "z */ w"),
              (std::vector<Tok>{{"z */", 2, K::tkComment}, {" ", 0, K::tkBlank}, {"w", 0, K::tkWord}}));
    EXPECT_FALSE(m.InComment);
    // Opened and closed on one line; the closer found first ends the comment.
    EXPECT_EQ(TokensOf(m, "/*a*/b*/"), (std::vector<Tok>{{"/*", 2, K::tkComment},
                                                         {"a*/", 2, K::tkComment},
                                                         {"b", 0, K::tkWord},
                                                         {"*", 1, K::tkDelimiter},
                                                         {"/", 1, K::tkDelimiter}}));
    // An opener at a token start inside a comment is returned on its own.
    m.InComment = true;
    // Comments do not nest: the second opener adds no level, and the one closer ends the comment.
    EXPECT_EQ(TokensOf(m, "/* x */"), (std::vector<Tok>{{"/*", 2, K::tkComment}, {" x */", 2, K::tkComment}}));
    // Inside an open tag the opener also starts a comment; the tag continues after it.
    m.InComment = false;
    m.OpenBracket = 0;
    // OpenBracket keeps its value while the comment runs. After the closer the blank is therefore
    // part of the tag token " a>" instead of a blank token.
    EXPECT_EQ(TokensOf(m, "/* c */ a>b"),
              (std::vector<Tok>{
                  {"/*", 2, K::tkComment}, {" c */", 2, K::tkComment}, {" a>", 4, K::tkBracket}, {"b", 0, K::tkWord}}));
}

TEST_F(NextTokenTest, OneCommentMarkerAloneOpensNothing) {
    for (const bool leftOnly : {true, false}) {
        // The two rounds each leave one marker empty. Both must give the same tokens, because a
        // comment may open only when it can also be closed.
        m.MultiCommentLeft = leftOnly ? "/*" : "";
        m.MultiCommentRight = leftOnly ? "" : "*/";
        m.InComment = false;
        EXPECT_EQ(TokensOf(m, "x /* y"), (std::vector<Tok>{{"x", 0, K::tkWord},
                                                           {" ", 0, K::tkBlank},
                                                           {"/", 1, K::tkDelimiter},
                                                           {"*", 1, K::tkDelimiter},
                                                           {" ", 0, K::tkBlank},
                                                           {"y", 0, K::tkWord}}))
            << leftOnly;
        EXPECT_FALSE(m.InComment);
    }
}

TEST_F(NextTokenTest, InCommentWithoutAClosingMarkerEndsTheComment) {
    // A state left from before the markers were cleared must not stall the scanner.
    m.InComment = true;
    // With no closer to look for, the scanner drops the state and reads the line as ordinary text
    // from its first character.
    EXPECT_EQ(TokensOf(m, "ab c"), (std::vector<Tok>{{"ab", 0, K::tkWord}, {" ", 0, K::tkBlank}, {"c", 0, K::tkWord}}));
    EXPECT_FALSE(m.InComment);
    // With only the closer set, a comment already open still runs to it.
    m.MultiCommentRight = "*/";
    m.InComment = true;
    // The missing opener only keeps new comments from starting. Here the state was set by hand, so
    // the closer is still searched for and is part of the token.
    EXPECT_EQ(TokensOf(m, "a */b"), (std::vector<Tok>{{"a */", 2, K::tkComment}, {"b", 0, K::tkWord}}));
}

TEST_F(NextTokenTest, LineComment) {
    m.LineComment = "//";
    EXPECT_EQ(TokensOf(m, "a // b"),
              (std::vector<Tok>{{"a", 0, K::tkWord}, {" ", 0, K::tkBlank}, {"// b", 2, K::tkComment}}));
    // The tag opens at the first character and is taken through its closer in one token, so the
    // scanner never stands at the "//" inside it.
    EXPECT_EQ(TokensOf(m, "<a // b> c"),
              (std::vector<Tok>{{"<a // b>", 4, K::tkBracket}, {" ", 0, K::tkBlank}, {"c", 0, K::tkWord}}));
    // Only at a token start: inside a word the characters are delimiters first.
    EXPECT_EQ(TokensOf(m, "x//"), (std::vector<Tok>{{"x", 0, K::tkWord}, {"//", 2, K::tkComment}}));
    // A line comment does not close an open tag on the next line: the tag is continued first.
    m.OpenBracket = 0;
    // The same text with nothing open would be one comment token. The open pair is handled first,
    // so the token ends at ">" and the rest is scanned normally.
    EXPECT_EQ(TokensOf(m, "// x> y"),
              (std::vector<Tok>{{"// x>", 4, K::tkBracket}, {" ", 0, K::tkBlank}, {"y", 0, K::tkWord}}));
}

TEST_F(NextTokenTest, WordListFollowsCaseSensitive) {
    // Style 4 is taken by the tags, so this one gets index 5.
    const int style = m.Styles().Add(clBlack, clWhite, fsBold);
    m.WordList().Add("Body", style);
    // The text is single bytes of a Cyrillic code page, where the capital and small letters used
    // here differ by 0x20, as in 0xcf and 0xef. Ignoring case must work for these bytes too, not
    // just for Latin letters.
    m.WordList().Add("\xcf\xf0\xe8\xe2\xe5\xf2", style);  // Привет
    struct Case {
        std::string Word;
        bool Insensitive;
        bool Sensitive;
    };
    // The comparison takes in the whole token, so "Bodyx" and "Bod" fail under either setting
    // although they share a beginning with the entry.
    const std::vector<Case> cases = {
        {"Body", true, true},
        {"BODY", true, false},
        {"body", true, false},
        {"Bodyx", false, false},
        {"Bod", false, false},
        {"\xcf\xd0\xc8\xc2\xc5\xd2", true, false},  // ПРИВЕТ
        {"\xef\xf0\xe8\xe2\xe5\xf2", true, false},  // привет
    };
    for (const bool sensitive : {false, true}) {
        // The list is already filled when the setting changes, so the switch has to take effect
        // for existing entries.
        m.SetCaseSensitive(sensitive);
        for (const Case& c : cases) {
            const bool keyword = sensitive ? c.Sensitive : c.Insensitive;
            const Tok expected = keyword ? Tok{c.Word, style, K::tkKeyword} : Tok{c.Word, 0, K::tkWord};
            EXPECT_EQ(TokensOf(m, c.Word), std::vector<Tok>{expected}) << c.Word << " sensitive " << sensitive;
        }
    }
}

TEST_F(NextTokenTest, KeywordTestAppliesToEveryKindOfToken) {
    m.WordList().Add("<p>", 5);
    m.WordList().Add("42", 6);
    m.WordList().Add("=", 7);
    m.WordList().Add("", 8);    // never equal to a token
    m.WordList().Add("42", 9);  // the first entry wins
    // The token is cut first and then looked up as a whole, and a match replaces both its style
    // and its kind. Case is ignored here, so "<P>" matches "<p>", while "4" does not match "42"
    // and stays an integer.
    EXPECT_EQ(TokensOf(m, "<p>42=<P> 4"), (std::vector<Tok>{{"<p>", 5, K::tkKeyword},
                                                            {"42", 6, K::tkKeyword},
                                                            {"=", 7, K::tkKeyword},
                                                            {"<P>", 5, K::tkKeyword},
                                                            {" ", 0, K::tkBlank},
                                                            {"4", 3, K::tkInteger}}));
}

TEST_F(NextTokenTest, SpecialPrefixes) {
    m.SpecialList().Add("Ab", 5);
    m.SpecialList().Add("&l", 6);
    m.SpecialList().Add("&lt", 7);
    m.WordList().Add("&l", 8);
    // The setting must make no difference to prefixes: "abc" does not match "Ab" even when case is
    // ignored for keywords.
    for (const bool sensitive : {false, true}) {
        m.SetCaseSensitive(sensitive);
        // Matched exactly and whatever follows; the first entry in list order wins; the keyword
        // test still applies to the prefix.
        EXPECT_EQ(TokensOf(m, "Abc abc"),
                  (std::vector<Tok>{
                      {"Ab", 5, K::tkSpecial}, {"c", 0, K::tkWord}, {" ", 0, K::tkBlank}, {"abc", 0, K::tkWord}}));
        // "&l" stands before "&lt" and wins although the other is longer, which leaves "t" as a
        // word. The keyword list also has "&l", so its style 8 replaces the prefix's 6.
        EXPECT_EQ(TokensOf(m, "&lt;"),
                  (std::vector<Tok>{{"&l", 8, K::tkKeyword}, {"t", 0, K::tkWord}, {";", 1, K::tkDelimiter}}));
        // A prefix may hold delimiters, and is not looked for inside a word.
        EXPECT_EQ(TokensOf(m, "xAb"), (std::vector<Tok>{{"xAb", 0, K::tkWord}}));
        // The line is shorter than the prefix "Ab", so the comparison must fail at the end of the
        // text and leave a plain word.
        EXPECT_EQ(TokensOf(m, "A"), (std::vector<Tok>{{"A", 0, K::tkWord}}));
    }
    m.SpecialList().Add("<!", 9);
    // Prefixes are tried before brackets. Otherwise "<" would open the tag pair and the whole line
    // would be one token of style 4.
    EXPECT_EQ(TokensOf(m, "<!-- x"), (std::vector<Tok>{{"<!", 9, K::tkSpecial},
                                                       {"-", 1, K::tkDelimiter},
                                                       {"-", 1, K::tkDelimiter},
                                                       {" ", 0, K::tkBlank},
                                                       {"x", 0, K::tkWord}}));
    EXPECT_EQ(m.OpenBracket, -1);
}

TEST_F(NextTokenTest, EmptySpecialEntryIsIgnored) {
    // An empty prefix would fit at every position and consume nothing, so the scanner would not
    // advance. It is passed over and the search goes on to "&".
    m.SpecialList().Add("", 5);
    m.SpecialList().Add("&", 6);
    EXPECT_EQ(TokensOf(m, "a &b <c>"), (std::vector<Tok>{{"a", 0, K::tkWord},
                                                         {" ", 0, K::tkBlank},
                                                         {"&", 6, K::tkSpecial},
                                                         {"b", 0, K::tkWord},
                                                         {" ", 0, K::tkBlank},
                                                         {"<c>", 4, K::tkBracket}}));
}

TEST_F(NextTokenTest, BracketPairsInListOrder) {
    // New pairs are appended, so the list is now "<>" at 0, "[]" at 1 and "<)" at 2.
    m.AddBrackets(5, {"[]", "<)"});
    // "<>" came first and wins over "<)"; "[" opens its own pair.
    EXPECT_EQ(TokensOf(m, "[a<b]c>"),
              (std::vector<Tok>{{"[a<b]", 5, K::tkBracket}, {"c", 0, K::tkWord}, {">", 1, K::tkDelimiter}}));
    // Only the first two characters of an entry count.
    m.AddBrackets(6, {"{}x"});
    // The third character of "{}x" has no effect: the token ends at "}", and the "x" after it is
    // an ordinary word.
    EXPECT_EQ(TokensOf(m, "{ x }x"), (std::vector<Tok>{{"{ x }", 6, K::tkBracket}, {"x", 0, K::tkWord}}));
    EXPECT_EQ(TokensOf(m, "{ open"), (std::vector<Tok>{{"{ open", 6, K::tkBracket}}));
    // The entry was added fourth, so its index is 3 while its style is 6.
    EXPECT_EQ(m.OpenBracket, 3);
}

TEST(NextTokenOpenCases, ShortBracketEntriesNeitherOpenNorStall) {
    TztSyntaxMemo m;
    // An entry needs two characters to form a pair. The first two are too short, so "(" stays a
    // delimiter, but they still take up indices 0 and 1.
    m.AddBrackets(5, {"", "(", "<>"});
    EXPECT_EQ(TokensOf(m, "(a) <b"), (std::vector<Tok>{{"(", 1, K::tkDelimiter},
                                                       {"a", 0, K::tkWord},
                                                       {")", 1, K::tkDelimiter},
                                                       {" ", 0, K::tkBlank},
                                                       {"<b", 5, K::tkBracket}}));
    // The pair keeps its own index in the list.
    EXPECT_EQ(m.OpenBracket, 2);
    EXPECT_EQ(TokensOf(m, "c>d"), (std::vector<Tok>{{"c>", 5, K::tkBracket}, {"d", 0, K::tkWord}}));
    // A state naming a short entry or no entry at all means nothing is open.
    for (const int stale : {0, 1, 3, 100}) {
        // The list has indices 0 to 2. Here 0 and 1 name short entries, 3 and 100 lie past the
        // end, and 2 is left out because it names a real pair. The scanner has to set the state
        // back to -1 itself.
        m.OpenBracket = stale;
        EXPECT_EQ(TokensOf(m, "x>y"),
                  (std::vector<Tok>{{"x", 0, K::tkWord}, {">", 1, K::tkDelimiter}, {"y", 0, K::tkWord}}))
            << stale;
        EXPECT_EQ(m.OpenBracket, -1) << stale;
    }
}

TEST(NextTokenOpenCases, ListChangesAreSeenByTheNextCall) {
    TztSyntaxMemo m;
    EXPECT_EQ(TokensOf(m, "<a>"),
              (std::vector<Tok>{{"<", 1, K::tkDelimiter}, {"a", 0, K::tkWord}, {">", 1, K::tkDelimiter}}));
    m.AddBrackets(4, {"<>"});
    EXPECT_EQ(TokensOf(m, "<a>"), (std::vector<Tok>{{"<a>", 4, K::tkBracket}}));
    // Only the style of the existing pair changes, so the token stays the same and its style goes
    // from 4 to 5.
    m.BracketList().SetTag(0, 5);
    EXPECT_EQ(TokensOf(m, "<a>"), (std::vector<Tok>{{"<a>", 5, K::tkBracket}}));
    m.BracketList().Clear();
    m.WordList().Add("a", 6);
    // The previous call closed its tag, so no open state refers to the cleared list. With the pair
    // gone, "a" is a token of its own again and can match the keyword added just before.
    EXPECT_EQ(TokensOf(m, "<a>"),
              (std::vector<Tok>{{"<", 1, K::tkDelimiter}, {"a", 6, K::tkKeyword}, {">", 1, K::tkDelimiter}}));
}
