// A set of single-byte characters as a 256-entry table: one load per membership test.
#pragma once

#include <array>
#include <string_view>

namespace zt {

class TCharSet {
public:
    constexpr TCharSet() = default;
    constexpr explicit TCharSet(std::string_view chars) {
        for (const char c : chars) Include(c);
    }

    constexpr void Include(char c) noexcept { in_[static_cast<unsigned char>(c)] = true; }
    constexpr void Exclude(char c) noexcept { in_[static_cast<unsigned char>(c)] = false; }
    [[nodiscard]] constexpr bool Contains(char c) const noexcept { return in_[static_cast<unsigned char>(c)]; }

    friend constexpr bool operator==(const TCharSet&, const TCharSet&) = default;

private:
    std::array<bool, 256> in_{};
};

}  // namespace zt
