// Lower-casing of Windows-1251 text, for case-insensitive search and the scanner.
#include "Cp1251Case.h"

namespace utf8 {

std::string Cp1251ToLower(std::string_view text) {
    std::string out(text);
    Cp1251ToLowerInPlace(out);
    return out;
}

void Cp1251ToLowerInPlace(std::string& text) noexcept {
    for (char& c : text) c = Cp1251ToLower(c);
}

}  // namespace utf8
