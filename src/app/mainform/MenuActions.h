// The Qt menus built from the menu table: one action per item, named after it, handler kept on it.
#pragma once

#include "MenuItem.h"

#include <QString>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
    // Sees every action once, when it is made, to set its state and connect it.
    using TCreated = std::function<void(QAction& action, const authoring::TMenuItem& item)>;

    // Makes the menu bar's own entries at once. A menu's items are made when it first opens, when
    // any item is looked up, or by FillAll: some three hundred actions and sixty menus would
    // otherwise delay the window's first paint.
    void Build(QMenuBar& mainMenu, QMenu& editorMenu, QMenu& tabMenu, TCreated created);
    // Makes every item not made yet.
    void FillAll() const;

    // The action of an item (a submenu's is its menu action); nullptr when no item has the name.
    [[nodiscard]] QAction* Action(std::string_view name) const;
    // The action if it was made already; never makes one.
    [[nodiscard]] QAction* MadeAction(std::string_view name) const;
    // nullptr unless the name is a submenu's.
    [[nodiscard]] QMenu* Submenu(std::string_view name) const;
    // The table entry of an action built here; nullptr for any other object.
    [[nodiscard]] const authoring::TMenuItem* ItemOf(const QObject* action) const;

private:
    struct TPending {
        std::string_view Parent;
        QWidget* Target;
    };

    void AddChildren(std::string_view parent, QWidget& target, bool deep) const;
    void Defer(std::string_view parent, QMenu& menu) const;
    void Fill(std::string_view parent) const;

    TCreated created_;
    // Made on demand behind const lookups: the menus look the same before and after.
    mutable std::vector<TPending> pending_;
    mutable std::map<std::string, QAction*, std::less<>> actions_;
    mutable std::map<std::string, QMenu*, std::less<>> submenus_;
    mutable std::map<const QObject*, const authoring::TMenuItem*> items_;
};

}  // namespace tovu
