// The short-named temporary files a save writes beside the file it replaces.
#include "ztTemporaryFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "ztPaths.h"
#include "ztRandomName.h"
#include "ztStateFolder.h"

namespace zt {

namespace {

constexpr std::string_view kPrefix = ".tovu-";
constexpr int kLetters = 8;
constexpr std::string_view kNotePrefix = "temp-";

// A note in the state folder naming the temporary file; it is not flushed: lost in a power cut,
// it only leaves the file for the next save into its folder.
std::string writeNote(const std::string& tempPath) {
    int err = 0;
    const std::string folder = EnsureStateFolder(&err);
    if (folder.empty()) {
        std::fprintf(stderr, "tovu: the state folder cannot be used (%s); a temporary file goes unnoted\n",
                     std::strerror(err));
        return {};
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string note = InFolder(folder, RandomName(std::string(kNotePrefix), 12));
        const int fd = ::open(note.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) break;
        const std::string line = tempPath + "\n";
        const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
        ::close(fd);
        if (written) return note;
        ::unlink(note.c_str());
        break;
    }
    std::fprintf(stderr, "tovu: a temporary file cannot be noted in %s: %s\n", folder.c_str(), std::strerror(errno));
    return {};
}

}  // namespace

bool IsTemporaryName(std::string_view fileName) noexcept {
    if (fileName.size() != kPrefix.size() + kLetters || fileName.substr(0, kPrefix.size()) != kPrefix) return false;
    for (const char c : fileName.substr(kPrefix.size())) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'))) return false;
    }
    return true;
}

int CreateTemporary(TFileWriter& writer, const std::string& target, TTemporaryFile& temp) {
    const std::string folder = FolderOf(target);
    int err = EEXIST;
    for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
        const std::string path = InFolder(folder, RandomName(std::string(kPrefix), kLetters));
        int fd = -1;
        err = writer.Create(path, fd);
        if (err != 0) continue;
        // Until the lock is taken another instance may take the new file for one left behind and
        // remove it; then another name is tried.
        const int locked = LockFile(fd);
        struct stat st {};
        if (locked == EWOULDBLOCK || (locked == 0 && (::fstat(fd, &st) != 0 || st.st_nlink == 0))) {
            writer.Close(fd);
            err = EEXIST;
            continue;
        }
        temp.Path = path;
        temp.Fd = fd;
        // A file system without locks still saves; its files are then never taken for stale.
        if (locked == 0) temp.Lock.Reset(::dup(fd));
        temp.Note = writeNote(path);
    }
    return err;
}

void ReleaseTemporary(TTemporaryFile& temp) noexcept {
    if (!temp.Note.empty()) ::unlink(temp.Note.c_str());
    temp.Note.clear();
    temp.Lock.Reset();
}

bool RemoveStaleTemporary(const std::string& path) {
    if (!IsTemporaryName(FileNamePart(path))) return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
    const TFileHandle file = OpenIfFree(path, O_RDONLY);
    if (!file) return false;
    if (::unlink(path.c_str()) != 0) {
        std::fprintf(stderr, "tovu: a temporary file left by a save cannot be removed: %s: %s\n", path.c_str(),
                     std::strerror(errno));
        return false;
    }
    return true;
}

int RemoveStaleTemporaries(const std::string& folder) {
    int removed = 0;
    for (const std::string& name : FolderEntries(folder, kPrefix)) {
        if (IsTemporaryName(name) && RemoveStaleTemporary(InFolder(folder, name))) ++removed;
    }
    return removed;
}

int RemoveNotedTemporaries(const std::string& stateFolder) {
    int removed = 0;
    for (const std::string& name : FolderEntries(stateFolder, kNotePrefix)) {
        const std::string note = InFolder(stateFolder, name);
        std::ifstream in(note, std::ios::binary);
        std::string path((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!path.empty() && path.back() == '\n') path.pop_back();
        struct stat st {};
        const bool gone = ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
        const bool stale = !gone && RemoveStaleTemporary(path);
        if (stale) ++removed;
        // A note of a file another instance is still writing stays; one that names no temporary
        // file of ours (a note cut short) goes too.
        if (gone || stale || !IsTemporaryName(FileNamePart(path)) || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            ::unlink(note.c_str());
    }
    return removed;
}

}  // namespace zt
