// The colour command's names: the CSS colour names it writes instead of a code, and the code itself.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace authoring {

struct TColorName {
    std::string_view Name{};
    // Red, green and blue as six upper-case hexadecimal digits.
    std::string_view Hex{};
};

// The 45 names in their order, which decides between two names of one colour ("aqua" before
// "cyan", "fuchsia" before "magenta").
[[nodiscard]] std::span<const TColorName> ColorNames() noexcept;

// "#" and red, green and blue as two upper-case hexadecimal digits each: "#FF0000".
[[nodiscard]] std::string ColorCode(unsigned char red, unsigned char green, unsigned char blue);

// What the colour command inserts: the first name of ColorNames with the colour's value, or its
// ColorCode when no name has it.
[[nodiscard]] std::string ColorText(unsigned char red, unsigned char green, unsigned char blue);

}  // namespace authoring
