// The journals of a window's documents: from a document's first edit after it was last clean (its
// text its file's, or a new page's empty text) to the moment it is clean again or the user drops
// it, every change of its text goes into a journal in the state folder, from which a start after
// a crash gives the text back. The document's thread only hands each change over; the journals'
// own thread writes them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ztJournalWriter.h"
#include "ztLeftJournals.h"
#include "ztTextDocument.h"

namespace zt {

class TztJournalOwner {
public:
    // What document's journal is to record about it as it starts: its file, its tab's caption,
    // its file's stamp and format. Asked at the document's first edit, while it is current.
    [[nodiscard]] virtual TJournalDocument JournalIdentity(const TztTextDocument& document) = 0;

protected:
    ~TztJournalOwner() = default;
};

class TztDocumentJournals {
public:
    // Journals go into stateFolder. owner must outlive this.
    TztDocumentJournals(std::string stateFolder, TztJournalOwner& owner);
    // What was handed over is written; the journals still open stay on disk, their documents not
    // having been closed cleanly.
    ~TztDocumentJournals();
    TztDocumentJournals(const TztDocumentJournals&) = delete;
    TztDocumentJournals& operator=(const TztDocumentJournals&) = delete;

    // Hears document from now on, until it goes.
    void Watch(TztTextDocument& document);
    // The document's text is its file's again (saved, read again) or the user dropped it: its
    // journal goes.
    void Clean(const TztTextDocument& document);
    // The document has changes to keep that no edit made (its file was deleted under it): its
    // journal starts now, with its whole text.
    void Keep(const TztTextDocument& document);
    // A left journal that a start gave back is continued by document, which holds its text now
    // and is watched; identity, when given, replaces what it records of the document (a copy of a
    // file changed on disk is an untitled page).
    void Adopt(const TztTextDocument& document, TLeftJournal journal,
               const std::optional<TJournalDocument>& identity = std::nullopt);
    // Left journals the user did not take back: held, so that no other instance takes them, until
    // the program ends cleanly.
    void Hold(TLeftJournal journal);
    // The program ends normally, every document closed: the held journals go too.
    void EndCleanly();

    // Waits until everything handed over is on disk.
    void Flush();
    [[nodiscard]] const std::string& Folder() const noexcept { return writer_.Folder(); }
    // The path of document's journal; empty while it has none.
    [[nodiscard]] std::string JournalOf(const TztTextDocument& document) const;

private:
    class TWatcher;
    TWatcher* watcherOf(const TztTextDocument& document) const;
    void forget(const TztTextDocument& document);

    TJournalWriter writer_;
    TztJournalOwner& owner_;
    std::unordered_map<const TztTextDocument*, std::unique_ptr<TWatcher>> watchers_;
    std::vector<TLeftJournal> held_;
};

// The journal's edit for a change of a document's text: its start, and how many line breaks and
// bytes it removed.
[[nodiscard]] TJournalEdit JournalEditOf(const TTextChange& change);
// The text the change put there, as the journal is handed it: lines that are slices of a block
// (a file's text, a large paste) stay where they lie, held with it; other bytes are copied.
[[nodiscard]] TJournalText JournalTextOf(const TTextChange& change);

}  // namespace zt
