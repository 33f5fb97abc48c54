// The rows the CSS property table is made of: the properties, the meanings and keywords of the
// common ones, and the named colours.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace authoring {

enum TCssFlags : std::uint8_t {
    kNoCssFlags = 0,
    kLength = 1,  // a number other than 0 needs its unit
    kColour = 2,  // the value is nothing but colours
};

struct TCssPropertyRow {
    std::string_view Name;
    TCssFlags Flags = kNoCssFlags;
};

struct TCssHelpRow {
    std::string_view Name;
    // The Russian meaning where the CSS menus give none; empty where they do.
    std::string_view Caption;
    // Keywords the completion offers after the menus' values, separated by blanks.
    std::string_view Keywords;
};

// Sorted by name.
[[nodiscard]] std::span<const TCssPropertyRow> CssPropertyRows() noexcept;
[[nodiscard]] std::span<const TCssHelpRow> CssHelpRows() noexcept;
// The named colours of CSS, sorted.
[[nodiscard]] std::span<const std::string_view> CssColourNames() noexcept;

}  // namespace authoring
