// The system calls a file is saved with, one step each, so that a test can stand in for a full
// disk at any step of a save.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace zt {

// Each step answers 0, or the errno value it failed with.
class TFileWriter {
public:
    virtual ~TFileWriter() = default;

    // A new file, never an existing one (O_EXCL), writable, with the umask's permissions.
    virtual int Create(const std::string& path, int& fd) = 0;
    // An existing file for writing in place; readable too where the permissions allow.
    virtual int Open(const std::string& path, int& fd, bool& readable) = 0;
    // The whole of an open file from its start.
    virtual int ReadAll(int fd, std::string& bytes) = 0;
    // Space on disk for size bytes (more than none), where the file system can promise it; 0
    // where it cannot.
    virtual int Reserve(int fd, off_t size) = 0;
    // All of bytes, from offset at of the file on.
    virtual int Write(int fd, std::string_view bytes, off_t at) = 0;
    virtual int Truncate(int fd, off_t size) = 0;
    // The file's data on disk.
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int SetOwner(int fd, uid_t owner, gid_t group) = 0;
    virtual int SetMode(int fd, mode_t mode) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    virtual int Remove(const std::string& path) = 0;
};

// The steps as the system does them.
class TSystemFileWriter : public TFileWriter {
public:
    int Create(const std::string& path, int& fd) override;
    int Open(const std::string& path, int& fd, bool& readable) override;
    int ReadAll(int fd, std::string& bytes) override;
    int Reserve(int fd, off_t size) override;
    int Write(int fd, std::string_view bytes, off_t at) override;
    int Truncate(int fd, off_t size) override;
    int Sync(int fd) override;
    int Close(int fd) override;
    int SetOwner(int fd, uid_t owner, gid_t group) override;
    int SetMode(int fd, mode_t mode) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Remove(const std::string& path) override;
};

// The one the program saves with.
[[nodiscard]] TFileWriter& SystemFileWriter();

}  // namespace zt
