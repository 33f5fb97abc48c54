// Offering the program on HTML files: the desktop entry for the running program.
#pragma once

#include "DesktopEntry.h"

namespace tovu {

// Writes the desktop entry that runs this program's file on a chosen HTML file into the user's
// applications folder ($XDG_DATA_HOME/applications), unless one is there already or the
// program's installation brings its own (a program run from its build folder writes it).
settings::TDesktopEntryResult RegisterShellVerb();

}  // namespace tovu
