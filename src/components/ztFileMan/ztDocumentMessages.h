// The messages the documents show about their files, in Russian, each naming the file.
#pragma once

#include <cstddef>
#include <string>

namespace zt {

// The question before Save As replaces a file that another tab holds.
[[nodiscard]] std::string OpenInAnotherTabQuestion(const std::string& path);

// The warning on opening a file with a NUL byte, which the editor shows only up to that byte.
[[nodiscard]] std::string BinaryFileWarning(const std::string& path);
// The question before such a file is replaced by the text the editor holds of it.
[[nodiscard]] std::string BinaryOverwriteQuestion(const std::string& path);
// The hint on such a file's tab.
[[nodiscard]] std::string BinaryTabHint();

// The warning on opening a UTF-16 file with `count` places that make no character (a surrogate
// without its pair, a last byte of no whole unit), which the editor shows as U+FFFD.
[[nodiscard]] std::string NotCharactersWarning(const std::string& path, std::size_t count);

// The question when another program has changed the file of a document with changes.
[[nodiscard]] std::string FileChangedQuestion(const std::string& path);
// The warning when another program has deleted (or moved) a document's file.
[[nodiscard]] std::string FileDeletedWarning(const std::string& path);

}  // namespace zt
