// The Qt menus built from the menu table: one action per item, named after it, handler kept on it.
#include "MenuActions.h"

#include "MenuTree.h"
#include "QtText.h"
#include "ShortcutNotation.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace tovu {

using authoring::TMenuItem;
using authoring::TMenuItemKind;

// Turns the rows of the menu table into Qt actions and menus, mostly on demand. Build makes the
// menu bar's own entries and queues the menus below them; a queued menu is filled by its first
// aboutToShow or by a lookup that runs FillAll, whichever comes first. Filling records the new
// actions in the maps that the lookups read and reports them to the callback, so lookups find
// nothing until Build has run.
QString MenuItemText(const TMenuItem& item) {
    QString text = QString::fromStdString(authoring::MenuText(item));
    if (!item.Shortcut.IsEmpty()) {
        const QKeySequence keys = QKeySequence::fromString(
            QString::fromStdString(authoring::PortableText(item.Shortcut)), QKeySequence::PortableText);
        text += QLatin1Char('\t') + keys.toString(QKeySequence::NativeText);
    }
    return text;
}

void TMenuActions::Build(QMenuBar& mainMenu, QMenu& editorMenu, QMenu& tabMenu, TCreated created) {
    // Stored before any child is made: AddChildren calls it for the entries made just below, and
    // again later whenever a queued menu is filled.
    created_ = std::move(created);
    AddChildren(authoring::kMainMenu, mainMenu, false);
    Defer(authoring::kEditorMenu, editorMenu);
    Defer(authoring::kTabMenu, tabMenu);
}

void TMenuActions::Defer(std::string_view parent, QMenu& menu) const {
    pending_.push_back({parent, &menu});
    // Filled just before it shows for the first time, so that it opens with its items.
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [this, parent] { Fill(parent); });
}

void TMenuActions::Fill(std::string_view parent) const {
    const auto it =
        std::find_if(pending_.begin(), pending_.end(), [parent](const TPending& p) { return p.Parent == parent; });
    if (it == pending_.end()) return;
    QWidget* target = it->Target;
    // The entry leaves the queue before the items are made. The signal stays connected, so a later
    // aboutToShow, or one after FillAll, finds no entry and adds nothing twice.
    pending_.erase(it);
    AddChildren(parent, *target, true);
}

// Ends because Fill erases the entry it is given and fills deep, which queues nothing new.
void TMenuActions::FillAll() const {
    while (!pending_.empty()) Fill(pending_.front().Parent);
}

void TMenuActions::AddChildren(std::string_view parent, QWidget& target, bool deep) const {
    for (const TMenuItem* item : authoring::MenuChildren(parent)) {
        QAction* action = nullptr;
        switch (item->Kind) {
            case TMenuItemKind::Submenu: {
                auto* menu = new QMenu(QString::fromStdString(authoring::MenuText(*item)), &target);
                menu->setObjectName(ToQString(item->Name));
                submenus_.emplace(std::string(item->Name), menu);
                // A deep fill makes the whole subtree at once; otherwise the submenu is queued.
                // Build passes false, so a menu of the bar waits, and opening it makes its nested
                // submenus too.
                if (deep)
                    AddChildren(item->Name, *menu, true);
                else
                    Defer(item->Name, *menu);
                action = menu->menuAction();
                break;
            }
            case TMenuItemKind::Separator:
                action = new QAction(&target);
                action->setSeparator(true);
                break;
            case TMenuItemKind::Command: action = new QAction(MenuItemText(*item), &target); break;
        }
        action->setObjectName(ToQString(item->Name));
        if (!item->Handler.empty()) action->setProperty(kHandlerProperty, ToQString(item->Handler));
        target.addAction(action);
        // A repeated name keeps its first action in this map, while the later one is still shown
        // and still found through items_.
        actions_.emplace(std::string(item->Name), action);
        items_.emplace(action, item);
        // Called last, so that ItemOf already knows the action inside the callback.
        if (created_) created_(*action, *item);
    }
}

QAction* TMenuActions::Action(std::string_view name) const {
    // A name the table lacks (a tool button's) needs no menu made to be answered.
    if (authoring::FindMenuItem(name) == nullptr) return nullptr;
    FillAll();
    return MadeAction(name);
}

QAction* TMenuActions::MadeAction(std::string_view name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* TMenuActions::Submenu(std::string_view name) const {
    // A nested submenu is missing from the map until the menu above it is filled, so everything
    // pending is made first.
    FillAll();
    const auto it = submenus_.find(name);
    return it == submenus_.end() ? nullptr : it->second;
}

const TMenuItem* TMenuActions::ItemOf(const QObject* action) const {
    const auto it = items_.find(action);
    return it == items_.end() ? nullptr : it->second;
}

}  // namespace tovu
