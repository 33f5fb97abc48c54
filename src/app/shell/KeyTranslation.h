// A toolkit key event as the menus name keys: a key and Shift, Ctrl, Alt.
#pragma once

#include "Shortcut.h"

class QKeyEvent;

namespace tovu {

// The key is matched by its code, so the shortcuts act whichever layout is active: a Cyrillic
// letter stands for the Latin letter key it shares (Ctrl+И is Ctrl+B). Qt already reports the
// Latin key for Ctrl combinations when a Latin layout is installed beside the Russian one; Alt
// combinations and a Russian-only set-up report the Cyrillic letter. The keypad's digits and
// operators are other keys than the main keyboard's; keypad Enter is Enter. A key of the digit row
// is its digit, the key beside it the minus key, and each punctuation key the key of its place
// (named as the US layout names it), whatever they type with Shift or in another layout. A
// modifier pressed alone gives the empty shortcut.
[[nodiscard]] authoring::TShortcut ShortcutOfKeyEvent(const QKeyEvent& event) noexcept;

// The same from the parts of an event.
[[nodiscard]] authoring::TShortcut ShortcutOfKey(int qtKey, unsigned qtModifiers, unsigned nativeVirtualKey,
                                                 unsigned nativeScanCode = 0) noexcept;

}  // namespace tovu
