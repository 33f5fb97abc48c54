// Conversions between UTF-8, UTF-16 and Windows-1251.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Cp1251.h"
#include "utf8.h"

namespace {

using utf8::CodePageToUtf8;
using utf8::CodePageToWide;
using utf8::Replacement;
using utf8::Utf8ToCodePage;
using utf8::Utf8ToWide;
using utf8::WideToCodePage;
using utf8::WideToUtf8;

// Checks the text conversions between UTF-8, UTF-16 and Windows-1251 in both directions. Small
// helpers build the input as raw bytes, and the tests compare the results with bytes written out
// by hand, with the way back, or with a second route to the same result. Calls that pass a counter
// also check how many characters were replaced. The two random tests seed their generators with
// fixed numbers, so a failure comes back on the next run. The tests share no state and can run in
// any order.
std::string AllBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b) s.push_back(static_cast<char>(b));
    return s;
}

// Both ends are included, so 0xC0 to 0xFF gives 64 bytes. The counter is an int because an
// eight-bit one could not pass 0xFF, and a range ending there would never finish.
std::string CodePageRange(int first, int last) {
    std::string s;
    for (int b = first; b <= last; ++b) s.push_back(static_cast<char>(b));
    return s;
}

// Encodes code points the plain way (surrogates as three bytes), to build test input.
std::string Encode(const std::u32string& cps) {
    std::string s;
    for (char32_t c : cps) {
        if (c < 0x80) {
            s.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // Two bytes hold 5 + 6 bits: U+0410 gives 0xC0 | 0x10 = D0, then 0x80 | 0x10 = 90.
            s.push_back(static_cast<char>(0xC0 | (c >> 6)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // Three bytes hold 4 + 6 + 6 bits: U+4E2D gives E4 B8 AD. Surrogates come through here
            // as well, so U+D800 becomes ED A0 80.
            s.push_back(static_cast<char>(0xE0 | (c >> 12)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // Four bytes hold 3 + 6 + 6 + 6 bits: U+1F600 gives F0 9F 98 80. Nothing checks the
            // upper limit, so callers must stay at or below U+10FFFF.
            s.push_back(static_cast<char>(0xF0 | (c >> 18)));
            s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return s;
}

// --- the code page itself -------------------------------------------------------------------

// Windows-1251 0x80..0xBF as the published table gives it, 0x98 as U+0098 (our choice).
const char* const kUpperHalfUtf8 =
    "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"
    "ђ‘’“”•–—\u0098™љ›њќћџ"
    "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї"
    "°±Ііґµ¶·ё№є»јЅѕї";

TEST(CodePage, UpperHalfMatchesThePublishedTable) {
    EXPECT_EQ(CodePageToUtf8(CodePageRange(0x80, 0xBF)), kUpperHalfUtf8);
    // The counter starts at a value the call cannot return for this text, so the check for 0 below
    // also proves that the function writes the counter when nothing was replaced.
    std::size_t replaced = 99;
    EXPECT_EQ(Utf8ToCodePage(kUpperHalfUtf8, Replacement::QuestionMark, &replaced), CodePageRange(0x80, 0xBF));
    EXPECT_EQ(replaced, 0u);
}

// The 32 letters without Ё lie in one run: byte 0xC0 is U+0410 and byte 0xFF is U+044F, a constant
// distance of 0x350. Ё and ё stand outside the run, at 0xA8 and 0xB8, and so have checks of their
// own.
TEST(CodePage, CyrillicAlphabetBothWays) {
    const std::string upper = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    const std::string lower = "абвгдежзийклмнопрстуфхцчшщъыьэюя";
    EXPECT_EQ(Utf8ToCodePage(upper), CodePageRange(0xC0, 0xDF));
    EXPECT_EQ(Utf8ToCodePage(lower), CodePageRange(0xE0, 0xFF));
    EXPECT_EQ(CodePageToUtf8(CodePageRange(0xC0, 0xDF)), upper);
    EXPECT_EQ(CodePageToUtf8(CodePageRange(0xE0, 0xFF)), lower);
    EXPECT_EQ(Utf8ToCodePage("Ёё"), "\xA8\xB8");
    EXPECT_EQ(CodePageToUtf8("\xA8\xB8"), "Ёё");
    EXPECT_EQ(CodePageToWide(CodePageRange(0xC0, 0xFF)),
              u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя");
    EXPECT_EQ(WideToCodePage(u"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюя"),
              CodePageRange(0xC0, 0xFF));
}

TEST(CodePage, AllBytesRoundTripThroughUtf8) {
    const std::string bytes = AllBytes();
    const std::string utf = CodePageToUtf8(bytes);
    EXPECT_EQ(utf8::ClassifyUtf8(utf), 1);
    std::size_t replaced = 99;
    // With character references, a byte that failed to find its way back would show up as several
    // characters in the output, besides raising the count.
    EXPECT_EQ(Utf8ToCodePage(utf, Replacement::CharacterReference, &replaced), bytes);
    EXPECT_EQ(replaced, 0u);
    // Each byte alone, too (the fast paths see different neighbours).
    for (int b = 0; b < 256; ++b) {
        // Built from a count and a character, because for b = 0 the text must be one zero byte and
        // not an empty string.
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(one)), one) << b;
        EXPECT_EQ(WideToCodePage(CodePageToWide(one)), one) << b;
        // Checks the table and its reverse lookup directly, without the string functions: looking
        // up the code point of byte b must give b again.
        EXPECT_EQ(utf8::UnicodeToCp1251(utf8::kCp1251ToUnicode[b]), b) << b;
    }
}

TEST(CodePage, AllBytesRoundTripThroughUtf16) {
    const std::string bytes = AllBytes();
    const std::u16string wide = CodePageToWide(bytes);
    // Each code-page character fits in one UTF-16 unit, so 256 bytes make exactly 256 units and no
    // surrogate pairs.
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(WideToCodePage(wide), bytes);
    // This line and the next close the triangle: going through UTF-16 must give the same UTF-8 as
    // the direct conversion, and decoding that UTF-8 the same units.
    EXPECT_EQ(WideToUtf8(wide), CodePageToUtf8(bytes));
    EXPECT_EQ(Utf8ToWide(CodePageToUtf8(bytes)), wide);
}

TEST(CodePage, UndefinedByte98SurvivesARoundTrip) {
    EXPECT_EQ(CodePageToUtf8("\x98"), "\xC2\x98");  // U+0098
    EXPECT_EQ(Utf8ToCodePage("\xC2\x98"), "\x98");
    EXPECT_EQ(CodePageToWide("\x98"), u"\u0098");
    // Puts 0x98 beside ASCII, beside Cyrillic letters and at the end. In UTF-8 the five bytes
    // become nine: 61 C2 98 D0 9F D1 80 C2 98.
    const std::string text = "a\x98\xCF\xF0\x98";
    EXPECT_EQ(Utf8ToCodePage(CodePageToUtf8(text)), text);
}

TEST(CodePage, OtherC1ControlsAreNotInTheCodePage) {
    std::size_t replaced = 0;
    // The input is well-formed UTF-8 for U+0080 and U+009F, so it is converted and not handed
    // back. Copying the values as bytes would be wrong: 0x80 and 0x9F are the letters Ђ and џ in
    // the code page.
    EXPECT_EQ(Utf8ToCodePage("\xC2\x80\xC2\x9F", Replacement::QuestionMark, &replaced), "??");
    EXPECT_EQ(replaced, 2u);
}

// --- UTF-8 and UTF-16 -----------------------------------------------------------------------

TEST(Utf8ToWide, Empty) {
    EXPECT_EQ(Utf8ToWide(""), u"");
    EXPECT_EQ(WideToUtf8(u""), "");
}

TEST(Utf8ToWide, DecodesEverySequenceLength) {
    // One, two and three bytes in a row: 41 is A, D0 9F is U+041F and E2 82 AC is U+20AC.
    EXPECT_EQ(Utf8ToWide("A\xD0\x9F\xE2\x82\xAC"), u"AП€");
    EXPECT_EQ(Utf8ToWide("\xF0\x9F\x98\x80"), std::u16string(u"\xD83D\xDE00"));  // surrogate pair
    EXPECT_EQ(Utf8ToWide("\xF4\x8F\xBF\xBF"), std::u16string(u"\xDBFF\xDFFF"));
    // The literal is split because a hex escape takes as many hex digits as follow, and the letter
    // a is one of them.
    EXPECT_EQ(Utf8ToWide("\xEF\xBB\xBF"
                         "a"),
              u"\uFEFFa");  // the decoder keeps the mark
}

TEST(Utf8ToWide, EncodedSurrogateGivesItsCodeUnit) {
    const std::u16string lone(1, char16_t(0xD800));
    // ED A0 80 carries the bits D, 20 and 00 (hex), which make 0xD800. Keeping the unit, and not
    // putting U+FFFD in its place, is what lets the next line get the same three bytes back.
    EXPECT_EQ(Utf8ToWide("\xED\xA0\x80"), lone);
    EXPECT_EQ(WideToUtf8(lone), "\xED\xA0\x80");
}

TEST(Utf8ToWide, IllFormedInputGivesReplacementCharacters) {
    // Never passed by the program's callers; must neither crash nor read past the end.
    EXPECT_EQ(Utf8ToWide("a\x80"
                         "b"),
              u"a\uFFFDb");
    EXPECT_EQ(Utf8ToWide("\xE2\x82"), u"\uFFFD");  // one stretch, one U+FFFD
    // The three bytes are a good start of a four-byte sequence, so they count as one stretch. The
    // A that breaks it off is not swallowed.
    EXPECT_EQ(Utf8ToWide("\xF0\x9F\x98"
                         "A"),
              u"\uFFFDA");
    EXPECT_EQ(Utf8ToWide("\xC0\x80"), u"\uFFFD\uFFFD");  // C0 leads nothing; 80 is stray
    // After E0 the second byte must be at least A0, and after F4 at most 8F. Here the lead byte's
    // stretch therefore ends at once, and each continuation byte left over is stray and gets its
    // own U+FFFD.
    EXPECT_EQ(Utf8ToWide("\xE0\x80\x80"), u"\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(Utf8ToWide("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD");
    // These are the code-page bytes of Привет. Each is the lead byte of a longer sequence with no
    // continuation byte after it, so six bytes give six replacement characters.
    EXPECT_EQ(Utf8ToWide("\xCF\xF0\xE8\xE2\xE5\xF2"), std::u16string(6, u'\uFFFD'));
    EXPECT_EQ(Utf8ToWide(std::string(100, '\x80')), std::u16string(100, u'\uFFFD'));
    EXPECT_EQ(Utf8ToWide("\xFF\xD0"), u"\uFFFD\uFFFD");
}

TEST(WideToUtf8, FollowsTheSpecPerCodeUnit) {
    EXPECT_EQ(WideToUtf8(u"Привет"), "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82");
    // The units on both sides of each change of length: 7F is the last with one byte, 80 the first
    // with two, 7FF the last with two and 800 the first with three.
    EXPECT_EQ(WideToUtf8(u"\u007F\u0080\u07FF\u0800\uFFFF"), "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF");
    EXPECT_EQ(WideToUtf8(std::u16string(1, u'\0')), std::string(1, '\0'));
}

TEST(WideToUtf8, JoinsSurrogatePairs) {
    EXPECT_EQ(WideToUtf8(u"a\U0001F600b"),
              "a\xF0\x9F\x98\x80"
              "b");
    // Lone surrogates and a pair in the wrong order stay three bytes each.
    const std::u16string reversed = {char16_t(0xDE00), char16_t(0xD83D)};
    EXPECT_EQ(WideToUtf8(reversed), "\xED\xB8\x80\xED\xA0\xBD");
    // The wrong order survives the round trip because neither direction joins low before high. In
    // the right order the units would come back as one four-byte sequence.
    EXPECT_EQ(Utf8ToWide(WideToUtf8(reversed)), reversed);
}

TEST(WideToUtf8, RoundTripOfWellFormedUtf8) {
    const std::string text = "<p>Привет, мир — «кавычки» € 😀 中文 \xEF\xBB\xBF</p>\r\n";
    EXPECT_EQ(WideToUtf8(Utf8ToWide(text)), text);
}

// --- UTF-8 to the code page -----------------------------------------------------------------

TEST(Utf8ToCodePage, SpecExamplePrivet) {
    const std::string utf = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
    const std::string cp = "\xCF\xF0\xE8\xE2\xE5\xF2";
    std::size_t replaced = 99;
    EXPECT_EQ(Utf8ToCodePage(utf, Replacement::CharacterReference, &replaced), cp);
    EXPECT_EQ(replaced, 0u);
    EXPECT_EQ(CodePageToUtf8(cp), utf);  // saving writes the same twelve bytes again
}

TEST(Utf8ToCodePage, EmptyAndAscii) {
    std::size_t replaced = 99;
    EXPECT_EQ(Utf8ToCodePage("", Replacement::CharacterReference, &replaced), "");
    EXPECT_EQ(replaced, 0u);
    EXPECT_EQ(CodePageToUtf8(""), "");
    const std::string ascii = "<html>\r\n<body bgcolor=\"#FFFFFF\">text</body>\r\n</html>\r\n";
    EXPECT_EQ(Utf8ToCodePage(ascii), ascii);
    EXPECT_EQ(CodePageToUtf8(ascii), ascii);
}

// The count goes up by one for each character, not for each UTF-16 unit or output byte: 😀 needs
// two units but counts once.
TEST(Utf8ToCodePage, ReplacementInTheThreeModesWithTheCount) {
    const std::string text = "a😀b中c";
    std::size_t replaced = 0;
    EXPECT_EQ(Utf8ToCodePage(text, Replacement::QuestionMark, &replaced), "a?b?c");
    EXPECT_EQ(replaced, 2u);
    replaced = 0;
    EXPECT_EQ(Utf8ToCodePage(text, Replacement::CharacterReference, &replaced), "a&#128512;b&#20013;c");
    EXPECT_EQ(replaced, 2u);
    replaced = 0;
    // The b and c after the escapes are hex digits themselves. A CSS escape takes at most six
    // digits, so padding to six keeps these letters out of it without a blank.
    EXPECT_EQ(Utf8ToCodePage(text, Replacement::CssEscape, &replaced), "a\\01F600b\\004E2Dc");
    EXPECT_EQ(replaced, 2u);
}

TEST(Utf8ToCodePage, KeepsEverythingElseIntact) {
    // A character outside the code page is replaced and everything else stays.
    std::size_t replaced = 0;
    EXPECT_EQ(Utf8ToCodePage("Привет 😀 мир", Replacement::QuestionMark, &replaced), Utf8ToCodePage("Привет ? мир"));
    EXPECT_EQ(replaced, 1u);
}

TEST(Utf8ToCodePage, CssEscapeKeepsTheFollowingWhiteSpace) {
    // A CSS escape swallows one blank after its digits, so one is added where white space follows
    // and at the end of the text; none where another character follows.
    EXPECT_EQ(Utf8ToCodePage("中 x", Replacement::CssEscape), "\\004E2D  x");
    EXPECT_EQ(Utf8ToCodePage("中\r\n", Replacement::CssEscape), "\\004E2D \r\n");
    EXPECT_EQ(Utf8ToCodePage("中\tx", Replacement::CssEscape), "\\004E2D \tx");
    EXPECT_EQ(Utf8ToCodePage("\"中\"", Replacement::CssEscape), "\"\\004E2D\"");
    EXPECT_EQ(Utf8ToCodePage("中", Replacement::CssEscape), "\\004E2D ");
    // The first escape is followed by the backslash of the second and needs no blank; the second
    // stands at the end of the text and gets one.
    EXPECT_EQ(Utf8ToCodePage("中中", Replacement::CssEscape), "\\004E2D\\004E2D ");
    EXPECT_EQ(WideToCodePage(u"中 x", Replacement::CssEscape), "\\004E2D  x");
}

TEST(Utf8ToCodePage, CharactersInTheCodePageAreNotReplaced) {
    std::size_t replaced = 99;
    EXPECT_EQ(Utf8ToCodePage("€ № — « » … ™ ©", Replacement::CharacterReference, &replaced),
              "\x88 \xB9 \x97 \xAB \xBB \x85 \x99 \xA9");
    EXPECT_EQ(replaced, 0u);
}

// Four bytes of input become nine of output here, 4000 against 9000 in total, so room for the
// length of the input is not enough. U+10FFFF gives the longest reference, ten bytes.
TEST(Utf8ToCodePage, ManyLongReplacementsGrowTheOutput) {
    std::string text;
    std::string expected;
    for (int k = 0; k < 1000; ++k) {
        text += "😀";
        expected += "&#128512;";
    }
    std::size_t replaced = 0;
    EXPECT_EQ(Utf8ToCodePage(text, Replacement::CharacterReference, &replaced), expected);
    EXPECT_EQ(replaced, 1000u);
    EXPECT_EQ(Utf8ToCodePage("\xF4\x8F\xBF\xBF", Replacement::CharacterReference), "&#1114111;");
    EXPECT_EQ(Utf8ToCodePage("\xF4\x8F\xBF\xBF", Replacement::CssEscape), "\\10FFFF ");
}

TEST(Utf8ToCodePage, ByteOrderMarkAtTheStartIsDropped) {
    std::size_t replaced = 99;
    EXPECT_EQ(Utf8ToCodePage("\xEF\xBB\xBF"
                             "Привет",
                             Replacement::CharacterReference, &replaced),
              "\xCF\xF0\xE8\xE2\xE5\xF2");
    EXPECT_EQ(replaced, 0u);
    EXPECT_EQ(Utf8ToCodePage("\xEF\xBB\xBF"), "");
    // Saved again, the document has no byte-order mark.
    EXPECT_EQ(CodePageToUtf8(Utf8ToCodePage("\xEF\xBB\xBF<p>Привет</p>\r\n")), "<p>Привет</p>\r\n");
    // Elsewhere U+FEFF is a character (zero-width no-break space) the code page lacks.
    EXPECT_EQ(Utf8ToCodePage("a\xEF\xBB\xBF", Replacement::CharacterReference, &replaced), "a&#65279;");
    EXPECT_EQ(replaced, 1u);
    // The UTF-16 side follows the same rule: the leading mark vanishes uncounted and the later one
    // is replaced. The counter still holds 1 from the call above, so the result 1 shows that it is
    // set and not added to.
    EXPECT_EQ(WideToCodePage(u"\uFEFFa\uFEFF", Replacement::QuestionMark, &replaced), "a?");
    EXPECT_EQ(replaced, 1u);
}

TEST(Utf8ToCodePage, EncodedSurrogates) {
    std::size_t replaced = 0;
    // A lone one is no character: replaced as U+FFFD.
    EXPECT_EQ(Utf8ToCodePage("a\xED\xA0\x80"
                             "b",
                             Replacement::CharacterReference, &replaced),
              "a&#65533;b");
    EXPECT_EQ(replaced, 1u);
    // A high one and a low one make one character, as after Utf8ToWide.
    EXPECT_EQ(Utf8ToCodePage("\xED\xA0\xBD\xED\xB8\x80", Replacement::CharacterReference, &replaced), "&#128512;");
    EXPECT_EQ(replaced, 1u);
    // Low before high makes no pair, so each half is replaced by itself and the count is 2.
    EXPECT_EQ(Utf8ToCodePage("\xED\xB8\x80\xED\xA0\xBD", Replacement::QuestionMark, &replaced), "??");
    EXPECT_EQ(replaced, 2u);
}

TEST(Utf8ToCodePage, InputThatIsNotUtf8IsReturnedUnchanged) {
    // As on opening: bytes that are not well-formed UTF-8 are code-page text already.
    const std::string cp = "\xCF\xF0\xE8\xE2\xE5\xF2";
    std::size_t replaced = 99;
    EXPECT_EQ(Utf8ToCodePage(cp, Replacement::CharacterReference, &replaced), cp);
    EXPECT_EQ(replaced, 0u);
    // The 😀 comes before the bad byte, yet it must not be replaced: one ill-formed sequence
    // anywhere makes the whole text come back as it was, with a count of 0.
    const std::string cutOff = "\xD0\x9F\xD1\x80 😀 \xD0";  // well-formed but for the last byte
    replaced = 99;
    EXPECT_EQ(Utf8ToCodePage(cutOff, Replacement::CharacterReference, &replaced), cutOff);
    EXPECT_EQ(replaced, 0u);
    // Overlong forms, a value above U+10FFFF, a byte that leads nothing, a stray continuation byte
    // and sequences cut short. In the last text even the leading byte-order mark must stay, as the
    // text is not UTF-8.
    for (const char* bad : {"\xC0\x80", "\xE0\x80\x80", "\xF4\x90\x80\x80", "\xFF", "\x80", "\xE2\x82", "\xF0\x9F\x98",
                            "\xEF\xBB\xBF\xFF"}) {
        EXPECT_EQ(Utf8ToCodePage(bad), bad) << testing::PrintToString(std::string(bad));
    }
}

TEST(Utf8ToCodePage, RandomBytesNeverCrash) {
    std::mt19937 rng(7);
    for (int t = 0; t < 20000; ++t) {
        std::string s(rng() % 40, '\0');
        for (char& c : s) c = static_cast<char>(rng());
        std::size_t replaced = 0;
        const std::string out = Utf8ToCodePage(s, Replacement::CssEscape, &replaced);
        // Only ill-formed input has a result known in advance, namely itself. For the rest, the
        // test asks just that the calls return.
        if (!utf8::IsUtf8Text(s)) {
            EXPECT_EQ(out, s);
            EXPECT_EQ(replaced, 0u);
        }
        (void)Utf8ToWide(s);
    }
}

TEST(Utf8ToCodePage, SameAsThroughUtf16) {
    // Utf8ToCodePage is defined as Utf8ToWide followed by the UTF-16 conversion.
    const char32_t pool[] = {'a',    ' ',    '\n',   0x0410, 0x044F,  0x0401,   0x0451, 0x00A0, 0x00AB,
                             0x0098, 0x0080, 0x00E9, 0x20AC, 0x2116,  0x2014,   0x4E2D, 0xFEFF, 0xFFFD,
                             0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0x1F600, 0x10FFFF, 0x0490, 0x0491, 0x07FF};
    std::mt19937 rng(99);
    for (int t = 0; t < 20000; ++t) {
        std::u32string cps(rng() % 30, U'\0');
        // Drawing from a small pool makes neighbours that matter come up often, such as white
        // space after a replaced character, a surrogate next to another, or U+FEFF at the start.
        for (char32_t& c : cps) c = pool[rng() % std::size(pool)];
        const std::string text = Encode(cps);
        // Surrogates encoded as three bytes must pass as UTF-8 here. Otherwise the direct call
        // would return the text unchanged, while the route through UTF-16 would convert it.
        ASSERT_TRUE(utf8::ClassifyUtf8(text) != 2) << testing::PrintToString(text);
        for (Replacement mode : {Replacement::QuestionMark, Replacement::CharacterReference, Replacement::CssEscape}) {
            std::size_t direct = 0;
            std::size_t viaWide = 0;
            ASSERT_EQ(Utf8ToCodePage(text, mode, &direct), WideToCodePage(Utf8ToWide(text), mode, &viaWide))
                << testing::PrintToString(text);
            ASSERT_EQ(direct, viaWide);
        }
        // The round trip is exact unless an encoded high surrogate is followed by an encoded low one:
        // that pair becomes the one four-byte sequence of its character.
        bool encodedPair = false;
        // Written as k + 1 < size because the size is unsigned: for an empty text, size - 1 would
        // wrap round to a huge number.
        for (std::size_t k = 0; k + 1 < cps.size(); ++k)
            encodedPair |= (cps[k] >= 0xD800 && cps[k] <= 0xDBFF) && (cps[k + 1] >= 0xDC00 && cps[k + 1] <= 0xDFFF);
        if (!encodedPair) {
            ASSERT_EQ(WideToUtf8(Utf8ToWide(text)), text) << testing::PrintToString(text);
        }
    }
}

// The padding moves the character through offsets 0 to 39, with as many ASCII bytes behind it, so
// it meets the start, middle and end of any block of up to 40 bytes that is handled in one go.
TEST(Utf8ToCodePage, FastPathBoundaries) {
    for (std::size_t k = 0; k < 40; ++k) {
        const std::string pad(k, 'x');
        EXPECT_EQ(Utf8ToCodePage(pad + "Ж" + pad), pad + "\xC6" + pad) << k;
        EXPECT_EQ(CodePageToUtf8(pad + "\xC6" + pad + "\x85"), pad + "Ж" + pad + "…") << k;
        EXPECT_EQ(Utf8ToCodePage(pad + "中" + pad, Replacement::CharacterReference), pad + "&#20013;" + pad) << k;
    }
}

TEST(CodePageToUtf8, ThreeByteCharactersAndLongText) {
    EXPECT_EQ(CodePageToUtf8("\x85\x96\x97\x88\xB9"), "…–—€№");
    std::string cp;
    std::string utf;
    for (int k = 0; k < 5000; ++k) {
        // One round is 23 bytes in the code page and 31 in UTF-8, so the full text grows from
        // 115,000 to 155,000 bytes and shrinks back again.
        cp += "<p>\xCF\xF0\xE8\xE2\xE5\xF2 \x97 world</p>\r\n";
        utf += "<p>Привет — world</p>\r\n";
    }
    EXPECT_EQ(CodePageToUtf8(cp), utf);
    EXPECT_EQ(Utf8ToCodePage(utf), cp);
}

}  // namespace
