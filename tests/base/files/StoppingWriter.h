// A file writer that dies as a killed program does, once it has written a given number of bytes:
// the write under way stops part of the way, and the process ends without a step more. Used in a
// child process; the parent then finds the files as a crash leaves them.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <vector>

#include "ztFileWriter.h"

namespace zt::test {

// The exit code of a child that stopped.
constexpr int kStoppedExit = 77;

// Counts, and with a budget stops: every write takes from the budget; the write that would pass
// it writes what is left and ends the process, and so does any further step that changes a file
// once nothing is left.
class TStoppingWriter : public TSystemFileWriter {
public:
    // A budget of SIZE_MAX never stops: the writer only notes the size of every write.
    explicit TStoppingWriter(std::size_t budget = static_cast<std::size_t>(-1)) : budget_(budget) {}

    [[nodiscard]] const std::vector<std::size_t>& WriteSizes() const noexcept { return writes_; }

    int Create(const std::string& path, int& fd) override { return step() ? TSystemFileWriter::Create(path, fd) : 0; }
    int Reserve(int fd, off_t size) override { return step() ? TSystemFileWriter::Reserve(fd, size) : 0; }
    int Write(int fd, std::string_view bytes, off_t at) override {
        writes_.push_back(bytes.size());
        if (bytes.size() <= budget_) {
            budget_ -= bytes.size();
            return TSystemFileWriter::Write(fd, bytes, at);
        }
        TSystemFileWriter::Write(fd, bytes.substr(0, budget_), at);
        ::_exit(kStoppedExit);
    }
    int Truncate(int fd, off_t size) override { return step() ? TSystemFileWriter::Truncate(fd, size) : 0; }
    int Sync(int fd) override { return step() ? TSystemFileWriter::Sync(fd) : 0; }
    int SetOwner(int fd, uid_t owner, gid_t group) override {
        return step() ? TSystemFileWriter::SetOwner(fd, owner, group) : 0;
    }
    int SetMode(int fd, mode_t mode) override { return step() ? TSystemFileWriter::SetMode(fd, mode) : 0; }
    int Rename(const std::string& from, const std::string& to) override {
        return step() ? TSystemFileWriter::Rename(from, to) : 0;
    }
    int Remove(const std::string& path) override { return step() ? TSystemFileWriter::Remove(path) : 0; }

private:
    bool step() {
        if (budget_ == 0) ::_exit(kStoppedExit);
        return true;
    }

    std::size_t budget_;
    std::vector<std::size_t> writes_;
};

}  // namespace zt::test
