// Reading a document file into editor text and writing editor text back, in the file's encoding
// and line-break style.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Replacement.h"
#include "Utf16.h"
#include "ztDocumentState.h"
#include "ztFileStamp.h"
#include "ztFileWriter.h"

namespace zt {

// A file as the editor takes it.
struct TDocumentText {
    // The text in Windows-1251 with the file's own line breaks, no NUL in it; the editor cuts it
    // into lines (SplitLines) and keeps these bytes, its lines slices of them.
    std::string Text;
    bool IsUtf8 = false;
    // A UTF-16 file, in the order its byte-order mark gives.
    utf8::Utf16Order Utf16 = utf8::Utf16Order::None;
    TLineBreak LineBreak = TLineBreak::CrLf;
    // The file's last line ended with a line break. A file without one (as Windows Notepad writes
    // them, or an empty one) is written back without one, so that an unedited save gives its
    // bytes again. True for text cut at a NUL, which did not end there.
    bool FinalBreak = true;
    // The file went on past a NUL byte, which the editor cannot hold: the lines are only the text
    // before it, and writing them back would destroy the rest.
    bool Truncated = false;
    // The file as it was when it was read.
    TFileStamp Stamp;
    // Characters of a UTF-8 file that Windows-1251 lacks, and what they became.
    std::size_t Replaced = 0;
    utf8::Replacement Mode = utf8::Replacement::QuestionMark;
};

// Reads path: the bytes up to the first NUL (a binary file opens as far as its text goes); a
// well-formed UTF-8 text is converted to the code page with the replacement that the file's
// extension chooses, anything else is taken byte for byte. Plain ASCII is a code-page document
// unless it declares UTF-8 in a <meta> tag. A file that starts with a UTF-16 byte-order mark is
// UTF-16 text, converted the same way (up to a U+0000, its binary data). Only a regular file is
// read (a pipe or device would never end). False when the file cannot be read, with the reason in
// *error when given.
bool ReadDocumentFile(const std::string& path, TDocumentText& out, std::string* error = nullptr);

// The bytes a document is written as: editorText (lines each followed by CR LF) with the style's
// line breaks, the last line's left out when finalBreak is false, converted to UTF-8 when isUtf8,
// without a byte-order mark; or, for a UTF-16 document, its mark and the text in its byte order.
[[nodiscard]] std::string DocumentBytes(std::string_view editorText, bool isUtf8, TLineBreak style,
                                        utf8::Utf16Order utf16 = utf8::Utf16Order::None, bool finalBreak = true);

// Writes DocumentBytes to path (ReplaceFileContents). False on failure, with the errno value in
// *errorCode when given.
bool WriteDocumentFile(const std::string& path, std::string_view editorText, bool isUtf8, TLineBreak style,
                       int* errorCode = nullptr, TFileWriter& writer = SystemFileWriter());

// "Не удалось открыть файл '" + path + "'", the box shown when a file cannot be opened.
[[nodiscard]] std::string OpenErrorMessage(const std::string& path);

}  // namespace zt
