// Code points of UTF-8 text one at a time, forwards and backwards, where a byte that is not part of
// a well-formed sequence is a character of its own (a "bad byte") that keeps its value.
//
// A bad byte b (0x80..0xFF) decodes to U+DC00 + b, a lone low surrogate that well-formed UTF-8 can
// never give, so that every byte string has a decoding that is written back as the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr char32_t kReplacementChar = 0xFFFD;

[[nodiscard]] constexpr bool IsBadByte(char32_t cp) noexcept { return cp >= 0xDC80 && cp <= 0xDCFF; }
// The byte a bad byte stands for.
[[nodiscard]] constexpr char BadByteValue(char32_t cp) noexcept { return static_cast<char>(cp - 0xDC00); }

struct TDecoded {
    char32_t Cp = 0;
    std::uint8_t Length = 0;  // bytes; 1 for a bad byte
};

// The code point or bad byte at s[i], i < s.size(). Strict RFC 3629: overlong forms, encoded
// surrogates, code points above U+10FFFF and sequences cut short are bad bytes, each byte alone.
[[nodiscard]] inline TDecoded DecodeAt(std::string_view s, std::size_t i) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data()) + i;
    const std::size_t left = s.size() - i;
    const unsigned b0 = p[0];
    if (b0 < 0x80) return {b0, 1};
    const TDecoded bad{0xDC00 + b0, 1};
    auto cont = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return k < left && p[k] >= lo && p[k] <= hi;
    };
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (!cont(1)) return bad;
        return {(b0 & 0x1Fu) << 6 | (p[1] & 0x3Fu), 2};
    }
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
        const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
        if (!cont(1, lo, hi) || !cont(2)) return bad;
        return {(b0 & 0x0Fu) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu), 3};
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
        const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
        if (!cont(1, lo, hi) || !cont(2) || !cont(3)) return bad;
        return {(b0 & 0x07u) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu), 4};
    }
    return bad;
}

// Where the code point or bad byte that ends at i starts (0 < i <= s.size()): the same places a
// forward walk from the start of s reaches.
[[nodiscard]] inline std::size_t StartBefore(std::string_view s, std::size_t i) noexcept {
    std::size_t j = i - 1;
    for (int k = 0; k < 3 && j > 0 && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80; ++k) --j;
    if (j + 1 < i && DecodeAt(s, j).Length == i - j) return j;
    return i - 1;
}

// Appends the UTF-8 of cp; a bad byte is appended as its byte.
inline void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (IsBadByte(cp)) {
        out += BadByteValue(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The number of bad bytes in s.
[[nodiscard]] std::size_t CountBadBytes(std::string_view s) noexcept;

// s with every bad byte replaced by U+FFFD: what text from outside the document (the clipboard,
// an input method, a macro) becomes before it is put into a UTF-8 document.
[[nodiscard]] std::string Sanitized(std::string_view s);

// UTF-16 to UTF-8 where every unpaired surrogate becomes U+FFFD, so that the result is always
// well-formed; *replaced, when given, counts them.
[[nodiscard]] std::string WideToUtf8Sanitized(std::u16string_view text, std::size_t* replaced = nullptr);

}  // namespace utf8
