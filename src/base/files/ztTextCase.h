// Letter case of UTF-8 text (captions, masks): Latin, Latin-1 and Cyrillic letters.
#pragma once

#include <string>
#include <string_view>

namespace zt {

// The lower-case form. Letters outside Latin, Latin-1 and Cyrillic are left as they are, which is
// all the program's captions and file patterns need; bytes that are not UTF-8 stay unchanged.
[[nodiscard]] std::string Utf8Lower(std::string_view text);

// The upper-case form, by the same letters.
[[nodiscard]] std::string Utf8Upper(std::string_view text);

// True when a and b differ at most in the case of those letters.
[[nodiscard]] bool SameTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace zt
