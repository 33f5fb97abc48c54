// The program's entry: the application, Qt's Russian texts and the main window, maximized.
#include "AppStartup.h"

int main(int argc, char* argv[]) { return tovu::RunProgram(argc, argv); }
