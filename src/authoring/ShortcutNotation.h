// The text form of a shortcut: written as "Ctrl+Alt+Shift+Key", read with the modifiers in any order.
#pragma once

#include "ztKeys.h"

#include <optional>
#include <string>
#include <string_view>

namespace authoring {

// The key's own name in the portable notation ("A", "1", "F11", "-", "Space", "Return", "Del").
// Empty for TKey::None.
[[nodiscard]] std::string_view KeyName(zt::TKey key) noexcept;

// The text a menu shows for the shortcut, in the order and with the key names of the portable
// notation that QKeySequence::fromString reads: "Ctrl+Alt+S", "Ctrl+Shift+Z", "Alt+-",
// "Ctrl+Return". Empty for an empty shortcut.
[[nodiscard]] std::string PortableText(zt::TShortcut shortcut);

// Reads what PortableText writes, and also the menu-table notation: modifiers in any order
// ("Shift+Ctrl+Z"), names matched without regard to case, and the long key names "Minus",
// "Enter", "Escape", "Insert", "Delete", "PageUp", "PageDown". An empty text is the empty shortcut;
// anything unreadable (an unknown name, a repeated modifier, a modifier alone) gives nullopt.
[[nodiscard]] std::optional<zt::TShortcut> ParseShortcut(std::string_view text);

}  // namespace authoring
