// A file writer that fails one chosen step, as a full disk would, and does the rest as the system
// does: the save's failure paths on a real file.
#pragma once

#include <cerrno>
#include <string>
#include <vector>

#include "ztFileWriter.h"

namespace zt::test {

enum class TFileStep { Create, Open, ReadAll, Reserve, Write, Truncate, Sync, Close, SetOwner, SetMode, Rename };

inline const char* StepName(TFileStep step) {
    static const char* const names[] = {"Create", "Open",  "ReadAll",  "Reserve", "Write", "Truncate",
                                        "Sync",   "Close", "SetOwner", "SetMode", "Rename"};
    return names[static_cast<int>(step)];
}

inline const std::vector<TFileStep>& AllFileSteps() {
    static const std::vector<TFileStep> steps = {TFileStep::Create,  TFileStep::Open,  TFileStep::ReadAll,
                                                 TFileStep::Reserve, TFileStep::Write, TFileStep::Truncate,
                                                 TFileStep::Sync,    TFileStep::Close, TFileStep::SetOwner,
                                                 TFileStep::SetMode, TFileStep::Rename};
    return steps;
}

class TFaultyWriter : public TSystemFileWriter {
public:
    // The occurrence-th time step comes (1 the first) it fails; the others work.
    TFaultyWriter(TFileStep step, int code = ENOSPC, int occurrence = 1)
        : step_(step), code_(code), occurrence_(occurrence) {}

    // Whether the step came at all (a save that never needed it).
    [[nodiscard]] bool Failed() const noexcept { return failed_; }
    // Every step in the order it came.
    [[nodiscard]] const std::vector<TFileStep>& Steps() const noexcept { return steps_; }

    int Create(const std::string& path, int& fd) override {
        return fails(TFileStep::Create) ? code_ : TSystemFileWriter::Create(path, fd);
    }
    int Open(const std::string& path, int& fd, bool& readable) override {
        return fails(TFileStep::Open) ? code_ : TSystemFileWriter::Open(path, fd, readable);
    }
    int ReadAll(int fd, std::string& bytes) override {
        return fails(TFileStep::ReadAll) ? code_ : TSystemFileWriter::ReadAll(fd, bytes);
    }
    int Reserve(int fd, off_t size) override {
        return fails(TFileStep::Reserve) ? code_ : TSystemFileWriter::Reserve(fd, size);
    }
    // A write that fails has written part of its bytes, as a disk that fills up midway does.
    int Write(int fd, std::string_view bytes, off_t at) override {
        if (!fails(TFileStep::Write)) return TSystemFileWriter::Write(fd, bytes, at);
        TSystemFileWriter::Write(fd, bytes.substr(0, bytes.size() / 2), at);
        return code_;
    }
    int Truncate(int fd, off_t size) override {
        return fails(TFileStep::Truncate) ? code_ : TSystemFileWriter::Truncate(fd, size);
    }
    int Sync(int fd) override { return fails(TFileStep::Sync) ? code_ : TSystemFileWriter::Sync(fd); }
    // A close that fails has closed the file all the same, as the system's does.
    int Close(int fd) override {
        const int rc = TSystemFileWriter::Close(fd);
        return fails(TFileStep::Close) ? code_ : rc;
    }
    int SetOwner(int fd, uid_t owner, gid_t group) override {
        return fails(TFileStep::SetOwner) ? code_ : TSystemFileWriter::SetOwner(fd, owner, group);
    }
    int SetMode(int fd, mode_t mode) override {
        return fails(TFileStep::SetMode) ? code_ : TSystemFileWriter::SetMode(fd, mode);
    }
    int Rename(const std::string& from, const std::string& to) override {
        return fails(TFileStep::Rename) ? code_ : TSystemFileWriter::Rename(from, to);
    }

private:
    // The chosen step fails once; later ones (putting the old text back) work.
    bool fails(TFileStep step) {
        steps_.push_back(step);
        if (step != step_ || failed_ || ++seen_ != occurrence_) return false;
        failed_ = true;
        return true;
    }

    TFileStep step_;
    int code_;
    int occurrence_;
    int seen_ = 0;
    bool failed_ = false;
    std::vector<TFileStep> steps_;
};

}  // namespace zt::test
