// The program's start as its entry does it, timed to the main window's first paint.
#include "MainWindowChild.h"

#include "AppStartup.h"
#include "FirstPaint.h"
#include "MainForm.h"

namespace tovubench {

int RunMainWindowChild(int argc, char* argv[])
{
    return tovu::RunProgram(argc, argv, [](tovu::TMainForm& form) { ReportFirstPaint(form); });
}

} // namespace tovubench
