// Loads the browser engine module the first time a web view is wanted.
#pragma once

class QWidget;

namespace tovu {

class TWebView;

// A web view inside parent, from the engine module beside the program (or where the build put
// it); nullptr, with a warning on the log, when the module cannot be loaded.
[[nodiscard]] TWebView* CreateWebView(QWidget* parent);

} // namespace tovu
