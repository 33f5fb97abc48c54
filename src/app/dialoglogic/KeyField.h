// The key editor's key field: what typing puts into it, what is left of it when the focus leaves,
// and the shortcut text the field and the Shift and Alt boxes make.
#pragma once

#include <string>
#include <string_view>

#include "ztKeys.h"

namespace tovu {

inline constexpr std::string_view kKeyFieldExitMsg = "Надо ввести один символ, соответствующий клавише.";

// A typed character (UTF-8) as it enters the field: a Latin small letter becomes the capital, a
// Cyrillic letter the capital Latin letter of its key in the Russian layout (й, Й: Q), anything
// else stays. Pasted text does not come through here.
[[nodiscard]] std::string TypedKeyText(std::string_view typed);

// What a key pressed in the field enters when no typing gives it: a punctuation key (the minus key
// among them) or a key of the keypad enters the character of its virtual-key code (the semicolon
// key "є", the minus key "Ѕ", keypad 1 "a"),
// the character a macro on that key is written with, whatever the layout types there. Empty for
// every other key, whose typed character goes in as TypedKeyText says.
[[nodiscard]] std::string PressedKeyText(zt::TKey key);

// The field once the focus has left it: trimmed of spaces and control characters, then only its
// first character; Empty when nothing was left, and the user is told.
struct TKeyFieldExit {
    std::string Text;
    bool Empty = false;
};
[[nodiscard]] TKeyFieldExit KeyFieldExit(std::string_view field);

// "Ctrl+", then "Shift+" and "Alt+" when checked, then the first character of the trimmed field;
// "???" when the field holds nothing but blanks.
[[nodiscard]] std::string KeyShortcutText(bool shift, bool alt, std::string_view field);

// What a row's shortcut text sets in the key editor: Shift and Alt when the text names them, the
// key its last character; "???" leaves both boxes clear and the key empty.
struct TKeyCaption {
    bool Shift = false;
    bool Alt = false;
    std::string Key;
    friend bool operator==(const TKeyCaption&, const TKeyCaption&) = default;
};
[[nodiscard]] TKeyCaption ParseKeyCaption(std::string_view caption);

}  // namespace tovu
