// Eight bytes of UTF-8 at a time: bit tricks on a 64-bit word that tell whether a chunk holds
// only ASCII and two-byte sequences, correctly paired. Internal to the utf8 library.
//
// A Russian page is ASCII and two-byte Cyrillic (U+0400..U+045F) nearly throughout. When a chunk
// is known to hold nothing else, every byte is either ASCII or a lead 110xxxxx or a continuation
// 10xxxxxx whose lead is the byte before it, so each byte can be decoded from itself and its
// predecessor alone, without branches. Anything else (three- and four-byte sequences, bytes that
// cannot occur) sends the chunk to the sequence-at-a-time code.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace utf8::detail {

inline constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

[[nodiscard]] inline std::uint64_t Load8(const unsigned char* p) noexcept {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// Byte k (in memory order) of a word read by Load8. Taking bytes out of the word rather than
// reading them again matters: the output is written through char pointers, which may alias the
// input, so a reread after each store could not be optimised away.
[[nodiscard]] constexpr unsigned char ByteOf(std::uint64_t w, int k) noexcept {
    if constexpr (std::endian::native == std::endian::little) {
        return static_cast<unsigned char>(w >> (8 * k));
    } else {
        return static_cast<unsigned char>(w >> (8 * (7 - k)));
    }
}

// Lane masks: the high bit of each byte lane where the byte is of the kind named. Shifting the
// word left moves bits up within each lane (the bits that cross into the next lane are below its
// high bit and masked off), so these hold for either byte order.
[[nodiscard]] constexpr std::uint64_t ContinuationLanes(std::uint64_t w) noexcept {  // 10xxxxxx
    return w & ~(w << 1) & kHighBits;
}
[[nodiscard]] constexpr std::uint64_t TwoByteLeadLanes(std::uint64_t w) noexcept {  // 110xxxxx
    return w & (w << 1) & ~(w << 2) & kHighBits;
}
[[nodiscard]] constexpr std::uint64_t LongLeadLanes(std::uint64_t w) noexcept {  // 111xxxxx
    return w & (w << 1) & (w << 2) & kHighBits;
}
[[nodiscard]] constexpr std::uint64_t FourByteLeadLanes(std::uint64_t w) noexcept {  // 1111xxxx
    return w & (w << 1) & (w << 2) & (w << 3) & kHighBits;
}
// Lanes whose byte has none of the bits 0x1E: with 110xxxxx, the overlong leads 0xC0 and 0xC1.
// No carry crosses a lane: 0x1E + 0x7F < 0x100.
[[nodiscard]] constexpr std::uint64_t No1ELanes(std::uint64_t w) noexcept {
    return ~((w & 0x1E1E1E1E1E1E1E1EULL) + 0x7F7F7F7F7F7F7F7FULL) & kHighBits;
}

// A lane mask moved to the next lane in memory order; what falls off the end is dropped.
[[nodiscard]] constexpr std::uint64_t ToNextLane(std::uint64_t lanes) noexcept {
    return std::endian::native == std::endian::little ? lanes << 8 : lanes >> 8;
}
// The last lane (in memory order) of a lane mask, moved to the first.
[[nodiscard]] constexpr std::uint64_t LastLaneToFirst(std::uint64_t lanes) noexcept {
    return std::endian::native == std::endian::little ? lanes >> 56 : lanes << 56;
}

// Whether chunk w holds only ASCII and two-byte sequences of the classifier (lead 0xC2..0xDF, then
// 0x80..0xBF), given `pending`: the first lane set when the byte before the chunk was a lead whose
// continuation is the chunk's first byte. On success `pending` is set for the next chunk.
[[nodiscard]] constexpr bool IsSimpleChunk(std::uint64_t w, std::uint64_t& pending) noexcept {
    const std::uint64_t leads = TwoByteLeadLanes(w);
    if ((LongLeadLanes(w) | (leads & No1ELanes(w))) != 0) return false;
    if ((ToNextLane(leads) | pending) != ContinuationLanes(w)) return false;
    pending = LastLaneToFirst(leads);
    return true;
}

}  // namespace utf8::detail
