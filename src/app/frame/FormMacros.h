// The hot-key macros of the main window's key handler.
#pragma once

#include "Replacement.h"
#include "Shortcut.h"

#include <string>
#include <vector>

namespace zt {
class TztCustomMemo;
}

namespace tovu {

// Inserts, in list order, every macro of list (entries "shortcut|text", UTF-8) whose shortcut is
// the shortcut text of key exactly, each expanded with the selection of its moment. Without
// Ctrl nothing is a macro. A character of a macro text that the code page lacks becomes mode's
// replacement, as typed text does. Answers the number of macros inserted.
int RunMacros(const std::vector<std::string>& list, authoring::TShortcut key, zt::TztCustomMemo& editor,
              utf8::Replacement mode);

}  // namespace tovu
