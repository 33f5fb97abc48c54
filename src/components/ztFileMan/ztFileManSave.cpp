// The document manager: saving and the save question.
#include "ztFileMan.h"

#include "ztPaths.h"

namespace zt {

bool TztFileMan::ExecuteSave(bool useCurrentName, const std::string& proposedName) {
    const std::string defaultExt = FileExt(DefaultExt);
    saveDialog_.FileName = proposedName.empty() ? fileName_ : proposedName;
    // The dialog adds the default extension itself, so it is offered without it.
    if (!defaultExt.empty() && FileExt(saveDialog_.FileName) == defaultExt)
        saveDialog_.FileName = WithoutExt(saveDialog_.FileName);
    loadDialog(saveDialog_, SaveTitle, SaveOptions);

    const bool keepName = useCurrentName && !fileName_.empty();
    if (!keepName && !dialogs_.ExecuteSave(saveDialog_)) return false;
    if (!OnReadySave) return false;

    std::string target = keepName ? fileName_ : saveDialog_.FileName;
    if (target.empty()) return false;
    // The default extension is for a name chosen in the dialog; a file without one ("README",
    // "Makefile") is saved under its own name.
    if (!keepName && FileExt(target).empty()) target += defaultExt;
    if (!OnReadySave(*this, target)) return false;

    const int i = currentIndex();
    if (i >= 0) {
        tabs_->SetCaption(i, FileNamePart(target));
        records_[static_cast<std::size_t>(i)].Path = target;
    }
    SetFileName(target);
    modified_ = false;
    return true;
}

bool TztFileMan::SaveFile() { return ExecuteSave(true) || ExecuteSave(false); }

bool TztFileMan::SaveFileAs(const std::string& proposedName) { return ExecuteSave(false, proposedName); }

std::string TztFileMan::checkMessage() {
    static constexpr std::string_view placeholder = "%s";
    if (CheckMsg.find(placeholder) == std::string::npos) return CheckMsg;
    std::string name = FileNamePart(fileName_);
    if (name.empty()) {
        const int i = currentIndex();
        if (i >= 0) name = tabs_->Caption(i);
    }
    if (OnGetFileName) OnGetFileName(*this, name);
    std::string message;
    std::size_t from = 0;
    for (std::size_t at; (at = CheckMsg.find(placeholder, from)) != std::string::npos; from = at + placeholder.size())
        message.append(CheckMsg, from, at - from).append(name);
    message.append(CheckMsg, from);
    return message;
}

TQueryAnswer TztFileMan::QuerySave() {
    if (!modified_) return TQueryAnswer::Ok;
    switch (boxes_.AskYesNoCancel(checkMessage())) {
        case TMsgAnswer::Yes:
            // A Yes whose save was cancelled or failed must not let the document be dropped:
            // the user asked for the changes to be kept.
            return SaveFile() ? TQueryAnswer::Yes : TQueryAnswer::Cancel;
        case TMsgAnswer::No:
            return TQueryAnswer::No;
        case TMsgAnswer::Cancel:
            break;
    }
    return TQueryAnswer::Cancel;
}

}  // namespace zt
