// The window's command handlers by name, so that menu items and buttons reach them by the name
// the menu table gives.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

class QObject;

namespace tovu {

class TCommandHandlers {
public:
    // The sender is the menu item's or button's action, or the control that raised the event.
    using THandler = std::function<void(QObject* sender)>;

    // Replaces whatever the name had; an empty handler disconnects it.
    void Connect(std::string_view name, THandler handler);
    [[nodiscard]] bool IsConnected(std::string_view name) const;
    // false when nothing is connected under that name.
    bool Run(std::string_view name, QObject* sender) const;

private:
    std::map<std::string, THandler, std::less<>> handlers_;
};

}  // namespace tovu
