// Reading a document file into editor text and writing editor text back, in the file's encoding
// and line-break style.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Utf16.h"
#include "ztFileFormat.h"
#include "ztFileWriter.h"

namespace zt {

// A file as the editor takes it.
struct TDocumentText {
    // The text in Windows-1251, or in UTF-8 for a UTF-8 or UTF-16 file, with the file's own line
    // breaks, no NUL in it; the editor cuts it
    // into lines (SplitLines) and keeps these bytes, its lines slices of them.
    std::string Text;
    bool IsUtf8 = false;
    // How it is written back; FinalBreak is true for text cut at a NUL, which did not end there.
    TFileFormat Format;
    // Bytes of a UTF-8 document outside any well-formed sequence, kept as they are.
    std::size_t BadBytes = 0;
    // What of a UTF-16 file makes no character (a surrogate without its pair, a last byte that
    // makes no whole unit), shown and written back as U+FFFD.
    std::size_t NotCharacters = 0;
};

// Reads path: the bytes up to the first NUL (a binary file opens as far as its text goes); a
// well-formed UTF-8 text is converted to the code page with the replacement that the file's
// extension chooses, anything else is taken byte for byte. Plain ASCII is a code-page document
// unless it declares UTF-8 in a <meta> tag. A file that starts with a UTF-16 byte-order mark is
// UTF-16 text (up to a U+0000, its binary data), held as a UTF-8 document: every character as
// itself, what makes none as U+FFFD (NotCharacters). Only a regular file is read (a pipe or device
// would never end). False when the file cannot be read, with the reason in
// *error and its errno value in *errorCode when given.
bool ReadDocumentFile(const std::string& path, TDocumentText& out, std::string* error = nullptr,
                      int* errorCode = nullptr);

// The bytes a document is written as: editorText (lines each followed by CR LF) with the format's
// line breaks, the last line's left out when its FinalBreak is false, as the document holds it
// (Windows-1251, or UTF-8 with any bad bytes it was read with), without a byte-order mark; or,
// for a UTF-16 document (UTF-8 in the editor), its mark and the text in its byte order.
[[nodiscard]] std::string DocumentBytes(std::string_view editorText, const TFileFormat& format);

// Writes DocumentBytes to path (ReplaceFileContents). False on failure, with the errno value in
// *errorCode when given.
bool WriteDocumentFile(const std::string& path, std::string_view editorText, const TFileFormat& format,
                       int* errorCode = nullptr, TFileWriter& writer = SystemFileWriter());

// "Не удалось открыть файл '" + path + "'", the box shown when a file cannot be opened.
[[nodiscard]] std::string OpenErrorMessage(const std::string& path);

}  // namespace zt
