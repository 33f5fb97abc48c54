// The window's command handlers by name, so that menu items and buttons reach them by the name
// the menu table gives.
#include "CommandHandlers.h"

namespace tovu {

void TCommandHandlers::Connect(authoring::THandlerName name, THandler handler) {
    if (!handler) {
        handlers_.erase(name.View());
        return;
    }
    handlers_.insert_or_assign(name.View(), std::move(handler));
}

bool TCommandHandlers::IsConnected(authoring::THandlerName name) const { return handlers_.contains(name.View()); }

bool TCommandHandlers::Run(authoring::THandlerName name, QObject* sender) const {
    const auto it = handlers_.find(name.View());
    if (it == handlers_.end()) return false;
    // A copy: the handler may connect or disconnect names while it runs.
    const THandler handler = it->second;
    handler(sender);
    return true;
}

}  // namespace tovu
