// The document manager: saving and the save question.
#include "ztFileMan.h"

#include "ztDocumentMessages.h"
#include "ztPaths.h"

namespace zt {

bool TztFileMan::ExecuteSave(bool useCurrentName, const std::string& proposedName) {
    const std::string defaultExt = saveExtension();
    saveDialog_.FileName = proposedName.empty() ? fileName_ : proposedName;
    // The dialog adds the default extension itself, so it is offered without it; any other
    // extension stays in sight.
    if (const std::string pageExt = FileExt(DefaultExt); !pageExt.empty() && FileExt(saveDialog_.FileName) == pageExt)
        saveDialog_.FileName = WithoutExt(saveDialog_.FileName);
    loadDialog(saveDialog_, SaveTitle, SaveOptions);
    saveDialog_.DefaultExt = defaultExt.empty() ? std::string() : defaultExt.substr(1);

    const bool keepName = useCurrentName && !fileName_.empty() && mayKeepName();
    if (!keepName && !dialogs_.ExecuteSave(saveDialog_)) return false;
    if (!files_) return false;

    std::string target = keepName ? fileName_ : saveDialog_.FileName;
    if (target.empty()) return false;
    // The default extension is for a name chosen in the dialog; a file without one ("README",
    // "Makefile") is saved under its own name.
    if (!keepName && FileExt(target).empty()) target += defaultExt;
    // Two tabs on one path would let the older text overwrite the newer without a word: the
    // other tab gives the path up once the file is replaced.
    const int other = keepName ? -1 : otherTabOf(target);
    if (other >= 0 && boxes_.AskYesNo(OpenInAnotherTabQuestion(target)) != TMsgAnswer::Yes) return false;
    if (!files_->WriteDocument(target)) return false;
    if (other >= 0) releaseTab(other);

    const int i = currentIndex();
    if (i >= 0) {
        tabs_->SetCaption(i, FileNamePart(target));
        records_[static_cast<std::size_t>(i)].Path = target;
    }
    SetFileName(target);
    modified_ = false;
    return true;
}

bool TztFileMan::SaveFile() {
    if (!mayKeepName()) return ExecuteSave(false);
    return ExecuteSave(true) || ExecuteSave(false);
}

bool TztFileMan::mayKeepName() { return !files_ || files_->MayKeepName(); }

// The document's own: its file's, or an untitled page's tab's ("Страница1.css"), so that a style
// sheet or a template named without an extension stays one; else the default extension.
std::string TztFileMan::saveExtension() const {
    std::string name = fileName_;
    if (name.empty()) {
        const int i = currentIndex();
        if (i >= 0) name = tabs_->Caption(i);
    }
    const std::string own = FileExt(name);
    return own.empty() ? FileExt(DefaultExt) : own;
}

int TztFileMan::otherTabOf(const std::string& target) const {
    if (!IsMultiTab()) return -1;
    const int current = currentIndex();
    for (int i = 0; i < RecordCount(); ++i)
        if (i != current && !records_[static_cast<std::size_t>(i)].Path.empty() &&
            SamePath(records_[static_cast<std::size_t>(i)].Path, target))
            return i;
    return -1;
}

void TztFileMan::releaseTab(int index) {
    TabRecord& r = records_[static_cast<std::size_t>(index)];
    if (!r.Modified) {
        // Its text is the file's old contents, which the user has just chosen to replace.
        const int current = tabs_->TabIndex();
        removeRecord(index);
        tabs_->SetTabIndex(index < current ? current - 1 : current);
        return;
    }
    // Changes never saved stay, as an untitled page that asks before it is closed.
    const std::string name = files_ ? files_->UntitledName(tabs_->Caption(index)) : tabs_->Caption(index);
    r.Path.clear();
    tabs_->SetCaption(index, name);
}

bool TztFileMan::SaveFileAs(const std::string& proposedName) { return ExecuteSave(false, proposedName); }

std::string TztFileMan::checkMessage() {
    static constexpr std::string_view placeholder = "%s";
    if (CheckMsg.find(placeholder) == std::string::npos) return CheckMsg;
    std::string name = FileNamePart(fileName_);
    if (name.empty()) {
        const int i = currentIndex();
        if (i >= 0) name = tabs_->Caption(i);
    }
    std::string message;
    std::size_t from = 0;
    for (std::size_t at; (at = CheckMsg.find(placeholder, from)) != std::string::npos; from = at + placeholder.size())
        message.append(CheckMsg, from, at - from).append(name);
    message.append(CheckMsg, from);
    return message;
}

TQueryAnswer TztFileMan::QuerySave() {
    if (!modified_) return TQueryAnswer::Ok;
    return carryOut(boxes_.AskYesNoCancel(checkMessage()));
}

TQueryAnswer TztFileMan::carryOut(TMsgAnswer answer) {
    switch (answer) {
        case TMsgAnswer::Yes:
        case TMsgAnswer::YesToAll:
            // A Yes whose save was cancelled or failed must not let the document be dropped:
            // the user asked for the changes to be kept.
            return SaveFile() ? TQueryAnswer::Yes : TQueryAnswer::Cancel;
        case TMsgAnswer::No:
        case TMsgAnswer::NoToAll: return TQueryAnswer::No;
        case TMsgAnswer::Cancel: break;
    }
    return TQueryAnswer::Cancel;
}

}  // namespace zt
