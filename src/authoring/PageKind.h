// What kind of text a document holds, as its file's name tells: a page or a style sheet.
#pragma once

#include <cstdint>
#include <string_view>

namespace authoring {

enum class TPageKind : std::uint8_t { Html, StyleSheet };

// What a file's name makes it: ".css" (in any letter case) a style sheet, anything else a page.
[[nodiscard]] TPageKind PageKindOf(std::string_view fileName) noexcept;

}  // namespace authoring
