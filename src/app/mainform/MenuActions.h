// The Qt menus built from the menu table: one action per item, named after it, handler kept on it.
#pragma once

#include "MenuItem.h"

#include <QString>

#include <map>
#include <string>
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;

namespace tovu {

// The dynamic property that holds an item's or button's handler name.
inline constexpr char kHandlerProperty[] = "handler";

// What a menu item shows: its caption in access-key notation, then, after a tab, its shortcut in
// the platform's notation (the menu draws it in the shortcut column). Qt is not told the
// shortcut itself: the window's own dispatch answers the keys.
[[nodiscard]] QString MenuItemText(const authoring::TMenuItem& item);

class TMenuActions {
public:
    // Fills the menu bar with the main menu and the two context menus with theirs.
    void Build(QMenuBar& mainMenu, QMenu& editorMenu, QMenu& tabMenu);

    // The action of an item (a submenu's is its menu action); nullptr when no item has the name.
    [[nodiscard]] QAction* Action(std::string_view name) const;
    // nullptr unless the name is a submenu's.
    [[nodiscard]] QMenu* Submenu(std::string_view name) const;
    // The table entry of an action built here; nullptr for any other object.
    [[nodiscard]] const authoring::TMenuItem* ItemOf(const QObject* action) const;

private:
    void AddChildren(std::string_view parent, QWidget& target);
    QAction* AddItem(const authoring::TMenuItem& item, QWidget& target);

    std::map<std::string, QAction*, std::less<>> actions_;
    std::map<std::string, QMenu*, std::less<>> submenus_;
    std::map<const QObject*, const authoring::TMenuItem*> items_;
};

} // namespace tovu
