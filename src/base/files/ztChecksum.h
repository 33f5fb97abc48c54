// A 64-bit checksum that tells bytes cut short or damaged on disk from the bytes once written.
#pragma once

#include <cstdint>
#include <string_view>

namespace zt {

// Not for security: any change of the bytes, their length included, changes it with overwhelming
// likelihood. Eight bytes a step, about 2 GB/s.
[[nodiscard]] std::uint64_t Checksum64(std::string_view bytes) noexcept;

}  // namespace zt
