// What the main window's parts use of its menus, its tool bar and its command handlers.
#pragma once

#include "CommandHandlers.h"

#include <functional>
#include <string>
#include <string_view>

class QAction;
class QObject;
class QPoint;
class QString;

namespace authoring {
struct TMenuItem;
}

namespace tovu {

class TWindowCommands {
public:
    using THandler = TCommandHandlers::THandler;

    // Replaces whatever the name had; an empty handler disconnects it.
    virtual void ConnectHandler(authoring::THandlerName name, THandler handler) = 0;
    // Runs what is connected under the name; false when nothing is. An error that escapes the
    // handler is shown in the error box and the program goes on; the silent abort says nothing.
    virtual bool RunHandler(authoring::THandlerName name, QObject* sender) = 0;

    // A menu item's action (a submenu's menu action) or a tool button's; nullptr for no such name.
    [[nodiscard]] virtual QAction* Item(std::string_view name) const = 0;
    // The table entry of a menu item's action; nullptr for a button or anything else.
    [[nodiscard]] virtual const authoring::TMenuItem* MenuItemOf(const QObject* sender) const = 0;
    virtual void SetVisible(std::string_view name, bool visible) = 0;
    // A menu item's caption in access-key notation, kept for an item not made yet.
    virtual void SetCaption(std::string_view name, const QString& caption) = 0;
    // The three Paste commands follow whether the clipboard holds text.
    virtual void UpdatePasteCommands() = 0;
    // The editor's context menu and the tab menu, opened at a point of the screen.
    virtual void PopUpEditorMenu(const QPoint& globalPos) = 0;
    virtual void PopUpTabMenu(const QPoint& globalPos) = 0;

    // Runs action as a handler runs: an escaping error is shown, the silent abort says nothing.
    virtual void Guarded(const std::function<void()>& action) = 0;
    // The application's general error handler.
    virtual void ShowError(const std::string& message) = 0;

protected:
    ~TWindowCommands() = default;
};

}  // namespace tovu
