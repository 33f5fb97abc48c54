// The Windows-1251 code page: which Unicode character each byte stands for, and back.
#pragma once

#include <array>
#include <cstdint>

namespace utf8 {

namespace detail {

constexpr std::array<char16_t, 128> kCp1251UpperHalf = {
    // 0x80
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C,
    0x040B, 0x040F,
    // 0x90; 0x98 is undefined in Windows-1251 and kept as U+0098 (see kCp1251ToUnicode)
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C,
    0x045B, 0x045F,
    // 0xA0
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD,
    0x00AE, 0x0407,
    // 0xB0
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405,
    0x0455, 0x0457,
    // 0xC0..0xFF are А..я, U+0410..U+044F, filled in by MakeCp1251ToUnicode
};

constexpr std::array<char16_t, 256> MakeCp1251ToUnicode() {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 0x80; ++b) table[b] = static_cast<char16_t>(b);
    for (int b = 0x80; b < 0xC0; ++b) table[b] = kCp1251UpperHalf[b - 0x80];
    for (int b = 0xC0; b < 0x100; ++b) table[b] = static_cast<char16_t>(0x0410 + (b - 0xC0));
    return table;
}

}  // namespace detail

// The code point of every Windows-1251 byte. Bytes 0x00..0x7F are ASCII.
//
// 0x98 is the one byte Windows-1251 leaves undefined. It maps to U+0098 (a C1 control), as in the
// WHATWG encoding index that the web view decodes Windows-1251 pages with: U+0098 is not otherwise
// in the code page, so the map stays one-to-one and a file holding 0x98 comes back byte for byte
// after code page -> UTF-8 -> code page, instead of losing the byte to a replacement.
inline constexpr std::array<char16_t, 256> kCp1251ToUnicode = detail::MakeCp1251ToUnicode();

namespace detail {

// The reverse map as 256-code-point pages. The characters of Windows-1251 lie in four pages
// (U+00xx, U+04xx, U+20xx, U+21xx), so a page index and five small pages (page 0 empty) answer
// any BMP code point with two loads and no search, in 1.5 KB. Entry 0 means "not in the code page"
// (U+0000 is ASCII and never looked up).
struct Cp1251Reverse {
    std::array<std::uint8_t, 256> pageOf{};  // high byte of the code point -> page, 0 = empty page
    std::array<std::array<std::uint8_t, 256>, 5> pages{};
};

constexpr Cp1251Reverse MakeCp1251Reverse() {
    Cp1251Reverse r{};
    int used = 0;
    for (int b = 0x80; b < 0x100; ++b) {
        const unsigned cp = kCp1251ToUnicode[b];
        const unsigned hi = cp >> 8;
        if (r.pageOf[hi] == 0) r.pageOf[hi] = static_cast<std::uint8_t>(++used);
        r.pages[r.pageOf[hi]][cp & 0xFF] = static_cast<std::uint8_t>(b);
    }
    return r;
}

inline constexpr Cp1251Reverse kCp1251Reverse = MakeCp1251Reverse();

}  // namespace detail

// The Windows-1251 byte of a code point, or -1 when the code page lacks the character.
// Code points below 0x80 are their own bytes; surrogates and code points above U+FFFF give -1.
[[nodiscard]] constexpr int UnicodeToCp1251(char32_t codePoint) noexcept {
    if (codePoint < 0x80) return static_cast<int>(codePoint);
    if (codePoint > 0xFFFF) return -1;
    const std::uint8_t b =
        detail::kCp1251Reverse.pages[detail::kCp1251Reverse.pageOf[codePoint >> 8]][codePoint & 0xFF];
    return b != 0 ? b : -1;
}

}  // namespace utf8
