// The window's own keys: the function keys of its key handler and the keys a web page keeps.
#pragma once

#include "HandlerNames.h"
#include "ztKeys.h"

#include <optional>

namespace tovu {

// The handler the window's key handler runs for a function key, whatever other modifiers are
// held (Ctrl+F2 saves too); none for any other key. Alt+F3 closes, F3 otherwise opens.
[[nodiscard]] std::optional<authoring::THandlerName> FunctionKeyHandler(zt::TShortcut key) noexcept;

// Keys that act inside a web page (copy, select all, form fields, links, scrolling): while the
// browser has the focus they go to the page, not to the menus or the window's key handler.
[[nodiscard]] bool IsPageKey(zt::TShortcut key) noexcept;

}  // namespace tovu
