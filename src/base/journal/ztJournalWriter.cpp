// The thread that writes every journal of the running program.
#include "ztJournalWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ztFileWriter.h"
#include "ztPaths.h"
#include "ztRandomName.h"

namespace zt {

namespace {

std::string newJournalPath(const std::string& folder) {
    return InFolder(folder, RandomName(std::string(kJournalPrefix), 12));
}

}  // namespace

// What the writer's thread and all its journals share; the journals hold it too, so one that
// outlives the writer can still see that it has stopped. Mutex guards everything but Folder and
// Delay, which are set before the thread starts and not changed after, and it also guards each
// journal's listed_. It is never held together with a journal's own mutex_, so the two have no
// locking order to keep.
struct TJournal::TCore {
    std::string Folder;
    std::chrono::milliseconds Delay;
    std::mutex Mutex;
    std::condition_variable Wake;
    std::condition_variable Passed;
    std::vector<std::shared_ptr<TJournal>> WithWork;
    bool Stopping = false;
    bool Stopped = false;
    std::uint64_t FlushWanted = 0;
    std::uint64_t FlushDone = 0;
};

// ---------------------------------------------------------------- a journal

TJournal::TJournal(std::shared_ptr<TCore> core, std::string path, TFileHandle adopted, std::size_t wholeLength)
    : core_(std::move(core)),
      path_(std::move(path)),
      file_(std::move(adopted)),
      whole_(wholeLength),
      cut_(bool(file_)) {}

TJournal::~TJournal() = default;

std::string TJournal::Path() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return path_;
}

// Puts the job in the journal's own queue first and lists the journal second. The writer goes the
// other way, clearing listed_ before it takes the queue, so a job that finds the journal still
// listed is sure to be seen. An empty job only lists the journal, which is how Remove gets the
// writer's attention. False means that the thread has ended and nobody will take the work.
bool TJournal::queue(TJob job) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (removed_ && (job.Record || job.ReadBase)) return true;
        if (job.Record || job.ReadBase) pending_.push_back(std::move(job));
    }
    const std::lock_guard<std::mutex> lock(core_->Mutex);
    if (core_->Stopped) return false;
    // The thread is woken for the first record of a batch only: the others wait for it anyway.
    if (!listed_) {
        listed_ = true;
        // The list shares ownership, so a journal its owner has let go of lives until its records
        // are written. This needs journals made by make_shared, as Create and Adopt make them.
        core_->WithWork.push_back(shared_from_this());
        core_->Wake.notify_one();
    }
    return true;
}

void TJournal::Append(TJournalRecord record) { queue({std::move(record), {}}); }

// read is called later, on the writer's thread and without a lock held, when its turn among the
// queued records comes; nothing is written if it returns no text.
void TJournal::AppendBase(std::function<std::optional<std::string>()> read) { queue({std::nullopt, std::move(read)}); }

void TJournal::Remove() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (removed_) return;
        removed_ = true;
        pending_.clear();
    }
    // After the writer has ended nobody else removes it.
    if (!queue({}) && file_ && ::unlink(Path().c_str()) != 0 && errno != ENOENT)
        std::fprintf(stderr, "tovu: the journal %s cannot be removed: %s\n", Path().c_str(), std::strerror(errno));
}

// Runs on the writer's thread at the first write, so making the file never holds up the thread
// that appends. When it fails, file_ stays empty and the next pass tries again.
bool TJournal::makeFile() {
    std::string path = Path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (attempt > 0) path = newJournalPath(core_->Folder);
        TFileHandle file(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (!file && errno == EEXIST) continue;
        if (!file) {
            if (!told_)
                std::fprintf(stderr, "tovu: the journal %s cannot be made: %s\n", path.c_str(), std::strerror(errno));
            told_ = true;
            return false;
        }
        // Until the lock is taken, a start of another instance may take the empty file for one left
        // behind and remove it; then another name is tried.
        struct stat st {};
        const int locked = LockFile(file.Get());
        // A link count of 0 means the name was removed between the open and the lock: what is
        // written to such a file could not be found again. Any other lock error, as from a file
        // system without locks, is accepted.
        if (locked == EWOULDBLOCK || (locked == 0 && (::fstat(file.Get(), &st) != 0 || st.st_nlink == 0))) continue;
        file_ = std::move(file);
        whole_ = 0;
        // The mark goes in front of the records and is written in one piece with them, at offset
        // 0.
        unwritten_.insert(0, kJournalMark);
        const std::lock_guard<std::mutex> lock(mutex_);
        path_ = path;
        return true;
    }
    return false;
}

// Writes all that is queued as one block and flushes it once. False asks run to list the journal
// again; by then the work is kept either in pending_, when there is no file yet, or framed in
// unwritten_.
bool TJournal::writePending() {
    std::deque<TJob> jobs;
    bool removed = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        jobs.swap(pending_);
        removed = removed_;
    }
    if (removed) {
        // The name goes while the file is still open and locked; only then is the handle let go.
        if (file_ && ::unlink(Path().c_str()) != 0 && errno != ENOENT)
            std::fprintf(stderr, "tovu: the journal %s cannot be removed: %s\n", Path().c_str(), std::strerror(errno));
        file_.Reset();
        unwritten_.clear();
        return true;
    }
    const bool fresh = !file_;
    if (fresh && !makeFile()) {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Back to the front, before anything queued meanwhile: the order of the edits is what
        // makes them replayable.
        pending_.insert(pending_.begin(), std::make_move_iterator(jobs.begin()), std::make_move_iterator(jobs.end()));
        return false;
    }
    for (TJob& job : jobs) {
        if (job.Record) {
            unwritten_ += FrameRecord(*job.Record);
        } else if (std::optional<std::string> base = job.ReadBase()) {
            unwritten_ += FrameRecord(BaseRecord(std::move(*base)));
        }
    }
    if (unwritten_.empty()) return true;
    int err = 0;
    // An adopted file may end in a torn record. With 118 whole bytes in a file of 130, the last 12
    // go before anything is added, since ReadJournal would stop at them.
    if (cut_ && ::ftruncate(file_.Get(), static_cast<off_t>(whole_)) != 0) err = errno;
    if (err == 0) err = SystemFileWriter().Write(file_.Get(), unwritten_, static_cast<off_t>(whole_));
    if (err == 0 && ::fdatasync(file_.Get()) != 0) err = errno;
    if (err != 0) {
        // Nothing half written stays at the end, where it would hide what is appended later.
        if (::ftruncate(file_.Get(), static_cast<off_t>(whole_)) != 0) err = errno;
        if (!told_)
            std::fprintf(stderr, "tovu: the journal %s cannot be written (%s); tried again\n", Path().c_str(),
                         std::strerror(err));
        told_ = true;
        return false;
    }
    cut_ = false;
    if (fresh) {
        // The new file's name reaches the disk with its folder.
        const int folder = ::open(core_->Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    // Only flushed bytes count: whole_ moves after the sync, so a failed batch is written again at
    // the same offset. A batch of 50 bytes at 118 makes it 168.
    whole_ += unwritten_.size();
    unwritten_.clear();
    told_ = false;
    return true;
}

// ---------------------------------------------------------------- the writer

TJournalWriter::TJournalWriter(std::string folder, std::chrono::milliseconds flushDelay)
    : core_(std::make_shared<TJournal::TCore>()) {
    core_->Folder = std::move(folder);
    core_->Delay = flushDelay;
    thread_ = std::thread([this] { run(); });
}

// The thread makes its last pass over the listed journals before the join returns. A journal used
// after that gets false from queue.
TJournalWriter::~TJournalWriter() {
    {
        const std::lock_guard<std::mutex> lock(core_->Mutex);
        core_->Stopping = true;
    }
    core_->Wake.notify_all();
    thread_.join();
}

const std::string& TJournalWriter::Folder() const noexcept { return core_->Folder; }

std::shared_ptr<TJournal> TJournalWriter::Create() {
    return std::make_shared<TJournal>(core_, newJournalPath(core_->Folder), TFileHandle(), 0);
}

std::shared_ptr<TJournal> TJournalWriter::Adopt(std::string path, TFileHandle locked, std::size_t wholeLength) {
    return std::make_shared<TJournal>(core_, std::move(path), std::move(locked), wholeLength);
}

// Each caller draws a number and waits until a pass that began after it has ended. With FlushDone
// at 3, two callers draw 4 and 5 and one pass serves both; a caller arriving during that pass
// draws 6 and waits for the next. The wait also ends when a write in the pass failed.
void TJournalWriter::Flush() {
    std::unique_lock<std::mutex> lock(core_->Mutex);
    const std::uint64_t wanted = ++core_->FlushWanted;
    core_->Wake.notify_all();
    core_->Passed.wait(lock, [&] { return core_->FlushDone >= wanted || core_->Stopped; });
}

void TJournalWriter::run() {
    TJournal::TCore& core = *core_;
    std::unique_lock<std::mutex> lock(core.Mutex);
    for (;;) {
        core.Wake.wait(lock,
                       [&] { return core.Stopping || !core.WithWork.empty() || core.FlushWanted > core.FlushDone; });
        // A batch gathers what comes within the delay, unless someone waits for it.
        if (!core.Stopping && core.FlushWanted == core.FlushDone)
            core.Wake.wait_for(lock, core.Delay, [&] { return core.Stopping || core.FlushWanted > core.FlushDone; });
        // Read under the same lock as the list is taken, so whatever was queued before a Flush is
        // in the batch that answers it.
        const std::uint64_t serving = core.FlushWanted;
        const bool stopping = core.Stopping;
        std::vector<std::shared_ptr<TJournal>> batch;
        batch.swap(core.WithWork);
        for (const auto& journal : batch) journal->listed_ = false;
        lock.unlock();
        std::vector<std::shared_ptr<TJournal>> again;
        for (const auto& journal : batch) {
            if (!journal->writePending()) again.push_back(journal);
        }
        // A journal nobody else holds is destroyed here, before the lock is taken again.
        batch.clear();
        lock.lock();
        // What failed (a full disk) is tried again with the next batch; at the end it is given up.
        if (!stopping) {
            for (const auto& journal : again) {
                // An append during the write may have listed it already, and it must not stand in
                // the list twice. The delay at the top of the loop spaces the retries.
                if (!journal->listed_) {
                    journal->listed_ = true;
                    core.WithWork.push_back(journal);
                }
            }
        }
        core.FlushDone = std::max(core.FlushDone, serving);
        core.Passed.notify_all();
        // stopping was read before the batch, so a stop that arrives during the writing still gets
        // a full pass. The last pass repeats while new work was listed, but ends at the first
        // failure: a full disk must not keep the program from closing.
        if (stopping && (core.WithWork.empty() || !again.empty())) {
            core.Stopped = true;
            core.Passed.notify_all();
            return;
        }
    }
}

}  // namespace zt
