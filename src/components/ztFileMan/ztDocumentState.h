// A document's editor state while its tab is not current: text, caret, encoding, line breaks and
// undo history.
#pragma once

#include <memory>
#include <string>

#include "Utf16.h"
#include "ztFileStamp.h"
#include "ztUndoList.h"

namespace zt {

// How a document's lines are ended on disk.
enum class TLineBreak {
    CrLf,  // every new document, and every file that is not all-LF
    Lf,    // a file that had line breaks, all of them LF
};

struct DocumentState {
    // False for a new, untitled document that has never been shown: entering its tab gives an
    // empty editor and a fresh history.
    bool HasContent = false;
    // Every line followed by CR LF, in the code page the editor holds.
    std::string Text;
    int CaretCol = 0;
    int CaretLine = 0;
    bool IsUtf8 = false;
    utf8::Utf16Order Utf16 = utf8::Utf16Order::None;
    TLineBreak LineBreak = TLineBreak::CrLf;
    // The file's last line ended with a line break (TDocumentText::FinalBreak).
    bool FinalBreak = true;
    // The text is only the part of its file before a NUL byte (TDocumentText::Truncated).
    bool Truncated = false;
    // The file as it was when last read or written, to tell another program's changes.
    TFileStamp Stamp;
    // Owned here while the tab is not current, installed in the editor while it is; none means a
    // fresh history is made when the state is unpacked.
    std::unique_ptr<TztUndoList> UndoList;
};

}  // namespace zt
