// Which menu item a key press reaches, and whether the key goes on to the window and the editor.
#pragma once

#include "MenuItemStates.h"
#include "MenuTable.h"
#include "ztKeys.h"

#include <span>

namespace authoring {

struct TShortcutMatch {
    // The first item in search order whose shortcut equals the key; nullptr when no item carries it.
    const TMenuItem* Carrier = nullptr;
    // The carrier when it and every submenu above it are enabled: the item whose handler runs.
    // A disabled carrier swallows the key and runs nothing.
    const TMenuItem* Fired = nullptr;

    // A consumed key reaches neither the window's key handler nor the editor.
    [[nodiscard]] bool Consumed() const noexcept { return Carrier != nullptr; }
};

// The editor's context menu is searched first while the editor has the focus, then the main menu;
// each depth first in table order. Visibility is not looked at, so hidden items answer too. The tab
// menu belongs to no control: its shortcuts are labels and never match. `items` must be in the
// order MenuItems() keeps (each submenu followed by its items).
[[nodiscard]] TShortcutMatch DispatchShortcut(zt::TShortcut key, bool editorHasFocus, const TMenuItemStates& states,
                                              std::span<const TMenuItem> items = MenuItems());

}  // namespace authoring
