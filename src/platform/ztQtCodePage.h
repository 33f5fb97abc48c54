// Text crossing the editor's edge in the Qt layer: QString to Windows-1251 bytes with a visible
// replacement for characters the code page lacks, and back.
#pragma once

#include <QString>
#include <string>

#include "Replacement.h"

namespace zt::qt {

[[nodiscard]] std::string ToCodePage(const QString& text, utf8::Replacement mode);
[[nodiscard]] QString FromCodePage(std::string_view bytes);

// Clipboard text: line breaks as the desktop writes them (LF) on the way out; what comes in is
// taken as it is, the control normalises every kind of break.
[[nodiscard]] QString ToClipboardText(std::string_view bytes);

}  // namespace zt::qt
