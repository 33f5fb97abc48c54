// The journals an instance of the program left when it did not end cleanly.
#include "ztLeftJournals.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ztFileWriter.h"
#include "ztPaths.h"

namespace zt {

namespace {

// The last write time in nanoseconds, so that journals written within the same second still sort
// apart: 5 s and 20 ns give 5000000020. When fstat fails the result is 0, which puts the journal
// first, as the oldest.
std::int64_t modifiedNs(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return 0;
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

}  // namespace

std::vector<TLeftJournal> FindLeftJournals(const std::string& folder) {
    std::vector<std::pair<std::int64_t, TLeftJournal>> found;
    for (const std::string& name : FolderEntries(folder, kJournalPrefix)) {
        TLeftJournal journal;
        journal.Path = InFolder(folder, name);
        // O_RDWR: the instance that takes it over appends to it.
        journal.Lock = OpenIfFree(journal.Path, O_RDWR);
        // Without a handle the journal is passed over silently and its file stays.
        if (!journal.Lock) continue;
        std::string bytes;
        if (const int e = TSystemFileWriter().ReadAll(journal.Lock.Get(), bytes); e != 0) {
            std::fprintf(stderr, "tovu: the journal %s cannot be read and is kept: %s\n", journal.Path.c_str(),
                         std::strerror(e));
            continue;
        }
        journal.Contents = ReadJournal(bytes);
        bytes = {};
        if (journal.Contents.Unreadable) {
            std::fprintf(stderr, "tovu: the journal %s is damaged and cannot be read; it is kept\n",
                         journal.Path.c_str());
            continue;
        }
        // A journal with no Document record goes even if it has edits; one with a Document and a
        // Base but no edits is kept.
        if (!journal.Contents.Document || (!journal.Contents.Base && journal.Contents.Edits.empty())) {
            // Ended before any of the document's text reached it.
            RemoveLeftJournal(journal);
            continue;
        }
        const std::int64_t when = modifiedNs(journal.Lock.Get());
        found.emplace_back(when, std::move(journal));
    }
    // Only the times are compared, so journals with equal times keep the order in which the folder
    // listing gave them.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TLeftJournal> journals;
    for (auto& [when, journal] : found) journals.push_back(std::move(journal));
    return journals;
}

bool RemoveLeftJournal(TLeftJournal& journal) {
    // A file that is already gone counts as removed.
    if (::unlink(journal.Path.c_str()) != 0 && errno != ENOENT) {
        std::fprintf(stderr, "tovu: the journal %s cannot be removed: %s\n", journal.Path.c_str(),
                     std::strerror(errno));
        return false;
    }
    // The lock is let go only after the unlink, so no other instance can take the journal over in
    // between; when the unlink fails, the caller still holds it.
    journal.Lock.Reset();
    return true;
}

}  // namespace zt
