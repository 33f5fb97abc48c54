// What a document's journal says about how its file is written, and the text its edits start
// from, read from the file itself on the journal's thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ztFileFormat.h"
#include "ztJournalRecords.h"

namespace zt {

// The file format and the encoding of a document, packed for its journal's Document record.
[[nodiscard]] std::string PackFileFormat(const TFileFormat& format, bool isUtf8);
// False for bytes PackFileFormat did not make; format and isUtf8 are then left as they were.
bool UnpackFileFormat(std::string_view packed, TFileFormat& format, bool& isUtf8);

// The text a document holds when it has just read the file at path (its lines each followed by
// CR LF), and the file's stamp as it was read; none when it cannot be read. Touches nothing but
// the file: the journal's thread runs it.
[[nodiscard]] std::optional<std::string> ReadDocumentLines(const std::string& path, TFileStamp* stamp = nullptr);

// ReadDocumentLines of document.Path, when the file is still the one its stamp names.
[[nodiscard]] std::optional<std::string> ReadJournalBase(const TJournalDocument& document);

}  // namespace zt
