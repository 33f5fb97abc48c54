// The Latin key under a Cyrillic letter of the Russian keyboard layout.
#include "LayoutKeys.h"

#include <string_view>

namespace tovu {

authoring::TKey CyrillicLetterKey(char32_t c) noexcept {
    // Indexed by capital letter from А (U+0410) to Я (U+042F); blank where the key is no letter.
    constexpr std::string_view kLatin = "F,DULT;PBQRKVYJGHCNEA[WXIO]SM'.Z";
    static_assert(kLatin.size() == 0x30 - 0x10);
    if (c >= 0x0430 && c <= 0x044F) c -= 0x20;
    if (c < 0x0410 || c > 0x042F) return authoring::TKey::None;
    return authoring::LetterKey(kLatin[c - 0x0410]);
}

}  // namespace tovu
