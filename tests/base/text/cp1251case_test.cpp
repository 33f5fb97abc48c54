// Cp1251ToLower: the lower-case pairs of Windows-1251.
#include <gtest/gtest.h>

#include <string>

#include "Cp1251.h"
#include "Cp1251Case.h"
#include "utf8.h"

namespace {

using utf8::Cp1251ToLower;

// Checks the lower-casing of single Windows-1251 bytes, of whole strings and of a string in place.
// Some tests list the expected pairs; another goes through the 256 bytes and compares each with
// the lower case worked out on its code point. Longer texts are written in UTF-8 and converted
// first, so these tests also rely on Utf8ToCodePage.
char B(int b) { return static_cast<char>(b); }

// Unicode's lower case for the letters Windows-1251 holds, by code point arithmetic: ASCII, the
// Cyrillic capitals U+0400..U+040F (+0x50) and U+0410..U+042F (+0x20), and Ґ U+0490.
char32_t UnicodeLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c >= 0x0400 && c <= 0x040F) return c + 0x50;
    if (c >= 0x0410 && c <= 0x042F) return c + 0x20;
    if (c == 0x0490) return 0x0491;
    return c;
}

TEST(Cp1251ToLower, LatinLetters) {
    for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(Cp1251ToLower(c), c - 'A' + 'a');
    for (char c = 'a'; c <= 'z'; ++c) EXPECT_EQ(Cp1251ToLower(c), c);
    // The neighbours of A and Z in ASCII: a range one too wide on either side would change them.
    EXPECT_EQ(Cp1251ToLower('@'), '@');
    EXPECT_EQ(Cp1251ToLower('['), '[');
}

TEST(Cp1251ToLower, RussianAlphabet) {
    for (int b = 0xC0; b <= 0xDF; ++b) EXPECT_EQ(Cp1251ToLower(B(b)), B(b + 0x20)) << b;
    for (int b = 0xE0; b <= 0xFF; ++b) EXPECT_EQ(Cp1251ToLower(B(b)), B(b)) << b;
    EXPECT_EQ(Cp1251ToLower(B(0xA8)), B(0xB8));  // Ё -> ё
    EXPECT_EQ(Cp1251ToLower(B(0xB8)), B(0xB8));
    const std::string upper = utf8::Utf8ToCodePage("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    const std::string lower = utf8::Utf8ToCodePage("абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
    EXPECT_EQ(Cp1251ToLower(upper), lower);
}

TEST(Cp1251ToLower, OtherCyrillicLetters) {
    const std::string upper = utf8::Utf8ToCodePage("ЂЃЉЊЌЋЏЎЈҐЄЇІЅ");
    const std::string lower = utf8::Utf8ToCodePage("ђѓљњќћџўјґєїіѕ");
    ASSERT_EQ(upper.size(), 14u);
    EXPECT_EQ(Cp1251ToLower(upper), lower);
    EXPECT_EQ(Cp1251ToLower(lower), lower);
}

TEST(Cp1251ToLower, NonLettersStay) {
    for (int b : {0x00, 0x09, 0x20, 0x30, 0x39, 0x7F, 0x82, 0x85, 0x88, 0x98, 0x99, 0xA0, 0xA4, 0xA9, 0xAB, 0xB0, 0xB5,
                  0xB9, 0xBB})
        EXPECT_EQ(Cp1251ToLower(B(b)), B(b)) << b;
}

TEST(Cp1251ToLower, AgreesWithUnicodeForEveryByte) {
    for (int b = 0; b < 256; ++b) {
        const char32_t lower = UnicodeLower(utf8::kCp1251ToUnicode[b]);
        // Byte 0xA8, for example, is U+0401, whose lower case U+0451 is byte 0xB8. The cast
        // matters where char is signed: 0xB8 would otherwise compare as -72 and not as 184.
        EXPECT_EQ(static_cast<unsigned char>(Cp1251ToLower(B(b))), utf8::UnicodeToCp1251(lower)) << b;
        // Lower-casing twice must equal lower-casing once, so no result may itself be a capital.
        EXPECT_EQ(Cp1251ToLower(Cp1251ToLower(B(b))), Cp1251ToLower(B(b))) << b;
    }
}

TEST(Cp1251ToLower, Strings) {
    EXPECT_EQ(Cp1251ToLower(""), "");
    EXPECT_EQ(Cp1251ToLower(utf8::Utf8ToCodePage("<P>ПрИвЕт, WORLD № 5</P>")),
              utf8::Utf8ToCodePage("<p>привет, world № 5</p>"));
    std::string text = utf8::Utf8ToCodePage("ЁЛКА Ёлка");
    utf8::Cp1251ToLowerInPlace(text);
    EXPECT_EQ(text, utf8::Utf8ToCodePage("ёлка ёлка"));
}

}  // namespace
