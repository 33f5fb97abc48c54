// The classes of characters markup and style sheets are cut by: ASCII alone, so that any byte of
// another character (UTF-8 or Windows-1251) is none of them.
#pragma once

namespace authoring {

// White space as HTML and CSS take it: blank, tab, line feed, carriage return, form feed.
[[nodiscard]] constexpr bool IsMarkupSpace(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

[[nodiscard]] constexpr bool IsAsciiLetter(char c) noexcept { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// What a tag's, an attribute's or a property's name is made of.
[[nodiscard]] constexpr bool IsNameChar(char c) noexcept {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace authoring
