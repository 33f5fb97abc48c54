// Replacing a file's contents: atomically where the folder allows it, in place where it must.
#include "ztAtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "ztInPlaceSave.h"
#include "ztPaths.h"
#include "ztStateFolder.h"
#include "ztTemporaryFiles.h"

namespace zt {

namespace {

// The system's own limit of links followed in one path.
constexpr int kMaxLinkHops = 40;

bool fail(int* errorCode, int code) {
    if (errorCode) *errorCode = code;
    return false;
}

// The rename reaches the disk with the folder's own entry; a file system that cannot flush a
// folder says so with EINVAL, which is no failure of the save.
int syncFolder(TFileWriter& writer, const std::string& target) {
    const std::string folder = FolderOf(target);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    const int err = writer.Sync(fd);
    ::close(fd);
    return err == EINVAL || err == EROFS ? 0 : err;
}

enum class TOutcome { Done, Failed, InPlace };

// The temporary file's way. InPlace when the folder takes no new file or the new file cannot have
// the old one's owner and group; the temporary file is then gone again.
TOutcome replaceByRename(TFileWriter& writer, const std::string& target, const struct stat* old, std::string_view bytes,
                         int& err) {
    // What a save killed here before left behind goes first.
    RemoveStaleTemporaries(FolderOf(target));
    TTemporaryFile temp;
    // A short name: a long file name (120 Cyrillic letters are 240 bytes) leaves no room below
    // the system's 255 for the name with anything added.
    err = CreateTemporary(writer, target, temp);
    if (err != 0) return old && (err == EACCES || err == EPERM) ? TOutcome::InPlace : TOutcome::Failed;
    const int fd = temp.Fd;
    auto abandon = [&](int code, bool open, TOutcome outcome) {
        if (open) writer.Close(fd);
        writer.Remove(temp.Path);
        ReleaseTemporary(temp);
        err = code;
        return outcome;
    };
    if (old) {
        struct stat fresh {};
        if (::fstat(fd, &fresh) != 0) return abandon(errno, true, TOutcome::Failed);
        // Owner and group first: giving a file away clears its set-id bits, which the mode then
        // puts back.
        if ((fresh.st_uid != old->st_uid || fresh.st_gid != old->st_gid) &&
            writer.SetOwner(fd, old->st_uid, old->st_gid) != 0)
            return abandon(0, true, TOutcome::InPlace);
        if (const int e = writer.SetMode(fd, old->st_mode & 07777); e != 0) return abandon(e, true, TOutcome::Failed);
    }
    if (const int e = writer.Write(fd, bytes, 0); e != 0) return abandon(e, true, TOutcome::Failed);
    if (const int e = writer.Sync(fd); e != 0) return abandon(e, true, TOutcome::Failed);
    if (const int e = writer.Close(fd); e != 0) return abandon(e, false, TOutcome::Failed);
    if (const int e = writer.Rename(temp.Path, target); e != 0) return abandon(e, false, TOutcome::Failed);
    ReleaseTemporary(temp);
    err = syncFolder(writer, target);
    return err == 0 ? TOutcome::Done : TOutcome::Failed;
}

// The file's own way: the same inode, so owner, group, mode and every hard link stay. The new
// bytes and the old ones are kept in the state folder first, so that a crash in the middle of the
// write leaves what the next start needs to end with the one text or the other.
bool replaceInPlace(TFileWriter& writer, const std::string& target, std::string_view bytes, int& err) {
    int fd = -1;
    bool readable = false;
    if ((err = writer.Open(target, fd, readable)) != 0) return false;
    std::string before;
    bool restorable = readable && writer.ReadAll(fd, before) == 0;
    TInPlaceRecord record(writer);
    int stateErr = 0;
    const std::string stateFolder = EnsureStateFolder(&stateErr);
    struct stat st {};
    if (stateFolder.empty() || ::fstat(fd, &st) != 0) {
        // The save still goes ahead: refusing it would leave the text only in the editor.
        std::fprintf(stderr, "tovu: %s is written in place without a record in the state folder: %s\n", target.c_str(),
                     std::strerror(stateFolder.empty() ? stateErr : errno));
    } else if ((err = record.Keep(stateFolder, target, st.st_dev, st.st_ino, bytes, restorable ? &before : nullptr)) !=
               0) {
        writer.Close(fd);
        return false;
    }
    // Nothing of the file has changed until the first write; a full disk is found out here. The
    // system refuses to reserve no space at all (EINVAL), which an emptied page asks for.
    if (!bytes.empty() && (err = writer.Reserve(fd, static_cast<off_t>(bytes.size()))) != 0) {
        writer.Close(fd);
        record.Drop();
        return false;
    }
    err = writer.Write(fd, bytes, 0);
    if (err == 0) err = writer.Truncate(fd, static_cast<off_t>(bytes.size()));
    if (err == 0) err = writer.Sync(fd);
    bool settled = err == 0;
    if (err != 0 && restorable) {
        // The failure is reported all the same; the old text is put back as far as it goes.
        settled = writer.Write(fd, before, 0) == 0 && writer.Truncate(fd, static_cast<off_t>(before.size())) == 0 &&
                  writer.Sync(fd) == 0;
    }
    const int closed = writer.Close(fd);
    if (err == 0) err = closed;
    // A file left in neither state keeps its record for the next start.
    if (settled) record.Drop();
    return err == 0;
}

}  // namespace

bool MayWriteFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    return ::access(path.c_str(), W_OK) == 0;
}

std::string WriteTarget(const std::string& path, int* errorCode) {
    std::string target = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
        if (hops == kMaxLinkHops) {
            if (errorCode) *errorCode = ELOOP;
            return {};
        }
        std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(target.c_str(), buffer.data(), buffer.size());
        if (n <= 0) {
            if (errorCode) *errorCode = n < 0 ? errno : ENOENT;
            return {};
        }
        // A link that grew under the reading is read again.
        if (static_cast<std::size_t>(n) >= buffer.size()) continue;
        const std::string link(buffer.data(), static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : InFolder(FolderOf(target), link);
    }
}

bool ReplaceFileContents(const std::string& path, std::string_view bytes, int* errorCode, TFileWriter& writer) {
    int err = 0;
    const std::string target = WriteTarget(path, &err);
    if (target.empty()) return fail(errorCode, err ? err : ENOENT);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return fail(errorCode, errno);
    if (exists && !S_ISREG(old.st_mode)) return fail(errorCode, S_ISDIR(old.st_mode) ? EISDIR : EINVAL);
    if (exists && !MayWriteFile(target)) return fail(errorCode, EACCES);

    // Several names on one file: a rename would leave the others on the old text.
    TOutcome outcome = exists && old.st_nlink > 1
                           ? TOutcome::InPlace
                           : replaceByRename(writer, target, exists ? &old : nullptr, bytes, err);
    if (outcome == TOutcome::InPlace)
        outcome = replaceInPlace(writer, target, bytes, err) ? TOutcome::Done : TOutcome::Failed;
    return outcome == TOutcome::Done || fail(errorCode, err ? err : EIO);
}

}  // namespace zt
