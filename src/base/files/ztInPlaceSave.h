// What a save that writes over the file itself keeps in the state folder, flushed, before its
// first write: the new bytes and, where the file could be read, the old ones. A start after a
// crash in the middle of such a write finds the record and finishes the save or puts the old
// text back, so that the file ends as the one text or the other.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "ztFileLock.h"
#include "ztFileWriter.h"

namespace zt {

// The record of one in-place save while it runs, locked so that no other instance takes it.
class TInPlaceRecord {
public:
    explicit TInPlaceRecord(TFileWriter& writer) noexcept : writer_(writer) {}
    TInPlaceRecord(const TInPlaceRecord&) = delete;
    TInPlaceRecord& operator=(const TInPlaceRecord&) = delete;
    // Without Drop the record stays for the next start: the file is then in neither state.
    ~TInPlaceRecord();

    // Writes the record of target (the file device/inode) into folder and flushes it, with the
    // folder's entry: 0, or the errno value of the step that failed, and then there is none.
    [[nodiscard]] int Keep(const std::string& folder, const std::string& target, dev_t device, ino_t inode,
                           std::string_view newBytes, const std::string* oldBytes);
    // The file holds the new text, or the old one again: the record goes.
    void Drop() noexcept;
    // The record's path; empty when none is kept.
    [[nodiscard]] const std::string& Path() const noexcept { return path_; }

private:
    TFileWriter& writer_;
    std::string path_;
    int fd_ = -1;
};

// A save that a crash ended in the middle of its write: its file holds neither text.
struct TUnfinishedSave {
    std::string Record;
    std::string Target;
    std::string NewBytes;
    // Empty when the file could not be read before the save: the old text cannot come back.
    bool HasOld = false;
    std::string OldBytes;
    // Held while the question is open, so that another instance starting meanwhile leaves it.
    TFileHandle Lock;
};

// The records in stateFolder that no running instance holds. A record cut short (its save never
// reached the file) goes, with a line on standard error, and so does one whose file holds the new
// or the old text in full; one that cannot be read stays, named on standard error. The rest are
// the saves whose file is in neither state.
[[nodiscard]] std::vector<TUnfinishedSave> FindUnfinishedSaves(const std::string& stateFolder);

// Writes the new text, or with putOldBack the old one, to the save's file (ReplaceFileContents)
// and removes the record. False, with the errno value in *errorCode, when the file cannot be
// written; the record then stays for the next start.
bool FinishUnfinishedSave(TUnfinishedSave& save, bool putOldBack, int* errorCode = nullptr);

}  // namespace zt
