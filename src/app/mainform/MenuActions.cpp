// The Qt menus built from the menu table: one action per item, named after it, handler kept on it.
#include "MenuActions.h"

#include "MenuTree.h"
#include "ShortcutNotation.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace tovu {

using authoring::TMenuItem;
using authoring::TMenuItemKind;

QString MenuItemText(const TMenuItem& item)
{
    QString text = QString::fromStdString(authoring::MenuText(item));
    if (!item.Shortcut.IsEmpty()) {
        const QKeySequence keys = QKeySequence::fromString(
            QString::fromStdString(authoring::PortableText(item.Shortcut)), QKeySequence::PortableText);
        text += QLatin1Char('\t') + keys.toString(QKeySequence::NativeText);
    }
    return text;
}

void TMenuActions::Build(QMenuBar& mainMenu, QMenu& editorMenu, QMenu& tabMenu)
{
    AddChildren(authoring::kMainMenu, mainMenu);
    AddChildren(authoring::kEditorMenu, editorMenu);
    AddChildren(authoring::kTabMenu, tabMenu);
}

void TMenuActions::AddChildren(std::string_view parent, QWidget& target)
{
    for (const TMenuItem* item : authoring::MenuChildren(parent)) {
        QAction* action = AddItem(*item, target);
        const QString name = QString::fromUtf8(item->Name.data(), static_cast<qsizetype>(item->Name.size()));
        action->setObjectName(name);
        if (!item->Handler.empty()) {
            action->setProperty(kHandlerProperty, QString::fromUtf8(item->Handler.data(),
                                                                    static_cast<qsizetype>(item->Handler.size())));
        }
        action->setEnabled(!item->DisabledAtStart);
        action->setVisible(!item->Hidden);
        actions_.emplace(std::string(item->Name), action);
        items_.emplace(action, item);
    }
}

QAction* TMenuActions::AddItem(const TMenuItem& item, QWidget& target)
{
    QAction* action = nullptr;
    switch (item.Kind) {
    case TMenuItemKind::Submenu: {
        auto* menu = new QMenu(QString::fromStdString(authoring::MenuText(item)), &target);
        menu->setObjectName(QString::fromUtf8(item.Name.data(), static_cast<qsizetype>(item.Name.size())));
        AddChildren(item.Name, *menu);
        action = menu->menuAction();
        submenus_.emplace(std::string(item.Name), menu);
        break;
    }
    case TMenuItemKind::Separator:
        action = new QAction(&target);
        action->setSeparator(true);
        break;
    case TMenuItemKind::Command:
        action = new QAction(MenuItemText(item), &target);
        break;
    }
    target.addAction(action);
    return action;
}

QAction* TMenuActions::Action(std::string_view name) const
{
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* TMenuActions::Submenu(std::string_view name) const
{
    const auto it = submenus_.find(name);
    return it == submenus_.end() ? nullptr : it->second;
}

const TMenuItem* TMenuActions::ItemOf(const QObject* action) const
{
    const auto it = items_.find(action);
    return it == items_.end() ? nullptr : it->second;
}

} // namespace tovu
