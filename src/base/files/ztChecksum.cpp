// A 64-bit checksum of bytes on disk.
#include "ztChecksum.h"

#include <cstring>

namespace zt {

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;

// r must stay between 1 and 63: a shift of a 64-bit value by 64 is undefined.
constexpr std::uint64_t rotl(std::uint64_t x, int r) noexcept { return (x << r) | (x >> (64 - r)); }

std::uint64_t round(std::uint64_t h, std::uint64_t word) noexcept {
    h ^= rotl(word * kPrime2, 31) * kPrime1;
    return rotl(h, 27) * kPrime1 + kPrime3;
}

}  // namespace

std::uint64_t Checksum64(std::string_view bytes) noexcept {
    // The length goes into the start value, so inputs that differ only in trailing zero bytes
    // start from different states.
    std::uint64_t h = kPrime3 ^ (static_cast<std::uint64_t>(bytes.size()) * kPrime1);
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        // Copied, not read through a cast pointer, because the bytes need not be aligned.
        std::memcpy(&word, bytes.data() + i, 8);
        h = round(h, word);
    }
    // The last 0 to 7 bytes, padded with zeros: of 13 bytes the loop takes 8, and the tail holds 5
    // and is xored with 5.
    std::uint64_t tail = 0;
    if (i < bytes.size()) std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    h = round(h, tail ^ (bytes.size() - i));
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

}  // namespace zt
