// The hot-key macros of the main window's key handler.
#pragma once

#include "DocumentCodec.h"
#include "ztKeys.h"

#include <string>
#include <vector>

namespace zt {
class TztCustomMemo;
}

namespace tovu {

// Inserts, in list order, every macro of list (entries "shortcut|text", UTF-8) whose shortcut is
// the shortcut text of key exactly, each expanded with the selection of its moment. Without
// Ctrl nothing is a macro. The macro text goes into the document as the codec says: as it is
// into a UTF-8 document, and into a Windows-1251 one with a character the code page lacks
// replaced as typed text is. Answers the number of macros inserted.
int RunMacros(const std::vector<std::string>& list, zt::TShortcut key, zt::TztCustomMemo& editor,
              const utf8::TDocumentCodec& codec);

}  // namespace tovu
