// Which menu item a key press reaches, and whether the key goes on to the window and the editor.
#include "ShortcutDispatch.h"

#include "MenuTree.h"

#include <cstddef>
#include <string_view>

namespace authoring {

using zt::TShortcut;

namespace {

[[nodiscard]] const TMenuItem* FindCarrier(TShortcut key, std::string_view menu,
                                           std::span<const TMenuItem> items) noexcept {
    // The table is kept depth first, so the first match of a forward scan is the search's answer.
    for (const TMenuItem& item : items) {
        if (item.Shortcut == key && RootMenuOf(item, items) == menu) return &item;
    }
    return nullptr;
}

[[nodiscard]] bool EnabledWithParents(const TMenuItem& item, const TMenuItemStates& states,
                                      std::span<const TMenuItem> items) {
    const TMenuItem* current = &item;
    // A chain longer than the table has a loop in it; such an item never runs.
    for (std::size_t steps = 0; steps <= items.size(); ++steps) {
        if (!states.IsEnabled(*current)) return false;
        current = FindMenuItem(current->Parent, items);
        if (current == nullptr) return true;
    }
    return false;
}

}  // namespace

TShortcutMatch DispatchShortcut(TShortcut key, bool editorHasFocus, const TMenuItemStates& states,
                                std::span<const TMenuItem> items) {
    TShortcutMatch match;
    if (key.IsEmpty()) return match;
    if (editorHasFocus) match.Carrier = FindCarrier(key, kEditorMenu, items);
    if (match.Carrier == nullptr) match.Carrier = FindCarrier(key, kMainMenu, items);
    if (match.Carrier != nullptr && EnabledWithParents(*match.Carrier, states, items)) match.Fired = match.Carrier;
    return match;
}

}  // namespace authoring
