// What tells a file changed by another program: which file a path names, its size and the time of
// its last change.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace zt {

struct TFileStamp {
    bool Exists = false;
    dev_t Device = 0;
    ino_t Inode = 0;  // another file in its place (a rename over it) changes it
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;  // nanoseconds since the epoch

    friend bool operator==(const TFileStamp&, const TFileStamp&) = default;
};

// The stamp of the file at path (a symbolic link followed); Exists false when there is none.
[[nodiscard]] TFileStamp StampOf(const std::string& path);
// The stamp of an open file.
[[nodiscard]] TFileStamp StampOf(int fd);

}  // namespace zt
