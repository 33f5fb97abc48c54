// The document manager: new and opened documents, tab records, closing.
#include "ztFileMan.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ztPaths.h"

namespace zt {

// Keeps records_ and the tab strip parallel, so that one index serves both, while the current
// document's name and modified flag live in fileName_ and modified_. A switch made here fires
// OnChanging while the old tab is still current, moves the index, then fires OnChange.
// StoreTabState and RestoreTabState carry a document into and out of the record at the strip's
// current index, so each must run on its own side of that move. Without multi-tab mode no records
// are made, and NewFile and OpenFile ask about unsaved changes first.
TztFileMan::~TztFileMan() { SetTabControl(nullptr); }

void TztFileMan::SetTabControl(TztTabStrip* tabs) {
    if (tabs == tabs_) return;
    if (tabs_ && tabs_->Events() == this) tabs_->SetEvents(nullptr);
    tabs_ = tabs;
    if (tabs_) {
        // A strip is kept in step with one manager: the one it had lets it go.
        if (TztTabEvents* before = tabs_->Events()) before->StripGone();
        tabs_->SetEvents(this);
    }
}

void TztFileMan::TabLeaving() {
    if (files_) files_->TabLeaving();
}

void TztFileMan::TabEntered() {
    if (files_) files_->TabEntered();
}

std::vector<std::string> TztFileMan::FilePaths() const {
    std::vector<std::string> paths;
    paths.reserve(records_.size());
    for (const TabRecord& r : records_) paths.push_back(r.Path);
    return paths;
}

int TztFileMan::IndexOfFile(const std::string& name) const {
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (!records_[i].Path.empty() && SamePath(records_[i].Path, name)) return static_cast<int>(i);
    return -1;
}

// Checks the strip's index against the records as well, so a strip with more tabs than records
// yields -1 instead of an index past the end.
int TztFileMan::currentIndex() const noexcept {
    if (!IsMultiTab()) return -1;
    const int i = tabs_->TabIndex();
    return i >= 0 && i < RecordCount() ? i : -1;
}

bool TztFileMan::isUntouchedSinglePage() const noexcept {
    return tabs_->Count() == 1 && records_.size() == 1 && fileName_.empty() && !modified_;
}

void TztFileMan::fireChanging() { TabLeaving(); }

void TztFileMan::fireChange() { TabEntered(); }

void TztFileMan::loadDialog(TztFileDialog& d, const std::string& title, TOpenOptions options) const {
    const std::string ext = FileExt(DefaultExt);
    d.DefaultExt = ext.empty() ? std::string() : ext.substr(1);
    d.Filter = Filter;
    d.FilterIndex = FilterIndex;
    d.InitialDir = InitialDir;
    d.Options = options;
    d.Title = title;
}

// Erases from both lists so that later tabs keep matching their records. It fires no event and
// selects no tab; the caller does both where needed, and index must be valid.
void TztFileMan::removeRecord(int index) {
    records_.erase(records_.begin() + index);
    tabs_->Delete(index);
}

void TztFileMan::NewFile() {
    if (!IsMultiTab() && QuerySave() == TQueryAnswer::Cancel) return;
    if (!files_) return;
    if (IsMultiTab()) {
        // The untouched untitled page gives way without being stored; its history goes with it.
        if (isUntouchedSinglePage()) {
            files_->DocumentClosing();
            removeRecord(0);
        } else {
            fireChanging();
        }
    }
    const std::string name = files_->NewDocumentName();
    if (IsMultiTab()) {
        records_.push_back(TabRecord{});
        const int index = tabs_->Count();
        tabs_->Insert(index, name);
        tabs_->SetTabIndex(index);
        fireChange();
    }
    modified_ = false;
    SetFileName(std::string());
}

bool TztFileMan::OpenFile(std::string name) {
    if (!IsMultiTab() && QuerySave() == TQueryAnswer::Cancel) return false;
    loadDialog(openDialog_, OpenTitle, OpenOptions);
    if (name.empty()) {
        openDialog_.FileName.clear();
        if (!dialogs_.ExecuteOpen(openDialog_)) return false;
        name = openDialog_.FileName;
        if (name.empty()) return false;
    }
    if (!files_) return false;

    bool replacePage = false;
    bool stored = false;
    if (IsMultiTab()) {
        const int open = IndexOfFile(name);
        if (open >= 0) {
            if (open != tabs_->TabIndex()) {
                fireChanging();
                tabs_->SetTabIndex(open);
                fireChange();
            }
            return false;
        }
        replacePage = isUntouchedSinglePage();
        if (!replacePage) {
            fireChanging();
            stored = currentIndex() >= 0;
        }
    }

    std::optional<DocumentState> state = files_->ReadDocument(name);
    if (!state) {
        // The current document was handed to its record for a switch that does not happen; taking
        // it back leaves it exactly as it was (its undo history is in that record now).
        if (stored) fireChange();
        return false;
    }
    if (IsMultiTab()) {
        if (replacePage) removeRecord(0);
        records_.push_back(TabRecord{name, false, std::move(*state)});
        const int index = tabs_->Count();
        tabs_->Insert(index, FileNamePart(name));
        tabs_->SetTabIndex(index);
    }
    SetFileName(name);
    modified_ = false;
    return true;
}

bool TztFileMan::DropCurrentTab() {
    if (!IsMultiTab()) return false;
    if (files_) files_->DocumentClosing();
    const int i = currentIndex();
    if (i < 0) return false;
    removeRecord(i);
    const int count = tabs_->Count();
    if (count == 0) {
        // No document is left to be named or asked about.
        modified_ = false;
        SetFileName(std::string());
        return true;
    }
    tabs_->SetTabIndex(std::min(i, count - 1));
    fireChange();
    return true;
}

bool TztFileMan::CloseFile() {
    if (!CanCloseFile()) return false;
    if (IsMultiTab()) return DropCurrentTab();
    return true;
}

bool TztFileMan::CloseAll() {
    if (!IsMultiTab()) return CanCloseFile();
    // Yes to all or No to all, once answered, answers for the documents still to come.
    std::optional<TMsgAnswer> forAll;
    while (tabs_->Count() > 0) {
        if (currentIndex() < 0) {
            // Nothing current to ask about: bring the first tab in rather than loop forever.
            tabs_->SetTabIndex(0);
            fireChange();
            if (currentIndex() < 0) return false;
        }
        if (modified_) {
            if (!forAll) {
                const std::string message = checkMessage();
                const TMsgAnswer answer =
                    modifiedCount() > 1 ? boxes_.AskYesNoCancelAll(message) : boxes_.AskYesNoCancel(message);
                if (answer == TMsgAnswer::YesToAll || answer == TMsgAnswer::NoToAll) forAll = answer;
                if (carryOut(answer) == TQueryAnswer::Cancel) return false;
            } else if (carryOut(*forAll) == TQueryAnswer::Cancel) {
                return false;
            }
        }
        DropCurrentTab();
    }
    return true;
}

int TztFileMan::modifiedCount() const noexcept {
    const int current = currentIndex();
    int count = 0;
    for (int i = 0; i < RecordCount(); ++i)
        if (i == current ? modified_ : records_[static_cast<std::size_t>(i)].Modified) ++count;
    return count;
}

DocumentState* TztFileMan::TabState() noexcept {
    const int i = currentIndex();
    return i < 0 ? nullptr : &records_[static_cast<std::size_t>(i)].State;
}

void TztFileMan::StoreTabState() {
    const int i = currentIndex();
    if (i >= 0) records_[static_cast<std::size_t>(i)].Modified = modified_;
}

DocumentState* TztFileMan::RestoreTabState() {
    const int i = currentIndex();
    if (i < 0) return nullptr;
    TabRecord& r = records_[static_cast<std::size_t>(i)];
    SetFileName(r.Path);
    modified_ = r.Modified;
    return &r.State;
}

}  // namespace zt
