// Qt's keys, modifiers and buttons in the words of the editor control, the menus and the macros:
// the one place where a toolkit key becomes a named key.
#pragma once

#include <Qt>
#include <optional>

#include "ztInputTypes.h"
#include "ztKeys.h"

class QKeyEvent;

namespace zt::qt {

// The key is matched by its code, so the shortcuts act whichever layout is active: a Cyrillic
// letter stands for the Latin letter key it shares (Ctrl+И is Ctrl+B). Qt already reports the
// Latin key for Ctrl combinations when a Latin layout is installed beside the Russian one; Alt
// combinations and a Russian-only set-up report the Cyrillic letter. The keypad's digits and
// operators are other keys than the main keyboard's; keypad Enter is Enter, and with NumLock off
// the keypad's keys are the named keys they stand for. A key of the digit row is its digit, the
// key beside it the minus key, and each punctuation key the key of its place (named as the US
// layout names it), whatever they type with Shift or in another layout. A modifier pressed alone,
// and any other key without a name, gives no key.
[[nodiscard]] TShortcut ShortcutOfKeyEvent(const QKeyEvent& event) noexcept;

// The same from the parts of an event.
[[nodiscard]] TShortcut ShortcutOfKey(int qtKey, unsigned qtModifiers, unsigned nativeVirtualKey,
                                      unsigned nativeScanCode = 0) noexcept;

[[nodiscard]] TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons = {}) noexcept;

[[nodiscard]] std::optional<TMouseButton> MouseButton(Qt::MouseButton button) noexcept;

// The control character a key types: Enter 13 (10 with Ctrl), Backspace 8 (127 with Ctrl), Tab 9,
// Escape 27, Ctrl with a letter key 1 to 26 in any layout. Nothing for other keys.
[[nodiscard]] std::optional<char> ControlCharacter(int qtKey, Qt::KeyboardModifiers modifiers) noexcept;

// Whether the text of a key event is typed: with Ctrl or Alt held a key makes a command, not a
// character. AltGr is a modifier of its own here, not Ctrl and Alt together as on Windows; with
// a Russian-only layout Ctrl+Alt+С reports the letter, which must not follow a macro's snippet.
[[nodiscard]] bool TypesText(Qt::KeyboardModifiers modifiers) noexcept;

}  // namespace zt::qt
