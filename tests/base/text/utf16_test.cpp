// UTF-16 files: the byte-order mark and the bytes in either order.
#include <gtest/gtest.h>

#include <string>

#include "Utf16.h"
#include "utf8.h"

namespace {

using utf8::Utf16Order;

// Checks how UTF-16 files are read and written: the byte order is told from the mark at the start,
// and text is turned into bytes and back in that order. The conversions here neither add nor
// expect a mark; finding and writing it are separate calls. The last test joins them with the
// code-page functions.
TEST(Utf16, TheMarkGivesTheOrder) {
    const struct {
        std::string bytes;
        Utf16Order order;
    } cases[] = {
        {"\xFF\xFE<\0", Utf16Order::LittleEndian},
        {"\xFE\xFF\0<", Utf16Order::BigEndian},
        {"\xFF\xFE", Utf16Order::LittleEndian},
        {std::string("\xFF\xFE\0\0", 4), Utf16Order::None},  // UTF-32's mark
        {"\xEF\xBB\xBF<", Utf16Order::None},                 // UTF-8's
        {"\xFF", Utf16Order::None},
        {"", Utf16Order::None},
        {"<p>", Utf16Order::None},
    };
    for (const auto& c : cases) EXPECT_EQ(utf8::Utf16OrderOf(c.bytes), c.order) << c.bytes.size();
    EXPECT_EQ(utf8::Utf16Mark(Utf16Order::LittleEndian), "\xFF\xFE");
    EXPECT_EQ(utf8::Utf16Mark(Utf16Order::BigEndian), "\xFE\xFF");
    EXPECT_EQ(utf8::Utf16Mark(Utf16Order::None), "");
}

TEST(Utf16, BytesAndCodeUnitsInEitherOrder) {
    // "Пр" and a surrogate pair, U+1F600.
    const std::u16string text = u"\u041F\u0440\xD83D\xDE00";
    // The length is given because the text holds a zero byte, which would end a plain literal
    // early. U+041F is 1F 04 here and 04 1F in the other order; the surrogates keep their
    // sequence, and only the bytes inside each unit swap.
    const std::string little("\x1F\x04\x40\x04\x3D\xD8\x00\xDE", 8);
    const std::string big("\x04\x1F\x04\x40\xD8\x3D\xDE\x00", 8);
    EXPECT_EQ(utf8::WideToUtf16(text, Utf16Order::LittleEndian), little);
    EXPECT_EQ(utf8::WideToUtf16(text, Utf16Order::BigEndian), big);
    EXPECT_EQ(utf8::Utf16ToWide(little, Utf16Order::LittleEndian), text);
    EXPECT_EQ(utf8::Utf16ToWide(big, Utf16Order::BigEndian), text);
    // An odd last byte makes no unit.
    EXPECT_EQ(utf8::Utf16ToWide(little + "\x41", Utf16Order::LittleEndian), text);
    EXPECT_EQ(utf8::Utf16ToWide("", Utf16Order::BigEndian), u"");
}

TEST(Utf16, EveryCodePageCharacterRoundTrips) {
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    for (const Utf16Order order : {Utf16Order::LittleEndian, Utf16Order::BigEndian}) {
        // The 255 characters become 510 bytes, two for each.
        const std::string bytes = utf8::WideToUtf16(utf8::CodePageToWide(all), order);
        EXPECT_EQ(utf8::WideToCodePage(utf8::Utf16ToWide(bytes, order)), all);
    }
}

}  // namespace
