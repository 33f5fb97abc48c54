// What the program prepares before and right after the application object exists.
#pragma once

#include <functional>

class QApplication;

namespace tovu {

class TMainForm;

// Before the application object: the browser engine refuses to start as root with its sandbox
// on, so the sandbox is turned off for that case only.
void PrepareBrowserEngine();

// After it: Qt's own dialogs and texts in Russian, from the translations the system installs.
void LoadRussianTranslations(QApplication& app);

// The whole run: the application, the translations, the main window shown maximized, the event
// loop. beforeShow, if given, sees the window just before it is shown.
int RunProgram(int argc, char* argv[], const std::function<void(TMainForm&)>& beforeShow = {});

} // namespace tovu
