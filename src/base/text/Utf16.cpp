// UTF-16 files: the byte-order mark and the bytes as code units.
#include "Utf16.h"

namespace utf8 {

Utf16Order Utf16OrderOf(std::string_view bytes) noexcept {
    if (bytes.size() < 2) return Utf16Order::None;
    const auto b0 = static_cast<unsigned char>(bytes[0]);
    const auto b1 = static_cast<unsigned char>(bytes[1]);
    if (b0 == 0xFF && b1 == 0xFE) {
        // A little-endian UTF-16 file whose first character after the mark is U+0000 has the same
        // four bytes, and so gives None too.
        const bool utf32 = bytes.size() >= 4 && bytes[2] == '\0' && bytes[3] == '\0';
        return utf32 ? Utf16Order::None : Utf16Order::LittleEndian;
    }
    if (b0 == 0xFE && b1 == 0xFF) return Utf16Order::BigEndian;
    return Utf16Order::None;
}

std::string_view Utf16Mark(Utf16Order order) noexcept {
    switch (order) {
        // The view's length is found by looking for the terminating zero, which works because
        // neither mark contains a zero byte. The literals are static, so the view stays valid.
        case Utf16Order::LittleEndian: return "\xFF\xFE";
        case Utf16Order::BigEndian: return "\xFE\xFF";
        case Utf16Order::None: break;
    }
    return {};
}

// Any order but BigEndian, None included, is read as little-endian.
std::u16string Utf16ToWide(std::string_view bytes, Utf16Order order) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    const bool big = order == Utf16Order::BigEndian;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Without the unsigned cast, a byte from 0x80 on could be sign-extended and spoil the
        // other half of the unit.
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        // U+0410 is 04 10 in big-endian order and 10 04 in little-endian.
        text += static_cast<char16_t>(big ? (first << 8) | second : (second << 8) | first);
    }
    return text;
}

// Reverses Utf16ToWide when given the same order, with None again meaning little-endian.
std::string WideToUtf16(std::u16string_view text, Utf16Order order) {
    std::string bytes;
    bytes.reserve(text.size() * 2);
    const bool big = order == Utf16Order::BigEndian;
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += big ? high : low;
        bytes += big ? low : high;
    }
    return bytes;
}

}  // namespace utf8
