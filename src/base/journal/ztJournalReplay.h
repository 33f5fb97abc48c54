// The text a journal's edits give when they are made again on the text they started from.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ztJournalRecords.h"

namespace zt {

struct TReplayed {
    // The lines, each followed by CR LF.
    std::string Text;
    // The edits made; fewer than given when one did not fit the text (a journal that does not
    // belong to its base), which ends the replay.
    std::size_t Applied = 0;
};

// base: the lines each followed by CR LF, as a document gives its text; the edits' texts, their
// lines joined by CR LF. Only a CR LF pair breaks a line: a lone CR or LF is a character of it. A
// line shorter than an edit's byte is filled with blanks up to it first, as a document fills a
// line an edit starts beyond.
[[nodiscard]] TReplayed ReplayJournal(std::string_view base, const std::vector<TJournalEdit>& edits);

}  // namespace zt
