// Which encoding a file's bytes open in: UTF-8 or the code page, and how many bytes of a UTF-8
// page are not UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

namespace utf8 {

struct TOpenEncoding {
    bool Utf8 = false;
    // Bytes of a UTF-8 page outside any well-formed sequence, kept as they are.
    std::size_t BadBytes = 0;
};

// Well-formed UTF-8 with a multi-byte character opens as UTF-8; so does plain ASCII in a page that
// declares UTF-8 (letters typed into it later are then written as it declares), and a page that
// declares UTF-8 and is UTF-8 but for a few bad bytes (a stray code-page byte pasted in): at most
// one for every eight well-formed multi-byte characters. Anything else opens in the code page,
// a code-page page with a wrong declaration among it (its letters are bad bytes nearly all).
[[nodiscard]] TOpenEncoding EncodingToOpen(std::string_view bytes);

}  // namespace utf8
