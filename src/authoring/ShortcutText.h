// The text form of a key combination that names a hot-key macro: "Ctrl+Shift+Alt+" and one
// character, the character of the key's Windows virtual-key code.
#pragma once

#include "Shortcut.h"

#include <string>

namespace authoring {

// The key's Windows virtual-key code: letters and digits are their own capital character, F1 is
// 112, the minus key 189.
[[nodiscard]] zt::TVKey VirtualKey(TKey key) noexcept;

// "Ctrl+", then "Shift+" and "Alt+" when held, then the character whose code is the key's
// virtual-key code in the Windows code page, as UTF-8: "Ctrl+Alt+C", "Ctrl+1", F1 gives "p" and
// the minus key "Ѕ". Ctrl is written whether held or not; an empty key gives an empty text.
[[nodiscard]] std::string ShortcutText(TShortcut key);

}  // namespace authoring
