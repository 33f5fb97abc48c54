// The encoding a page declares in its <meta> tag, and whether that is UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace utf8 {

// How many bytes of a page may hold its charset declaration, by the HTML rules.
inline constexpr std::size_t kCharsetScanBytes = 1024;

// The encoding that the first <meta> tag naming one declares in the first kCharsetScanBytes of a
// page (in charset="..." or in content="text/html; charset=..."), in lower case; empty when none
// does.
[[nodiscard]] std::string DeclaredCharset(std::string_view page);

// Whether label is one of the names a browser knows UTF-8 by ("utf-8", "utf8",
// "unicode-1-1-utf-8"), or Windows-1251 by ("windows-1251", "cp1251", "x-cp1251"); label in lower
// case, as DeclaredCharset gives it.
[[nodiscard]] bool IsUtf8Label(std::string_view label) noexcept;
[[nodiscard]] bool IsCp1251Label(std::string_view label) noexcept;

// The page declares UTF-8 (DeclaredCharset names it).
[[nodiscard]] bool DeclaresUtf8(std::string_view page);

}  // namespace utf8
