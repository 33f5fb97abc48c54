// What the program prepares before and right after the application object exists.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QApplication;

namespace tovu {

class TMainForm;

// Before the application object: the browser engine refuses to start as root with its sandbox
// on, so the sandbox is turned off for that case only.
void PrepareBrowserEngine();

// After it: Qt's own dialogs and texts in Russian, from the translations the system installs.
void LoadRussianTranslations(QApplication& app);

// The arguments after the program's name, as the application object left them in argv (without
// Qt's own options), byte for byte: a file name that is not UTF-8 (a Windows-1251 name from an
// unpacked archive) still names its file.
[[nodiscard]] std::vector<std::string> ProgramArguments(int argc, const char* const argv[]);

// The working folder as the system gives it, byte for byte; empty when it cannot be read.
[[nodiscard]] std::string WorkingFolder();

// The whole run: the application, the translations, the main window with its documents and
// settings (the file named on the command line opened), shown maximized, the event loop.
// beforeShow, if given, sees the window made and set up, before it is shown.
int RunProgram(int argc, char* argv[], const std::function<void(TMainForm&)>& beforeShow = {});

}  // namespace tovu
