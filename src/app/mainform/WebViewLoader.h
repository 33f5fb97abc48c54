// Loads the browser engine module the first time a web view is wanted.
#pragma once

class QWidget;

namespace tovu {

class TWebView;

// A web view inside parent, from the engine module beside the program, else where the program's
// installation put it, else where the build put it; nullptr, with a warning on the log, when the
// module cannot be loaded.
[[nodiscard]] TWebView* CreateWebView(QWidget* parent);

// Makes the context that every OpenGL context shares with, which the engine needs: linked to the
// program, the engine would make it as the application object starts, which is what loading it
// late avoids. Run before the module is first loaded; nothing happens when there is one already.
void EnsureGlobalShareContext();

}  // namespace tovu
