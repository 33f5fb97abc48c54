// How a document's file is written back, and what the file was when last read or written: the
// fields a file read hands on, the current document keeps and a tab keeps while it is not current.
#pragma once

#include "Utf16.h"
#include "ztFileStamp.h"

namespace zt {

// How a document's lines are ended on disk.
enum class TLineBreak {
    CrLf,  // every new document, and every file that is not all-LF
    Lf,    // a file that had line breaks, all of them LF
};

struct TFileFormat {
    // A UTF-16 file, in the order its byte-order mark gives: it is written back in it, with its
    // mark.
    utf8::Utf16Order Utf16 = utf8::Utf16Order::None;
    TLineBreak LineBreak = TLineBreak::CrLf;
    // The file's last line ended with a line break. A file without one (as Windows Notepad writes
    // them, or an empty one) is written back without one, so that an unedited save gives its
    // bytes again. New documents end every line with one.
    bool FinalBreak = true;
    // The file went on past a NUL byte, which the editor cannot hold: the lines are only the text
    // before it, and the file must not be overwritten unasked.
    bool Truncated = false;
    // The file as it was when it was last read or written, to tell another program's changes.
    TFileStamp Stamp;
};

}  // namespace zt
