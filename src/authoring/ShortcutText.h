// The text form of a key combination that names a hot-key macro: "Ctrl+Shift+Alt+" and one
// character, the character of the key's Windows virtual-key code.
#pragma once

#include "ztKeys.h"

#include <string>

namespace authoring {

// The key's Windows virtual-key code, which a macro's name is written in: letters and digits are
// their own capital character, F1 is 112, the minus key 189, the semicolon key 186, keypad 0 96;
// 0 for no key.
[[nodiscard]] int VirtualKeyCode(zt::TKey key) noexcept;

// The character whose code is the key's virtual-key code in the Windows code page, as UTF-8: the
// last character of the text of a macro on the key. Empty for no key.
[[nodiscard]] std::string KeyCharacter(zt::TKey key);

// "Ctrl+", then "Shift+" and "Alt+" when held, then the character whose code is the key's
// virtual-key code in the Windows code page, as UTF-8: "Ctrl+Alt+C", "Ctrl+1", F1 gives "p", the
// minus key "Ѕ", the semicolon key "є" and keypad 1 "a". Ctrl is written whether held or not; an empty key gives an
// empty text.
[[nodiscard]] std::string ShortcutText(zt::TShortcut key);

}  // namespace authoring
