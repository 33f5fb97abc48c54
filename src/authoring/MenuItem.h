// One entry of a menu: a command, a submenu or a separator, as the menu table describes it.
#pragma once

#include "ztKeys.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace authoring {

// The three menus the table fills; an item whose parent is one of them sits at the top level.
inline constexpr std::string_view kMainMenu = "MainMenu1";
inline constexpr std::string_view kEditorMenu = "PopupMenu1";
inline constexpr std::string_view kTabMenu = "TabPopupMenu";

enum class TMenuItemKind : std::uint8_t { Command, Submenu, Separator };

struct TMenuItem {
    std::string_view Name{};
    // UTF-8, exactly as shown, leading blanks included; "-" for a separator. The authoring
    // handlers cut their tag, attribute, entity or value out of it.
    std::string_view Caption{};
    zt::TShortcut Shortcut{};
    // The handler the item's click runs; empty for submenus and separators.
    std::string_view Handler{};
    // The submenu the item belongs to, or one of the three menus above.
    std::string_view Parent{};
    TMenuItemKind Kind = TMenuItemKind::Command;
    // Created invisible; a hidden item's shortcut still answers.
    bool Hidden = false;
    // Created disabled; the main window enables it when the command can run.
    bool DisabledAtStart = false;
    // Every "&" in the caption is a displayed character, not the access-key mark ("&nbsp; - ...").
    bool AmpersandIsText = false;
};

// The caption in access-key notation, where a lone "&" marks the access key and "&&" shows one
// ampersand: the caption itself, with each "&" doubled when it is ordinary text.
[[nodiscard]] std::string MenuText(const TMenuItem& item);

}  // namespace authoring
