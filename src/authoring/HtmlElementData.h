// The rows the element table is made of: every element of HTML the program knows, with its own
// attributes, and the obsolete attributes with what replaces them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace authoring {

enum TElementFlags : std::uint8_t {
    kNoElementFlags = 0,
    kVoid = 1,      // no end tag: <br>, <img>
    kPhrasing = 2,  // may stand inside a paragraph's text: <b>, <a>, <img>
};

[[nodiscard]] constexpr TElementFlags operator|(TElementFlags a, TElementFlags b) noexcept {
    return static_cast<TElementFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

struct TElementRow {
    std::string_view Name;
    // The Russian meaning, for the elements the menus do not give one; empty where they do.
    std::string_view Caption;
    TElementFlags Flags = kNoElementFlags;
    // For an obsolete element, what to write instead (the end of its hint); empty otherwise.
    std::string_view Instead;
    // The element's own current attributes, separated by blanks.
    std::string_view Attributes;
};

struct TObsoleteAttributeRow {
    std::string_view Name;
    // The elements it is obsolete on, separated by blanks.
    std::string_view Elements;
    // What to write instead: the end of the hint «Атрибут … устарел: …».
    std::string_view Instead;
};

struct TAttributeCaptionRow {
    std::string_view Name;
    std::string_view Caption;
};

// In no particular order; the table sorts them.
[[nodiscard]] std::span<const TElementRow> ElementRows() noexcept;
// In the order a lookup tries them: a row for particular elements before a wider one.
[[nodiscard]] std::span<const TObsoleteAttributeRow> ObsoleteAttributeRows() noexcept;
// The attributes every element has; "data-*", "aria-*" and event handlers aside.
[[nodiscard]] std::span<const std::string_view> GlobalAttributeNames() noexcept;
// The event handler attributes ("onclick").
[[nodiscard]] std::span<const std::string_view> EventHandlerNames() noexcept;
// The meanings of attributes the menus do not describe.
[[nodiscard]] std::span<const TAttributeCaptionRow> AttributeCaptionRows() noexcept;

}  // namespace authoring
