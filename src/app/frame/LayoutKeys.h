// The Latin key under a Cyrillic letter of the Russian keyboard layout.
#pragma once

#include "Shortcut.h"

namespace tovu {

// The letter key that types c in the standard Russian layout (ЙЦУКЕН over QWERTY), either case:
// И is the B key, С the C key. TKey::None for any other character, and for letters whose key is
// no letter key (Х, Ъ, Ж, Э, Б, Ю, Ё).
[[nodiscard]] authoring::TKey CyrillicLetterKey(char32_t c) noexcept;

}  // namespace tovu
