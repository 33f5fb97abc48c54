// The thread that writes every journal of the running program, so that an edit never waits on
// the disk: the editor hands each journal its records, and the thread appends them in batches and
// flushes them to disk, within FlushDelay of the first record of a batch and the time to write.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ztFileLock.h"
#include "ztJournalRecords.h"

namespace zt {

class TJournalWriter;

// One document's journal. Its calls take a lock only as long as it takes to hand a record over;
// everything that touches the disk is the writer thread's.
class TJournal : public std::enable_shared_from_this<TJournal> {
public:
    // Its file's path; the name may still change until the writer thread has made the file.
    [[nodiscard]] std::string Path() const;

    void Append(TJournalRecord record);
    // The text the edits start from, from read, which the writer thread runs (a file read there,
    // not on the caller's thread); when it gives none, no Base record is written.
    void AppendBase(std::function<std::optional<std::string>()> read);
    // The document is clean (saved, or closed without saving, or the program ends normally): the
    // file goes, with what was not yet written; what is appended afterwards is dropped.
    void Remove();

    struct TCore;
    TJournal(std::shared_ptr<TCore> core, std::string path, TFileHandle adopted, std::size_t wholeLength);
    ~TJournal();
    TJournal(const TJournal&) = delete;
    TJournal& operator=(const TJournal&) = delete;

private:
    friend class TJournalWriter;
    struct TJob {
        std::optional<TJournalRecord> Record;
        std::function<std::optional<std::string>()> ReadBase;
    };
    // The writer thread's part: makes the file if it is not there yet, writes what is pending,
    // flushes it. False when something is left to write (a full disk): it is tried again.
    bool writePending();
    bool makeFile();
    // False once the writer has ended.
    bool queue(TJob job);

    std::shared_ptr<TCore> core_;
    mutable std::mutex mutex_;
    std::string path_;
    // A deque: a burst of edits (a replace all) never moves what is queued already.
    std::deque<TJob> pending_;
    bool removed_ = false;
    // Guarded by the core's mutex: in its list of journals with work.
    bool listed_ = false;
    // --- the writer thread's alone
    TFileHandle file_;
    // The bytes of whole records in the file; after a failed write the file is cut back to it.
    std::size_t whole_ = 0;
    std::string unwritten_;
    // An adopted file is cut to its whole records before anything is appended.
    bool cut_ = false;
    bool told_ = false;
};

class TJournalWriter {
public:
    // The journals' files go into folder (the state folder).
    explicit TJournalWriter(std::string folder, std::chrono::milliseconds flushDelay = std::chrono::milliseconds(500));
    // Writes what was handed over, then ends the thread.
    ~TJournalWriter();
    TJournalWriter(const TJournalWriter&) = delete;
    TJournalWriter& operator=(const TJournalWriter&) = delete;

    // A new journal ("journal-" and a random name in the folder, mode 0600, locked while it
    // lives), its file made by the writer thread, starting with the mark.
    [[nodiscard]] std::shared_ptr<TJournal> Create();
    // A journal left by an instance that ended, whose lock the caller took: it is cut to its
    // whole records (wholeLength bytes), and what is appended follows them.
    [[nodiscard]] std::shared_ptr<TJournal> Adopt(std::string path, TFileHandle locked, std::size_t wholeLength);

    // Waits until everything handed over before the call is on disk.
    void Flush();

    [[nodiscard]] const std::string& Folder() const noexcept;

private:
    void run();

    std::shared_ptr<TJournal::TCore> core_;
    std::thread thread_;
};

}  // namespace zt
