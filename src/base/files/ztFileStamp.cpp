// What tells a file changed by another program.
#include "ztFileStamp.h"

#include <sys/stat.h>

namespace zt {

namespace {

// Condenses file metadata into a comparable value; both StampOf overloads pass through here, and
// any failed query, not only a missing file, gives the default stamp.
TFileStamp stampOf(const struct stat& st) {
    TFileStamp s;
    s.Exists = true;
    s.Device = st.st_dev;
    s.Inode = st.st_ino;
    s.Size = static_cast<std::int64_t>(st.st_size);
    // Widened before multiplying; 2 s and 5 ns give 2000000005.
    s.ModifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

}  // namespace

TFileStamp StampOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? stampOf(st) : TFileStamp{};
}

TFileStamp StampOf(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? stampOf(st) : TFileStamp{};
}

}  // namespace zt
