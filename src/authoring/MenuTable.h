// The program's menus as data: the main menu bar, the editor's context menu and the tab menu.
#pragma once

#include "MenuItem.h"

#include <span>

namespace authoring {

// Every item of the three menus, in screen order and depth first: each submenu is followed at once
// by its own items. A forward scan is therefore the shortcut search order. The main menu comes
// first, then `PopupMenu1`, then `TabPopupMenu`; names are unique even without regard to case.
[[nodiscard]] std::span<const TMenuItem> MenuItems() noexcept;

}  // namespace authoring
