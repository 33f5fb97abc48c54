// Text crossing the editor's edge in the Qt layer: QString to a document's text (UTF-8 as it is,
// or Windows-1251 bytes with a visible replacement for characters the code page lacks), and back.
#pragma once

#include <QString>
#include <string>

#include "Replacement.h"

namespace zt::qt {

[[nodiscard]] std::string ToCodePage(const QString& text, utf8::Replacement mode);
[[nodiscard]] QString FromCodePage(std::string_view bytes);
// UTF-8 with every unpaired surrogate made U+FFFD: what a UTF-8 document takes.
[[nodiscard]] std::string ToUtf8(const QString& text);

// The text a document holds (a UTF-8 one when utf8) and back; a bad byte of a UTF-8 document
// comes out as U+FFFD.
[[nodiscard]] std::string ToDocumentText(const QString& text, bool utf8, utf8::Replacement mode);
[[nodiscard]] QString FromDocumentText(std::string_view bytes, bool utf8);

// Clipboard text: line breaks as the desktop writes them (LF) on the way out; what comes in is
// taken as it is, the control normalises every kind of break.
[[nodiscard]] QString ToClipboardText(std::string_view bytes, bool utf8);

}  // namespace zt::qt
