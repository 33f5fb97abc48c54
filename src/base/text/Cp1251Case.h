// Lower-casing of Windows-1251 text, for case-insensitive search and the scanner.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace utf8 {

namespace detail {

// Byte -> lower-case byte. Upper-case letters with a lower-case pair in Windows-1251: Latin A..Z,
// Cyrillic А..Я (0xC0..0xDF -> 0xE0..0xFF), Ё, and the letters of the other Cyrillic alphabets
// (Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Є Ї І Ѕ). Every other byte maps to itself. A table, not a locale: the
// result must not depend on the system's locale, and a load per byte is what the scanner can afford.
constexpr std::array<unsigned char, 256> MakeCp1251Lower() {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) t[b] = static_cast<unsigned char>(b);
    for (int b = 'A'; b <= 'Z'; ++b) t[b] = static_cast<unsigned char>(b + ('a' - 'A'));
    for (int b = 0xC0; b <= 0xDF; ++b) t[b] = static_cast<unsigned char>(b + 0x20);
    constexpr unsigned char pairs[][2] = {
        {0xA8, 0xB8},  // Ё ё
        {0x80, 0x90},  // Ђ ђ
        {0x81, 0x83},  // Ѓ ѓ
        {0x8A, 0x9A},  // Љ љ
        {0x8C, 0x9C},  // Њ њ
        {0x8D, 0x9D},  // Ќ ќ
        {0x8E, 0x9E},  // Ћ ћ
        {0x8F, 0x9F},  // Џ џ
        {0xA1, 0xA2},  // Ў ў
        {0xA3, 0xBC},  // Ј ј
        {0xA5, 0xB4},  // Ґ ґ
        {0xAA, 0xBA},  // Є є
        {0xAF, 0xBF},  // Ї ї
        {0xB2, 0xB3},  // І і
        {0xBD, 0xBE},  // Ѕ ѕ
    };
    for (const auto& p : pairs) t[p[0]] = p[1];
    return t;
}

inline constexpr std::array<unsigned char, 256> kCp1251Lower = MakeCp1251Lower();

}  // namespace detail

// The lower-case form of one Windows-1251 character; any byte that is not an upper-case letter
// with a pair comes back unchanged.
[[nodiscard]] constexpr char Cp1251ToLower(char c) noexcept {
    return static_cast<char>(detail::kCp1251Lower[static_cast<unsigned char>(c)]);
}

// The lower-case form of Windows-1251 text.
[[nodiscard]] std::string Cp1251ToLower(std::string_view text);

// Lower-cases Windows-1251 text in place.
void Cp1251ToLowerInPlace(std::string& text) noexcept;

}  // namespace utf8
