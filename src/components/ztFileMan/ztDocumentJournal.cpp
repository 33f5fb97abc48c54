// The journals of a window's documents.
#include "ztDocumentJournal.h"

#include "ztFileStamp.h"
#include "ztJournalFormat.h"

namespace zt {

TJournalEdit JournalEditOf(const TTextChange& change) {
    TJournalEdit e;
    e.Kind = TJournalRecordKind::ReplaceRange;
    e.Line = static_cast<std::uint32_t>(change.Start.Line);
    e.Byte = static_cast<std::uint64_t>(change.Start.Col);
    const auto& removed = change.Removed.Lines;
    e.Removed = removed.empty() ? 0 : static_cast<std::uint32_t>(removed.size() - 1);
    e.RemovedTail = removed.empty() ? 0 : removed.back().size();
    return e;
}

TJournalText JournalTextOf(const TTextChange& change) {
    struct TToJournal final : TTextPieces {
        void Shared(std::string_view bytes, const TTextBlock& block, std::size_t loneBreaks) override {
            Text.Share(bytes, block, loneBreaks);
        }
        void Copied(std::string_view bytes) override { Text.Copy(bytes); }
        void Break() override { Text.Break(); }
        TJournalText Text;
    } pieces;
    change.Document.Lines().Pieces(change.Start, change.NewEnd, pieces);
    return std::move(pieces.Text);
}

class TztDocumentJournals::TWatcher final : public TztLineWatcher {
public:
    TWatcher(TztDocumentJournals& journals, TztTextDocument& document) : journals_(journals), document_(document) {
        document_.AddWatcher(*this);
    }
    ~TWatcher() {
        if (!gone_) document_.RemoveWatcher(*this);
    }
    TWatcher(const TWatcher&) = delete;
    TWatcher& operator=(const TWatcher&) = delete;

    std::shared_ptr<TJournal> Journal;

    void TextChanged(const TTextChange& change) override {
        if (change.Kind == TChangeKind::Reset) {
            // All the text at once (assigned, or read again): the edits before it are in it.
            if (Journal) Journal->Append(BaseRecord(document_.Text()));
            return;
        }
        if (Journal) {
            Journal->Append(EditRecord(JournalEditOf(change), JournalTextOf(change)));
            return;
        }
        // The caret rules alone change nothing the file would hold.
        if (change.Kind != TChangeKind::Caret) Start(&change);
    }

    // The encoding changes only within a step that changes the text as well: a journal that has
    // not started yet starts with that change, and what it records of the document then tells the
    // encoding.
    void EncodingChanged() override {
        if (Journal) Journal->Append(EncodingRecord(document_.IsUtf8));
    }

    void DocumentGone(const TztTextDocument&) override {
        gone_ = true;
        journals_.forget(document_);
    }

    // The journal's first records: the document, and the text its edits start from. That is
    // the file's, read on the journal's thread, while the file is still the one the document
    // was read from; otherwise the document's own text, which holds the first change already.
    void Start(const TTextChange* first) {
        const TJournalDocument identity = journals_.owner_.JournalIdentity(document_);
        Journal = journals_.writer_.Create();
        Journal->Append(DocumentRecord(identity));
        if (first && !identity.Path.empty() && identity.Stamp.Exists && StampOf(identity.Path) == identity.Stamp) {
            Journal->AppendBase([identity] { return ReadJournalBase(identity); });
            Journal->Append(EditRecord(JournalEditOf(*first), JournalTextOf(*first)));
        } else {
            Journal->Append(BaseRecord(document_.Text()));
        }
    }

private:
    TztDocumentJournals& journals_;
    TztTextDocument& document_;
    bool gone_ = false;
};

TztDocumentJournals::TztDocumentJournals(std::string stateFolder, TztJournalOwner& owner)
    : writer_(std::move(stateFolder)), owner_(owner) {}

TztDocumentJournals::~TztDocumentJournals() { watchers_.clear(); }

TztDocumentJournals::TWatcher* TztDocumentJournals::watcherOf(const TztTextDocument& document) const {
    const auto it = watchers_.find(&document);
    return it == watchers_.end() ? nullptr : it->second.get();
}

void TztDocumentJournals::forget(const TztTextDocument& document) { watchers_.erase(&document); }

void TztDocumentJournals::Watch(TztTextDocument& document) {
    if (!watcherOf(document)) watchers_.emplace(&document, std::make_unique<TWatcher>(*this, document));
}

void TztDocumentJournals::Clean(const TztTextDocument& document) {
    TWatcher* w = watcherOf(document);
    if (!w || !w->Journal) return;
    w->Journal->Remove();
    w->Journal.reset();
}

void TztDocumentJournals::Keep(const TztTextDocument& document) {
    if (TWatcher* w = watcherOf(document); w && !w->Journal) w->Start(nullptr);
}

void TztDocumentJournals::Adopt(const TztTextDocument& document, TLeftJournal journal,
                                const std::optional<TJournalDocument>& identity) {
    TWatcher* w = watcherOf(document);
    if (!w) {
        Hold(std::move(journal));
        return;
    }
    if (w->Journal) w->Journal->Remove();
    w->Journal = writer_.Adopt(journal.Path, std::move(journal.Lock), journal.Contents.WholeLength);
    if (identity) w->Journal->Append(DocumentRecord(*identity));
}

void TztDocumentJournals::Hold(TLeftJournal journal) { held_.push_back(std::move(journal)); }

void TztDocumentJournals::EndCleanly() {
    for (TLeftJournal& journal : held_) RemoveLeftJournal(journal);
    held_.clear();
}

void TztDocumentJournals::Flush() { writer_.Flush(); }

std::string TztDocumentJournals::JournalOf(const TztTextDocument& document) const {
    const TWatcher* w = watcherOf(document);
    return w && w->Journal ? w->Journal->Path() : std::string();
}

}  // namespace zt
