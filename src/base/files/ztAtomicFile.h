// Replacing a file's contents atomically: a failed write leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

namespace zt {

// True when path is missing, or exists and may be written: a file whose permission bits allow no
// one to write it counts as read-only even for a user the system would let through.
[[nodiscard]] bool MayWriteFile(const std::string& path);

// Writes bytes to a temporary file in the target's folder, flushes it to disk and renames it over
// path; a symbolic link is followed, so the link stays and its target gets the new contents. An
// existing file keeps its permission bits. A read-only target (MayWriteFile) is refused. False on
// any failure, with the reason in *error when given; the old file is then untouched and no
// temporary file is left behind.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace zt
