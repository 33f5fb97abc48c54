// Text crossing the editor's edge: what a document holds of UTF-8 text that comes from outside it
// (typed, pasted, put in by a macro, a template or an authoring command), and the UTF-8 of what
// leaves it (the clipboard, a selection handed to a command).
#pragma once

#include <string>
#include <string_view>

#include "Replacement.h"

namespace utf8 {

struct TDocumentCodec {
    // The document holds UTF-8; otherwise Windows-1251.
    bool Utf8 = false;
    // What a character the code page lacks becomes in a Windows-1251 document.
    Replacement Mode = Replacement::QuestionMark;

    // A UTF-8 document takes the text as it is, every bad byte made U+FFFD, so that it never holds
    // what is not UTF-8 unless its file did; a Windows-1251 document gets the code page's
    // characters and the replacement of the others.
    [[nodiscard]] std::string FromUtf8(std::string_view text) const;
    // The document's text as UTF-8: a bad byte of a UTF-8 document is U+FFFD there (its file keeps
    // the byte), a Windows-1251 document's text is converted.
    [[nodiscard]] std::string ToUtf8(std::string_view text) const;
};

}  // namespace utf8
