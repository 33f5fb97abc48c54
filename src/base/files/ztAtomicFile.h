// Replacing a file's contents: atomically where the folder allows it, in place where it must; a
// failure is always reported.
#pragma once

#include <string>
#include <string_view>

#include "ztFileWriter.h"

namespace zt {

// True when path is missing, or exists and may be written: a file whose permission bits allow no
// one to write it counts as read-only even for a user the system would let through.
[[nodiscard]] bool MayWriteFile(const std::string& path);

// The file a write to path changes: path itself, or the file a symbolic link (or a chain of them)
// at path points to, whether or not that file exists yet. A relative link is taken from the
// link's own folder. Empty, with ELOOP in *errorCode, for a chain that does not end.
[[nodiscard]] std::string WriteTarget(const std::string& path, int* errorCode = nullptr);

// Makes bytes the contents of the file at path (WriteTarget: a link stays a link).
//
// As a rule the bytes go to a short-named temporary file in the same folder, which is given the
// old file's owner, group and permission bits, flushed to disk and renamed over the file; a
// failure on the way leaves the old file as it was and removes the temporary one.
//
// The file is written in place instead, once the new bytes are ready, when the folder takes no
// new file (a shared folder the user may not write), when the file has several hard links (so
// that every name sees the new text), or when its owner or group cannot be given to a new file:
// the disk space is reserved first, the file is overwritten from its start, cut to the new
// length and flushed. Should a step after the first write fail, the old contents, read before,
// are written back where the system lets them.
//
// A read-only file (MayWriteFile), a folder, a device or a pipe is refused. False on any failure,
// with the errno value in *errorCode when given; true only when the bytes are on disk.
bool ReplaceFileContents(const std::string& path, std::string_view bytes, int* errorCode = nullptr,
                         TFileWriter& writer = SystemFileWriter());

}  // namespace zt
