// The automaton that walks UTF-8 byte by byte with the classifier's byte ranges, without branches.
//
// A shift-based DFA: a state is a bit offset (0, 6, ..., 42) and the row of a byte holds, at each
// state's offset, the offset of the state that byte leads to. One step is one table load and one
// shift, with no branch to mispredict whatever the mix of sequences. ClassifyUtf8 runs it over
// the chunks that the bit tricks of Utf8Chunk.h cannot vouch for. Internal to the utf8 library.
#pragma once

#include <array>
#include <cstdint>

namespace utf8::detail {

// States, as bit offsets into a row.
inline constexpr unsigned kError = 0;     // the walk stopped; sticky (bits 0..5 of every row are 0)
inline constexpr unsigned kAccept = 6;    // between sequences
inline constexpr unsigned kNeed1 = 12;    // one more byte 0x80..0xBF
inline constexpr unsigned kNeed2 = 18;    // two more
inline constexpr unsigned kNeed3 = 24;    // three more
inline constexpr unsigned kAfterE0 = 30;  // next 0xA0..0xBF, then one more
inline constexpr unsigned kAfterF0 = 36;  // next 0x90..0xBF, then two more
inline constexpr unsigned kAfterF4 = 42;  // next 0x80..0x8F, then two more

constexpr std::array<std::uint64_t, 256> MakeUtf8Rows() {
    std::array<std::uint64_t, 256> rows{};
    auto set = [&](int lo, int hi, unsigned from, unsigned to) {
        for (int b = lo; b <= hi; ++b) rows[b] |= std::uint64_t{to} << from;
    };
    // Between sequences: the classifier's lead bytes. 0x80..0xC1 and 0xF5..0xFF lead to kError (0).
    set(0x00, 0x7F, kAccept, kAccept);
    set(0xC2, 0xDF, kAccept, kNeed1);
    set(0xE0, 0xE0, kAccept, kAfterE0);
    set(0xE1, 0xEF, kAccept, kNeed2);  // 0xED included: encoded surrogates are accepted
    set(0xF0, 0xF0, kAccept, kAfterF0);
    set(0xF1, 0xF3, kAccept, kNeed3);
    set(0xF4, 0xF4, kAccept, kAfterF4);
    // Following bytes.
    set(0x80, 0xBF, kNeed1, kAccept);
    set(0x80, 0xBF, kNeed2, kNeed1);
    set(0x80, 0xBF, kNeed3, kNeed2);
    set(0xA0, 0xBF, kAfterE0, kNeed1);
    set(0x90, 0xBF, kAfterF0, kNeed2);
    set(0x80, 0x8F, kAfterF4, kNeed2);
    return rows;
}

inline constexpr std::array<std::uint64_t, 256> kUtf8Rows = MakeUtf8Rows();

// The state after `byte` in `state`. Only the low six bits of a state count; the others are
// left over from the row and ignored, which spares a mask on the hot path.
[[nodiscard]] constexpr std::uint64_t Utf8Step(std::uint64_t state, unsigned char byte) noexcept {
    return kUtf8Rows[byte] >> (state & 63);
}

[[nodiscard]] constexpr unsigned Utf8StateOf(std::uint64_t state) noexcept { return static_cast<unsigned>(state & 63); }

}  // namespace utf8::detail
