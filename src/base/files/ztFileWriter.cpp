// The system calls a file is saved with.
#include "ztFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zt {

namespace {

// errno is looked at only after a failure, since a call that succeeds may leave an old value in
// it.
int result(int rc) { return rc == 0 ? 0 : errno; }

}  // namespace

int TSystemFileWriter::Create(const std::string& path, int& fd) {
    // O_EXCL makes a taken name fail with EEXIST, which TInPlaceRecord::Keep answers by trying
    // another name.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd >= 0 ? 0 : errno;
}

int TSystemFileWriter::Open(const std::string& path, int& fd, bool& readable) {
    readable = true;
    // With O_NONBLOCK the opening of a pipe does not wait for its other end.
    fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
    // A file that may be written but not read is opened again for writing only; readable then
    // tells the caller that the old contents cannot be had.
    if (fd < 0 && errno == EACCES) {
        readable = false;
        fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    }
    return fd >= 0 ? 0 : errno;
}

int TSystemFileWriter::ReadAll(int fd, std::string& bytes) {
    bytes.clear();
    char chunk[65536];
    for (off_t at = 0;;) {
        // pread takes its own offset, so the whole file is read wherever the descriptor stands,
        // and its position does not move.
        const ssize_t n = ::pread(fd, chunk, sizeof chunk, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return 0;
        bytes.append(chunk, static_cast<std::size_t>(n));
        at += n;
    }
}

int TSystemFileWriter::Reserve(int fd, off_t size) {
    // Only the system call: glibc's posix_fallocate would write into the file where the file
    // system cannot reserve. The size stays, so nothing a reader sees changes.
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0) return 0;
    // Where the file system cannot reserve, the answer is still 0, so a later Write can yet fail
    // with ENOSPC.
    return errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

int TSystemFileWriter::Write(int fd, std::string_view bytes, off_t at) {
    while (!bytes.empty()) {
        // pwrite may take fewer bytes than offered: if 4096 of 10000 are written, the next turn
        // offers the other 5904 at an offset 4096 higher. Empty bytes give 0 without a call.
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return 0;
}

int TSystemFileWriter::Truncate(int fd, off_t size) { return result(::ftruncate(fd, size)); }

int TSystemFileWriter::Sync(int fd) { return result(::fsync(fd)); }

int TSystemFileWriter::Close(int fd) { return result(::close(fd)); }

int TSystemFileWriter::SetOwner(int fd, uid_t owner, gid_t group) { return result(::fchown(fd, owner, group)); }

int TSystemFileWriter::SetMode(int fd, mode_t mode) { return result(::fchmod(fd, mode)); }

int TSystemFileWriter::Rename(const std::string& from, const std::string& to) {
    return result(std::rename(from.c_str(), to.c_str()));
}

int TSystemFileWriter::Remove(const std::string& path) { return result(::unlink(path.c_str())); }

TFileWriter& SystemFileWriter() {
    static TSystemFileWriter writer;
    return writer;
}

}  // namespace zt
