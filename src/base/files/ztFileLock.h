// Whole-file locks that tell a file a running instance of the program is using from one left
// behind by an instance that ended: the system drops a lock when its holder ends, however it ends.
#pragma once

#include <string>

namespace zt {

// Takes the exclusive lock on the open file fd without waiting: 0, EWOULDBLOCK when another open
// file holds it, or the errno value of a file system that keeps no locks. The lock lasts until
// every descriptor of that open file is closed.
[[nodiscard]] int LockFile(int fd) noexcept;

// An open file descriptor, closed with its object.
class TFileHandle {
public:
    TFileHandle() = default;
    explicit TFileHandle(int fd) noexcept : fd_(fd) {}
    TFileHandle(TFileHandle&& other) noexcept : fd_(other.Release()) {}
    TFileHandle& operator=(TFileHandle&& other) noexcept;
    TFileHandle(const TFileHandle&) = delete;
    TFileHandle& operator=(const TFileHandle&) = delete;
    ~TFileHandle() { Reset(); }

    [[nodiscard]] int Get() const noexcept { return fd_; }
    [[nodiscard]] explicit operator bool() const noexcept { return fd_ >= 0; }
    // The descriptor, no longer closed here.
    [[nodiscard]] int Release() noexcept {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void Reset(int fd = -1) noexcept;

private:
    int fd_ = -1;
};

// path opened with flags (O_CLOEXEC and O_NOFOLLOW added) and its lock taken: a handle without a
// descriptor when it cannot be opened or another instance holds it. A file whose name was taken
// away meanwhile (another instance removed it) counts as held.
[[nodiscard]] TFileHandle OpenIfFree(const std::string& path, int flags);

}  // namespace zt
