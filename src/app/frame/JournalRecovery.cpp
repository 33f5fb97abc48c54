// What a start offers back of the journals left by an instance that did not end cleanly.
#include "JournalRecovery.h"

#include <cstdio>

#include "ztFileStamp.h"
#include "ztJournalReplay.h"
#include "ztPaths.h"

namespace tovu {

// Rebuilds unsaved texts from left journals and words the messages about them. Each journal's
// edits are replayed over a base text, either the journal's own or the file's present one, and the
// result is then compared with the file. The flags set along the way decide what RecoveryQuestion
// adds to each document's line.
std::vector<TRecoverable> RecoverableDocuments(std::vector<zt::TLeftJournal> left, const TFileText& fileText) {
    std::vector<TRecoverable> documents;
    for (zt::TLeftJournal& journal : left) {
        TRecoverable r;
        r.Document = *journal.Contents.Document;
        const bool titled = !r.Document.Path.empty();
        r.FileChanged = titled && zt::StampOf(r.Document.Path) != r.Document.Stamp;
        std::optional<std::string> base = journal.Contents.Base;
        // Read even when the journal brings its own base, because the comparison after the replay
        // needs it too.
        const std::optional<std::string> onDisk =
            titled && zt::StampOf(r.Document.Path).Exists ? fileText(r.Document.Path) : std::nullopt;
        // Edits fit only the text they were made on, so a changed file cannot stand in for a
        // missing base.
        if (!base && !r.FileChanged) base = onDisk;
        if (!base) {
            std::fprintf(stderr, "tovu: the journal %s holds edits of %s, whose text before them is gone; it is kept\n",
                         journal.Path.c_str(), r.Document.Path.c_str());
            continue;
        }
        const zt::TReplayed replayed = zt::ReplayJournal(*base, journal.Contents.Edits);
        r.Text = replayed.Text;
        // With 10 edits in the journal and 7 applied, the end counts as lost even if the journal
        // itself reports nothing missing.
        r.LostEnd = journal.Contents.LostEnd || replayed.Applied < journal.Contents.Edits.size();
        // FileChanged is not asked here: a save just before the crash changes the stamp too, yet
        // leaves equal text.
        if (onDisk && *onDisk == r.Text) {
            zt::RemoveLeftJournal(journal);
            continue;
        }
        // Moved last, since the steps above still read the journal.
        r.Journal = std::move(journal);
        documents.push_back(std::move(r));
    }
    return documents;
}

std::string DocumentsWord(std::size_t n) {
    const std::size_t lastTwo = n % 100;
    const std::size_t last = n % 10;
    // Tested before the last digit: 12 and 112 give "документов", while 22 gives "документа".
    if (lastTwo >= 11 && lastTwo <= 14) return "документов";
    if (last == 1) return "документ";
    if (last >= 2 && last <= 4) return "документа";
    return "документов";
}

std::string RecoveryQuestion(const std::vector<TRecoverable>& documents) {
    std::string text = "После сбоя остались несохранённые изменения: " + std::to_string(documents.size()) + " " +
                       DocumentsWord(documents.size()) + ". Восстановить?\n";
    for (const TRecoverable& d : documents) {
        text += "\n";
        text += d.Document.Path.empty() ? d.Document.Caption + " (новая страница)" : d.Document.Path;
        if (d.FileChanged) text += " — файл на диске изменён после начала правки, текст откроется как копия";
        if (d.LostEnd) text += " — последние изменения потеряны";
    }
    text += "\n\n«Нет» — оставить до следующего нормального выхода из программы, «Удалить» — удалить изменения.";
    return text;
}

std::string KeptJournalsNote(const std::string& stateFolder) {
    return "Несохранённые изменения не восстановлены. Они хранятся в папке '" + stateFolder +
           "' и будут удалены при следующем нормальном выходе из программы.";
}

}  // namespace tovu
