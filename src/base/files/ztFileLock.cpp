// Whole-file locks that tell a file in use from one left behind.
#include "ztFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zt {

int LockFile(int fd) noexcept {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    return errno == EAGAIN ? EWOULDBLOCK : errno;
}

TFileHandle& TFileHandle::operator=(TFileHandle&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
}

void TFileHandle::Reset(int fd) noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

TFileHandle OpenIfFree(const std::string& path, int flags) {
    TFileHandle file(::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!file || LockFile(file.Get()) != 0) return {};
    // The name must still be this file's: its holder may have removed it between our open and
    // our lock, and another may have taken the name since.
    struct stat opened {};
    struct stat named {};
    if (::fstat(file.Get(), &opened) != 0 || ::lstat(path.c_str(), &named) != 0 || opened.st_ino != named.st_ino ||
        opened.st_dev != named.st_dev)
        return {};
    return file;
}

}  // namespace zt
