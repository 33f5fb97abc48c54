// Loads the browser engine module the first time a web view, or its version, is wanted.
#pragma once

#include <string>

class QWidget;

namespace tovu {

class TWebView;

// A web view inside parent, from the engine module beside the program, else where the program's
// installation put it, else where the build put it; nullptr, with a warning on the log, when the
// module cannot be loaded.
[[nodiscard]] TWebView* CreateWebView(QWidget* parent);

// The browser engine and its version as its module names them ("Chromium 102.0.5005.177 (Qt
// WebEngine 6.4.2)"), loading the module if it was not yet; empty when it cannot be loaded.
[[nodiscard]] std::string WebEngineVersion();

// Makes the context that every OpenGL context shares with, which the engine needs: linked to the
// program, the engine would make it as the application object starts, which is what loading it
// late avoids. Run before the module is first loaded; nothing happens when there is one already.
void EnsureGlobalShareContext();

}  // namespace tovu
