// The encoding a file opens in, by its bytes and its declaration.
#include <gtest/gtest.h>

#include <string>

#include "OpenEncoding.h"

namespace {

using utf8::EncodingToOpen;

// Declares UTF-8 and already holds well-formed Cyrillic in its title, so a row that adds stray
// bytes to it is a mostly good page with a few bad bytes.
const std::string kUtf8Head = "<html><head><meta charset=\"utf-8\"><title>Цены</title></head><body>";

// The rows work in contrasts. One stray E0 leaves a declared page UTF-8 with one bad byte, but the
// same text undeclared does not open as UTF-8. A declaration alone is not enough either, when the
// Cyrillic in the page is all Windows-1251.
TEST(OpenEncoding, ByTheBytesAndTheDeclaration) {
    struct {
        const char* what;
        std::string bytes;
        bool utf8;
        // Bytes that are not valid UTF-8, expected only where the file opens as UTF-8; every other
        // row expects 0.
        std::size_t bad;
    } const cases[] = {
        {"well-formed UTF-8", "<p>Привет 😀 ₽</p>", true, 0},
        {"plain ASCII", "<p>hello</p>", false, 0},
        {"plain ASCII declaring UTF-8", "<meta charset=utf-8><p>hello</p>", true, 0},
        {"no bytes", "", false, 0},
        {"Windows-1251", "<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>", false, 0},
        {"a UTF-8 page with one stray Windows-1251 byte", kUtf8Head + "Привет, мир \xE0 и все</body>", true, 1},
        {"a UTF-8 page with a pasted Windows-1251 word", kUtf8Head + "Текст нашей учебной страницы: \xEC\xE8\xF0</body>", true, 3},
        {"the same without a declaration", "<p>Привет, мир \xE0 и все</p>", false, 0},
        {"a Windows-1251 page that declares UTF-8",
         "<meta charset=\"utf-8\"><p>\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xD3\xF0\xEE\xEA</p>", false, 0},
        {"a declaration inside a comment does not count", "<!-- <meta charset=utf-8> --><p>Привет \xE0</p>", false, 0},
    };
    for (const auto& c : cases) {
        const utf8::TOpenEncoding e = EncodingToOpen(c.bytes);
        EXPECT_EQ(e.Utf8, c.utf8) << c.what;
        EXPECT_EQ(e.BadBytes, c.bad) << c.what;
    }
}

}  // namespace
