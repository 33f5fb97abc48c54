// The short-named temporary files a save writes beside the file it replaces, and the removal of
// those that an instance of the program left behind when it ended in the middle of a save.
#pragma once

#include <string>
#include <string_view>

#include "ztFileLock.h"
#include "ztFileWriter.h"

namespace zt {

// ".tovu-" and eight lower-case letters or digits: the names CreateTemporary gives.
[[nodiscard]] bool IsTemporaryName(std::string_view fileName) noexcept;

// A temporary file being written. While its lock is held no other instance takes it for one
// left behind; a note in the state folder names it, so that the next start finds it too.
struct TTemporaryFile {
    std::string Path;
    // The descriptor the writer's steps use; its close is the writer's.
    int Fd = -1;
    // The same open file, holding the lock past the writer's close, until the rename.
    TFileHandle Lock;
    // The note's path; empty when the state folder takes none.
    std::string Note;
};

// A new temporary file beside target (a random name, never an existing file), locked, and its
// note. 0, or the errno value of the writer's Create.
[[nodiscard]] int CreateTemporary(TFileWriter& writer, const std::string& target, TTemporaryFile& temp);

// The temporary file was renamed or removed: its note goes and its lock is let go.
void ReleaseTemporary(TTemporaryFile& temp) noexcept;

// Removes path when it is a temporary file of this program that no running instance holds: so
// named, a regular file of this user, its lock free. True when it was removed.
bool RemoveStaleTemporary(const std::string& path);

// Every such file directly in folder; the number removed.
int RemoveStaleTemporaries(const std::string& folder);

// The temporary files the notes in stateFolder name, where no running instance holds them, and
// the notes of those that are gone; the number of files removed.
int RemoveNotedTemporaries(const std::string& stateFolder);

}  // namespace zt
