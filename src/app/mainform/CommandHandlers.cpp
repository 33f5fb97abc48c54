// The window's command handlers by name, so that menu items and buttons reach them by the name
// the menu table gives.
#include "CommandHandlers.h"

namespace tovu {

void TCommandHandlers::Connect(std::string_view name, THandler handler) {
    if (!handler) {
        if (const auto it = handlers_.find(name); it != handlers_.end()) handlers_.erase(it);
        return;
    }
    handlers_.insert_or_assign(std::string(name), std::move(handler));
}

bool TCommandHandlers::IsConnected(std::string_view name) const { return handlers_.find(name) != handlers_.end(); }

bool TCommandHandlers::Run(std::string_view name, QObject* sender) const {
    const auto it = handlers_.find(name);
    if (it == handlers_.end()) return false;
    // A copy: the handler may connect or disconnect names while it runs.
    const THandler handler = it->second;
    handler(sender);
    return true;
}

}  // namespace tovu
