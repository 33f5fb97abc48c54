// The program's start as its entry does it, timed to the main window's first paint.
#pragma once

namespace tovubench {

// Runs in a process of its own; prints the paint time (see FirstPaint.h) and returns.
int RunMainWindowChild(int argc, char* argv[]);

}  // namespace tovubench
