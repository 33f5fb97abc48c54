// The check of a page a learner wrote: the hints that say in Russian what is wrong in it.
#pragma once

#include "PageHint.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace authoring {

enum class TPageKind : std::uint8_t { Html, StyleSheet };

// What a file's name makes it: ".css" (in any letter case) a style sheet, anything else a page.
[[nodiscard]] TPageKind PageKindOf(std::string_view fileName) noexcept;

// Every hint for text (lines broken by "\n" alone), in the order of their places. isUtf8 tells
// how the text is encoded, and so what its columns count: user-perceived characters of UTF-8,
// bytes of Windows-1251.
[[nodiscard]] std::vector<TPageHint> CheckPage(std::string_view text, bool isUtf8, TPageKind kind);

}  // namespace authoring
