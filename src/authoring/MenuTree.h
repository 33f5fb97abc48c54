// Finding items of a menu table by name, by parent and by the menu they belong to.
#pragma once

#include "MenuTable.h"

#include <span>
#include <string_view>
#include <vector>

namespace authoring {

// nullptr when no item has that name (exact case).
[[nodiscard]] const TMenuItem* FindMenuItem(std::string_view name,
                                            std::span<const TMenuItem> items = MenuItems()) noexcept;

// The items directly under `parent` (a submenu's name or one of the three menus), in order.
[[nodiscard]] std::vector<const TMenuItem*> MenuChildren(std::string_view parent,
                                                         std::span<const TMenuItem> items = MenuItems());

// The menu at the top of the item's parent chain: kMainMenu, kEditorMenu or kTabMenu. Empty when
// the chain does not end in a name that is no item (a loop in a malformed table).
[[nodiscard]] std::string_view RootMenuOf(const TMenuItem& item,
                                          std::span<const TMenuItem> items = MenuItems()) noexcept;

}  // namespace authoring
