// The Unicode properties the editor asks of a code point: its grapheme-cluster break class, whether
// it is pictographic or an emoji, whether it fills two cells, whether it ends a word, and its
// simple case folding.
//
// Tables generated from the Unicode Character Database (scripts/gen-unicode-tables.py writes
// UnicodeTables.cpp); a lookup is two loads, and code points below U+0800 need no table for the
// questions the fast paths ask.
#pragma once

#include <cstdint>

namespace utf8 {

// Grapheme_Cluster_Break values, in the generator's order.
enum class TBreakClass : std::uint8_t {
    Other,
    CR,
    LF,
    Control,
    Extend,
    ZWJ,
    RegionalIndicator,
    Prepend,
    SpacingMark,
    L,
    V,
    T,
    LV,
    LVT,
};

namespace detail {
inline constexpr std::uint32_t kPropsBlock = 128;
extern const std::uint16_t kPropsIndex[];
extern const std::uint8_t kPropsBlocks[];
extern const std::uint32_t kFoldLimit;
extern const std::uint8_t kFoldIndex[];
extern const std::int32_t kFoldBlocks[];
inline constexpr std::uint8_t kExtPictBit = 0x10;
inline constexpr std::uint8_t kWideBit = 0x20;
inline constexpr std::uint8_t kEmojiBit = 0x40;
inline constexpr std::uint8_t kDelimiterBit = 0x80;
}  // namespace detail

// What the tables hold of one code point.
struct TCharProps {
    std::uint8_t Bits = 0;

    [[nodiscard]] constexpr TBreakClass Break() const noexcept { return static_cast<TBreakClass>(Bits & 0x0F); }
    [[nodiscard]] constexpr bool ExtendedPictographic() const noexcept { return (Bits & detail::kExtPictBit) != 0; }
    // East Asian Wide or Fullwidth, or shown as an emoji by default: two cells.
    [[nodiscard]] constexpr bool Wide() const noexcept { return (Bits & detail::kWideBit) != 0; }
    // Has an emoji form (U+FE0F after it asks for that form).
    [[nodiscard]] constexpr bool Emoji() const noexcept { return (Bits & detail::kEmojiBit) != 0; }
    // Punctuation, a symbol or a separator (General_Category P, S or Z): it ends a word.
    [[nodiscard]] constexpr bool Delimiter() const noexcept { return (Bits & detail::kDelimiterBit) != 0; }
};

// The properties of cp; anything above U+10FFFF reads as a control character.
[[nodiscard]] inline TCharProps PropsOf(char32_t cp) noexcept {
    if (cp >= 0x110000) return {static_cast<std::uint8_t>(TBreakClass::Control)};
    const std::uint32_t block = detail::kPropsIndex[cp / detail::kPropsBlock];
    return {detail::kPropsBlocks[block * detail::kPropsBlock + cp % detail::kPropsBlock]};
}

// The simple case folding of cp (CaseFolding.txt, status C and S): one code point for one, so
// that a folded text keeps a character for each character. Code points without one fold to
// themselves.
[[nodiscard]] inline char32_t SimpleFold(char32_t cp) noexcept {
    if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + 0x20 : cp;
    if (cp >= detail::kFoldLimit) return cp;
    const std::uint32_t block = detail::kFoldIndex[cp / detail::kPropsBlock];
    return static_cast<char32_t>(static_cast<std::int32_t>(cp) +
                                 detail::kFoldBlocks[block * detail::kPropsBlock + cp % detail::kPropsBlock]);
}

}  // namespace utf8
