// The program's start as its entry does it, timed to the main window's first paint.
#include "MainWindowChild.h"

#include "AppStartup.h"
#include "FirstPaint.h"
#include "MainForm.h"

#include <vector>

namespace tovubench {

int RunMainWindowChild(int, char* argv[])
{
    // The flag that chose this child is no file to open: the program sees only its own name.
    std::vector<char*> programArgv = {argv[0], nullptr};
    int programArgc = 1;
    return tovu::RunProgram(programArgc, programArgv.data(), [](tovu::TMainForm& form) { ReportFirstPaint(form); });
}

} // namespace tovubench
