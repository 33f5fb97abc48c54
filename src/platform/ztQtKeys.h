// Qt's keys, modifiers and buttons as the editor control knows them: key codes of the Windows
// virtual-key set, shift states, and the control characters that keys type.
#pragma once

#include <Qt>
#include <optional>

#include "ztInputTypes.h"

namespace zt::qt {

// The named key of a Qt key (a Cyrillic letter as the Latin letter key it shares); None for a key
// without one.
[[nodiscard]] TVKey VirtualKey(int qtKey) noexcept;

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
