// What a start offers back of the journals that an instance which did not end cleanly left: the
// text of each document as far as its journal goes, whether its file changed on disk since its
// edits began, and the one question about all of them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ztLeftJournals.h"

namespace tovu {

struct TRecoverable {
    zt::TLeftJournal Journal;
    zt::TJournalDocument Document;
    // The recovered text: the lines, each followed by CR LF.
    std::string Text;
    // The file on disk is no longer the one the edits were made on (another program changed,
    // replaced or deleted it): the text opens as an untitled copy beside it, never over it.
    bool FileChanged = false;
    // The last edits were lost (a power cut in the middle of a write).
    bool LostEnd = false;
};

// The text the file at path gives now, in the form a document holds it; none when it cannot be
// read.
using TFileText = std::function<std::optional<std::string>(const std::string& path)>;

// The documents that can be given back, in the journals' order. A journal without the text its
// edits started from uses its file's (fileText) while the file is the same; where that is gone
// too, the journal is kept, named on standard error, and left out. A journal whose text its file
// holds already (saved just before the crash) has nothing to give back and is removed.
[[nodiscard]] std::vector<TRecoverable> RecoverableDocuments(std::vector<zt::TLeftJournal> left,
                                                             const TFileText& fileText);

// "После сбоя остались несохранённые изменения: N документов. Восстановить?", with the list of
// the documents, one a line, and what is to know about each.
[[nodiscard]] std::string RecoveryQuestion(const std::vector<TRecoverable>& documents);

// Where the journals are kept after "Нет", and until when.
[[nodiscard]] std::string KeptJournalsNote(const std::string& stateFolder);

// "документ", "документа" or "документов", as Russian counts n.
[[nodiscard]] std::string DocumentsWord(std::size_t n);

}  // namespace tovu
