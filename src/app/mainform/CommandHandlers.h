// The window's command handlers by name, so that menu items and buttons reach them by the name
// the menu table gives.
#pragma once

#include "HandlerNames.h"

#include <functional>
#include <map>
#include <string_view>

class QObject;

namespace tovu {

class TCommandHandlers {
public:
    // The sender is the menu item's or button's action, or the control that raised the event.
    using THandler = std::function<void(QObject* sender)>;

    // Replaces whatever the name had; an empty handler disconnects it.
    void Connect(authoring::THandlerName name, THandler handler);
    [[nodiscard]] bool IsConnected(authoring::THandlerName name) const;
    // false when nothing is connected under that name.
    bool Run(authoring::THandlerName name, QObject* sender) const;

private:
    // The names are kHandlerNames' own, which live as long as the program.
    std::map<std::string_view, THandler> handlers_;
};

}  // namespace tovu
