// What a save that writes over the file itself keeps in the state folder.
#include "ztInPlaceSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ztAtomicFile.h"
#include "ztBinary.h"
#include "ztChecksum.h"
#include "ztPaths.h"
#include "ztRandomName.h"
#include "ztStateFolder.h"

namespace zt {

namespace {

// magic, version, path length, device, inode, new size, old kept, old size; then the path, the new
// bytes, the old bytes, and the trailer: the three checksums and the end mark.
constexpr std::string_view kMagic = "TOVUSAVE";
constexpr std::string_view kEndMark = "TOVUDONE";
constexpr std::uint32_t kVersion = 1;
constexpr std::string_view kRecordPrefix = "inplace-";

// The fixed part takes 52 bytes (8+4+4+8+8+8+4+8), so a target of 6 bytes gives a header of 58.
// The flag for the old text is kept apart from its size, so that an old file that was empty is not
// taken for one that could not be read. parse reads the fields in this same order.
std::string header(const std::string& target, dev_t device, ino_t inode, std::size_t newSize,
                   const std::string* oldBytes) {
    std::string h(kMagic);
    PutU32(h, kVersion);
    PutU32(h, static_cast<std::uint32_t>(target.size()));
    PutU64(h, static_cast<std::uint64_t>(device));
    PutU64(h, static_cast<std::uint64_t>(inode));
    PutU64(h, newSize);
    PutU32(h, oldBytes ? 1 : 0);
    PutU64(h, oldBytes ? oldBytes->size() : 0);
    return h + target;
}

int syncFolder(TFileWriter& writer, const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int err = writer.Sync(fd);
    ::close(fd);
    // EINVAL comes from a file system that cannot sync a folder, and does not count as a failure.
    return err == EINVAL ? 0 : err;
}

// A descriptor passed in is read and left open for its owner; only one opened here is closed.
// FindUnfinishedSaves relies on this, since closing the record's descriptor would drop its lock.
int readWhole(const std::string& path, std::string& bytes, int fd = -1) {
    const int own = fd < 0 ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
    if (fd < 0 && own < 0) return errno;
    const int err = TSystemFileWriter().ReadAll(fd < 0 ? own : fd, bytes);
    if (own >= 0) ::close(own);
    return err;
}

enum class TParse { Whole, CutShort };

// The record's parts out of its bytes: CutShort when a crash cut it before it was flushed whole.
TParse parse(const std::string& data, TUnfinishedSave& save) {
    // The reader stays failed after the first read past the end, so sizes from a damaged record
    // yield empty pieces and zeros, and one look at Ok below covers all the reads.
    TByteReader r(data);
    if (r.Bytes(kMagic.size()) != kMagic || r.U32() != kVersion) return TParse::CutShort;
    const std::uint32_t pathSize = r.U32();
    // The device and inode are stepped over, not returned; the header's checksum still covers
    // them.
    r.U64();
    r.U64();
    const std::uint64_t newSize = r.U64();
    const bool hasOld = r.U32() == 1;
    const std::uint64_t oldSize = r.U64();
    const std::string_view target = r.Bytes(pathSize);
    const std::size_t headerEnd = r.At();
    const std::string_view newBytes = r.Bytes(newSize);
    const std::string_view oldBytes = r.Bytes(oldSize);
    const std::uint64_t headerSum = r.U64();
    const std::uint64_t newSum = r.U64();
    const std::uint64_t oldSum = r.U64();
    // The order of the tests matters: At is compared with the size only after the end mark is
    // read, so bytes after the mark also make the record CutShort.
    if (!r.Ok() || r.Bytes(kEndMark.size()) != kEndMark || r.At() != data.size()) return TParse::CutShort;
    if (headerSum != Checksum64(std::string_view(data).substr(0, headerEnd)) || newSum != Checksum64(newBytes) ||
        oldSum != Checksum64(oldBytes))
        return TParse::CutShort;
    // save is filled only once every check has passed; a CutShort record leaves these fields as
    // they were.
    save.Target = std::string(target);
    save.NewBytes = std::string(newBytes);
    save.HasOld = hasOld;
    save.OldBytes = std::string(oldBytes);
    return TParse::Whole;
}

void removeRecord(const std::string& path) {
    // A record that is already gone counts as removed.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        std::fprintf(stderr, "tovu: %s cannot be removed: %s\n", path.c_str(), std::strerror(errno));
}

}  // namespace

// Reached with a descriptor only when Keep succeeded and Drop was not called. Closing it drops the
// lock but leaves the file, so FindUnfinishedSaves can take the record later.
TInPlaceRecord::~TInPlaceRecord() {
    if (fd_ < 0) return;
    std::fprintf(stderr, "tovu: a save in place did not end; %s is kept for the next start\n", path_.c_str());
    writer_.Close(fd_);
}

int TInPlaceRecord::Keep(const std::string& folder, const std::string& target, dev_t device, ino_t inode,
                         std::string_view newBytes, const std::string* oldBytes) {
    // Starts as EEXIST so that the loop is entered. Only a taken name leads to another try; after
    // 100 of them EEXIST is returned.
    int err = EEXIST;
    for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
        path_ = InFolder(folder, RandomName(std::string(kRecordPrefix), 12));
        err = writer_.Create(path_, fd_);
    }
    if (err != 0) {
        path_.clear();
        return err;
    }
    // Undoes a record begun: with fd_ back at -1 the destructor stays silent and Drop does
    // nothing. The code is passed by value, so the calls in here cannot change an errno handed
    // over.
    const auto abandon = [&](int code) {
        writer_.Close(fd_);
        writer_.Remove(path_);
        fd_ = -1;
        path_.clear();
        return code;
    };
    // Locked before anything is in it: a start meanwhile leaves it to this save.
    if (LockFile(fd_) == EWOULDBLOCK) return abandon(EEXIST);
    // The record holds the text of the user's file, so it is closed to other users before any of
    // that text is written.
    if (::fchmod(fd_, 0600) != 0) return abandon(errno);
    const std::string head = header(target, device, inode, newBytes.size(), oldBytes);
    const std::string_view old = oldBytes ? std::string_view(*oldBytes) : std::string_view();
    std::string trailer;
    PutU64(trailer, Checksum64(head));
    PutU64(trailer, Checksum64(newBytes));
    PutU64(trailer, Checksum64(old));
    trailer += kEndMark;
    off_t at = 0;
    // The offsets follow from the sizes: a header of 58, 10 new bytes and 4 old ones put the parts
    // at 0, 58 and 68 and the 32-byte trailer at 72. With no old text that part is empty and
    // writes nothing.
    for (const std::string_view part : {std::string_view(head), newBytes, old, std::string_view(trailer)}) {
        if (const int e = writer_.Write(fd_, part, at); e != 0) return abandon(e);
        at += static_cast<off_t>(part.size());
    }
    if (const int e = writer_.Sync(fd_); e != 0) return abandon(e);
    // Syncing the file does not ensure that its name is on disk, so the folder is synced too
    // before 0 tells the caller that the record will survive a crash.
    if (const int e = syncFolder(writer_, folder); e != 0) return abandon(e);
    return 0;
}

void TInPlaceRecord::Drop() noexcept {
    if (fd_ < 0) return;
    // Removed before it is closed: while the lock is held, no other instance can take the record
    // for an unfinished save. A failed removal is only reported, and the object lets go of the
    // record all the same.
    if (const int e = writer_.Remove(path_); e != 0 && e != ENOENT)
        std::fprintf(stderr, "tovu: %s cannot be removed: %s\n", path_.c_str(), std::strerror(e));
    writer_.Close(fd_);
    fd_ = -1;
    path_.clear();
}

std::vector<TUnfinishedSave> FindUnfinishedSaves(const std::string& stateFolder) {
    std::vector<TUnfinishedSave> saves;
    for (const std::string& name : FolderEntries(stateFolder, kRecordPrefix)) {
        TUnfinishedSave save;
        save.Record = InFolder(stateFolder, name);
        save.Lock = OpenIfFree(save.Record, O_RDONLY);
        // Another instance is still writing it, or it is gone already.
        if (!save.Lock) continue;
        std::string data;
        if (const int e = readWhole(save.Record, data, save.Lock.Get()); e != 0) {
            std::fprintf(stderr, "tovu: the record of an unfinished save cannot be read and is kept: %s: %s\n",
                         save.Record.c_str(), std::strerror(e));
            continue;
        }
        if (parse(data, save) == TParse::CutShort) {
            // The file was not yet touched when the save ended.
            std::fprintf(stderr, "tovu: a save that ended before it wrote its file left %s; removed\n",
                         save.Record.c_str());
            removeRecord(save.Record);
            continue;
        }
        // The parts have been copied into save, so the raw record is freed before the target is
        // read into memory as well.
        data = {};
        std::string now;
        const int e = readWhole(save.Target, now);
        // A target that cannot be read, or is missing, matches neither text, so its save goes on
        // the list.
        if (e == 0 && (now == save.NewBytes || (save.HasOld && now == save.OldBytes))) {
            removeRecord(save.Record);
            continue;
        }
        // The move takes the lock along, so the record stays held for as long as the caller keeps
        // the entry.
        saves.push_back(std::move(save));
    }
    return saves;
}

bool FinishUnfinishedSave(TUnfinishedSave& save, bool putOldBack, int* errorCode) {
    // Without this check an old text that was never read would be written back as an empty file.
    if (putOldBack && !save.HasOld) {
        if (errorCode) *errorCode = ENODATA;
        return false;
    }
    // The record goes only after the target is on disk, and the lock only after the record. On
    // failure both stay, so the caller may try again with the same save.
    if (!ReplaceFileContents(save.Target, putOldBack ? save.OldBytes : save.NewBytes, errorCode)) return false;
    removeRecord(save.Record);
    save.Lock.Reset();
    return true;
}

}  // namespace zt
