// The journals an instance of the program left when it did not end cleanly: found at the next
// start, where no running instance holds them, to be offered back, kept, or removed.
#pragma once

#include <string>
#include <vector>

#include "ztFileLock.h"
#include "ztJournalRecords.h"

namespace zt {

struct TLeftJournal {
    std::string Path;
    // Held from the moment it is found, so that another instance starting meanwhile leaves it.
    TFileHandle Lock;
    TJournalContents Contents;
};

// The journals in folder ("journal-" and a name) that no running instance holds, read. One that
// cannot be read at all is named on standard error and left as it is; one that holds nothing (cut
// before its first record was whole, or without any text and edit) is removed. The rest, in the
// order their files were last written, oldest first.
[[nodiscard]] std::vector<TLeftJournal> FindLeftJournals(const std::string& folder);

// Removes the journal's file: false, with a line on standard error, when it cannot be.
bool RemoveLeftJournal(TLeftJournal& journal);

}  // namespace zt
