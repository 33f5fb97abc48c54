// Offering the program on HTML files: the desktop entry for the running program.
#pragma once

#include "DesktopEntry.h"

namespace tovu {

// Writes the desktop entry that runs this program's file on a chosen HTML file into the user's
// applications folder ($XDG_DATA_HOME/applications), unless one is there already.
settings::TDesktopEntryResult RegisterShellVerb();

}  // namespace tovu
