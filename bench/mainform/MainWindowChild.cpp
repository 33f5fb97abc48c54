// The program's start as its entry does it, timed to the main window's first paint.
#include "MainWindowChild.h"

#include "AppStartup.h"
#include "FirstPaint.h"
#include "MainForm.h"

namespace tovubench {

int RunMainWindowChild(int, char* argv[]) {
    // The driver's flag is no file to open: the program starts as it does without arguments.
    int argc = 1;
    return tovu::RunProgram(argc, argv, [](tovu::TMainForm& form) { ReportFirstPaint(form); });
}

}  // namespace tovubench
