// The main window's side of the documents.
#include "ztDocumentHandlers.h"

#include <utility>

#include "ztDocumentFile.h"
#include "ztDocumentMessages.h"
#include "ztFileErrors.h"
#include "ztFileFilter.h"
#include "ztJournalFormat.h"
#include "ztPaths.h"
#include "ztTextCase.h"

namespace zt {

TztDocumentHandlers::TztDocumentHandlers(TztFileMan& fileMan, TztCustomMemo& editor, TztMessageBoxes& boxes)
    : fileMan_(fileMan), boxes_(boxes), document_(editor) {
    fileMan_.OnReadyCreate = [this](TztFileMan&, std::string& name) { FileMan1ReadyCreate(name); };
    fileMan_.OnReadyOpen = [this](TztFileMan&, const std::string& name, DocumentState& state) {
        return FileMan1ReadyOpen(name, state);
    };
    fileMan_.OnReadySave = [this](TztFileMan&, const std::string& name) { return FileMan1ReadySave(name); };
    fileMan_.OnCloseFile = [this](TztFileMan&) { FileMan1CloseFile(); };
    // Only part of a binary file is in the editor: Save asks where to write it.
    fileMan_.OnCanKeepName = [this](TztFileMan&) { return !document_.Format.Truncated; };
    fileMan_.OnUntitledName = [this](TztFileMan&, std::string& name) {
        const std::string ext = FileExt(name);
        name = UntitledName(tabs(), ext.empty() ? ".html" : ext);
    };
    if (TztTabStrip* strip = fileMan_.TabControl()) {
        strip->OnChanging = [this](TztTabStrip&) { TabControlChanging(); };
        strip->OnChange = [this](TztTabStrip&) { TabControlChange(); };
    }
}

void TztDocumentHandlers::SetJournals(TztDocumentJournals* journals) noexcept {
    journals_ = journals;
    document_.Journals = journals;
}

TJournalDocument TztDocumentHandlers::JournalIdentity(const TztTextDocument& document) {
    TJournalDocument identity;
    // Only the current document is edited.
    if (&document != &document_.Editor().Document()) return identity;
    identity.Path = fileMan_.FileName();
    if (TztTabStrip* strip = tabs(); strip && strip->TabIndex() >= 0)
        identity.Caption = strip->Caption(strip->TabIndex());
    identity.Stamp = document_.Format.Stamp;
    identity.Format = PackFileFormat(document_.Format, IsUtf8());
    return identity;
}

void TztDocumentHandlers::journalClean() {
    if (journals_) journals_->Clean(document_.Editor().Document());
}

void TztDocumentHandlers::ShowRecoveredText(std::string text, const TFileFormat& format, bool isUtf8) {
    loading_ = true;
    TztTextDocument& document = document_.Editor().Document();
    document.IsUtf8 = isUtf8;
    document_.Format = format;
    document_.Editor().AssignText(std::move(text), {});
    document_.Editor().UndoChanged();
    loading_ = false;
    fileMan_.SetModified();
    mark("*");
    if (OnMoveCursor) OnMoveCursor();
    UpdateCaption();
}

void TztDocumentHandlers::mark(const std::string& m) const {
    if (OnModifiedMark) OnModifiedMark(m);
}

void TztDocumentHandlers::warn(const std::string& message) const {
    if (OnWarning) OnWarning(message);
}

void TztDocumentHandlers::markTab() const {
    if (TztTabStrip* strip = tabs(); strip && strip->TabIndex() >= 0)
        strip->SetHint(strip->TabIndex(), document_.Format.Truncated ? BinaryTabHint() : std::string());
}

void TztDocumentHandlers::folderChanged(const std::string& fileName) {
    const std::string folder = FolderOf(fileName);
    fileMan_.InitialDir = folder;
    if (OnFolderChanged) OnFolderChanged(folder);
}

std::string TztDocumentHandlers::UntitledName(const TztTabStrip* tabs, const std::string& ext) {
    for (int n = 1;; ++n) {
        std::string name = "Страница" + std::to_string(n) + ext;
        if (!tabs || tabs->IndexOfCaption(name) < 0) return name;
    }
}

void TztDocumentHandlers::FileMan1ReadyCreate(std::string& fileName) {
    const char* ext = NewPageKind == TNewPageKind::Htt ? ".htt" : NewPageKind == TNewPageKind::Css ? ".css" : ".html";
    fileName = UntitledName(tabs(), ext);
    // A new tab gets a document of its own when it is entered; without tabs the one document is
    // emptied.
    if (!fileMan_.IsMultiTab()) document_.Clear(newDocumentUtf8());
    if (OnMoveCursor) OnMoveCursor();
    mark("");
}

bool TztDocumentHandlers::FileMan1ReadyOpen(const std::string& fileName, DocumentState& state) {
    TDocumentText file;
    // Read before the editor is touched: a file that cannot be read leaves the current document
    // exactly as it was.
    if (!ReadDocumentFile(fileName, file)) {
        if (!SilentOpen) boxes_.ShowError(OpenErrorMessage(fileName));
        return false;
    }
    const std::size_t replaced = file.Replaced;
    const bool tellReplaced = replaced > 0 && file.Mode == utf8::Replacement::QuestionMark;
    const bool truncated = file.Format.Truncated;
    loading_ = true;
    // A new tab takes a document of its own; without tabs the one document is filled anew.
    if (fileMan_.IsMultiTab())
        state = document_.Load(std::move(file));
    else
        document_.Reload(std::move(file), {});
    loading_ = false;
    folderChanged(fileName);
    if (OnAddToHistory) OnAddToHistory(fileName);
    pageFileName_ = fileName;
    mark("");
    if (OnMoveCursor) OnMoveCursor();
    if (truncated) warn(BinaryFileWarning(fileName));
    if (tellReplaced && OnCharactersReplaced) OnCharactersReplaced(replaced);
    return true;
}

bool TztDocumentHandlers::FileMan1ReadySave(const std::string& fileName) {
    // Save never comes here with a binary file's own name (OnCanKeepName); the user chose it in
    // the dialog, and says whether the rest of the file may go.
    if (document_.Format.Truncated && SamePath(fileName, fileMan_.FileName()) &&
        boxes_.AskYesNo(BinaryOverwriteQuestion(fileName)) != TMsgAnswer::Yes)
        return false;
    if (int code = 0; !document_.Save(fileName, &code)) {
        // Said at once: the save dialog that follows is where the user may choose another file.
        boxes_.ShowError(WriteFailureMessage(fileName, code));
        return false;
    }
    // The file now holds exactly the editor's text.
    journalClean();
    document_.Format.Truncated = false;
    document_.Format.Stamp = StampOf(fileName);
    folderChanged(fileName);
    if (OnAddToHistory) OnAddToHistory(fileName);
    pageFileName_ = fileName;
    if (OnRunPreprocessor) OnRunPreprocessor(fileName);
    mark("");
    return true;
}

void TztDocumentHandlers::FileMan1CloseFile() {
    // Closed as the user chose: saved, or its changes let go after the question.
    journalClean();
    document_.Drop();
}

void TztDocumentHandlers::TabControlChanging() {
    TztTabStrip* strip = tabs();
    if (!strip || strip->TabIndex() < 0) return;
    // A style sheet is saved when its tab is left, so the pages that use it show it current; one
    // without changes is left alone, so an unchanged or read-only sheet neither asks for a name
    // nor is rewritten on every switch.
    if (fileMan_.Modified() && FileExt(strip->Caption(strip->TabIndex())) == ".css") SaveBtnClick();
    if (DocumentState* state = fileMan_.TabState()) document_.Leave(*state);
    fileMan_.StoreTabState();
}

void TztDocumentHandlers::TabControlChange() {
    loading_ = true;
    DocumentState* state = fileMan_.RestoreTabState();
    mark(fileMan_.Modified() ? "*" : "");
    if (state) document_.Show(*state, newDocumentUtf8());
    loading_ = false;
    UpdateCaption();
    if (OnDocumentEntered) OnDocumentEntered();
}

void TztDocumentHandlers::CheckFileOnDisk() {
    const std::string fileName = fileMan_.FileName();
    if (fileName.empty() || loading_) return;
    const TFileStamp now = StampOf(fileName);
    if (now == document_.Format.Stamp) return;
    // Taken first: each change is told once, and a box that brings the window back does not ask
    // again.
    const bool wasThere = document_.Format.Stamp.Exists;
    document_.Format.Stamp = now;
    if (!now.Exists) {
        // The text is all there is of the file now: closing must ask before it goes.
        if (wasThere) {
            fileMan_.SetModified();
            if (journals_) journals_->Keep(document_.Editor().Document());
            mark("*");
            boxes_.ShowWarning(FileDeletedWarning(fileName));
        }
        return;
    }
    if (fileMan_.Modified() && boxes_.AskYesNo(FileChangedQuestion(fileName)) != TMsgAnswer::Yes) return;
    TDocumentText file;
    if (!ReadDocumentFile(fileName, file)) {
        boxes_.ShowError(OpenErrorMessage(fileName));
        return;
    }
    const std::size_t replaced = file.Replaced;
    const bool tellReplaced = replaced > 0 && file.Mode == utf8::Replacement::QuestionMark;
    const bool truncated = file.Format.Truncated;
    // Before the text goes: the journal need not take it in.
    journalClean();
    loading_ = true;
    document_.Reload(std::move(file), document_.Editor().Caret());
    loading_ = false;
    fileMan_.SetModified(false);
    mark("");
    if (OnMoveCursor) OnMoveCursor();
    if (truncated) warn(BinaryFileWarning(fileName));
    if (tellReplaced && OnCharactersReplaced) OnCharactersReplaced(replaced);
    UpdateCaption();
}

void TztDocumentHandlers::EditorChange() {
    if (loading_) return;
    fileMan_.SetModified();
    mark("*");
}

void TztDocumentHandlers::NewPage(TNewPageKind kind) {
    NewPageKind = kind;
    fileMan_.NewFile();
}

void TztDocumentHandlers::OpenBtnClick() {
    SelectFilterIndex();
    fileMan_.OpenFile(std::string());
    UpdateCaption();
}

std::string TztDocumentHandlers::SaveTitleFor(const std::string& caption) {
    const std::string ext = Utf8Lower(FileExt(caption));
    if (ext == ".htm" || ext == ".html") return "Сохранение веб-страницы";
    if (ext == ".htt") return "Сохранение шаблона веб-страницы";
    if (ext == ".css") return "Сохранение стилевого файла";
    return "Сохранение файла";
}

void TztDocumentHandlers::SaveBtnClick() {
    std::string caption;
    if (TztTabStrip* strip = tabs(); strip && strip->TabIndex() >= 0) {
        caption = strip->Caption(strip->TabIndex());
        fileMan_.SaveTitle = SaveTitleFor(caption);
    }
    if (fileMan_.FileName().empty())
        fileMan_.SaveFileAs(caption);
    else
        fileMan_.SaveFile();
    UpdateCaption();
}

void TztDocumentHandlers::SaveAsBtnClick() {
    SelectFilterIndex();
    fileMan_.SaveFileAs();
    UpdateCaption();
}

void TztDocumentHandlers::CloseBtnClick() {
    fileMan_.CloseFile();
    TztTabStrip* strip = tabs();
    if (strip && strip->Count() == 0) NewBtnClick();
}

void TztDocumentHandlers::SelectFilterIndex() {
    fileMan_.FilterIndex = FilterIndexFor(fileMan_.Filter, FileExt(pageFileName_), fileMan_.FilterIndex);
}

void TztDocumentHandlers::UpdateCaption() {
    pageFileName_ = fileMan_.FileName();
    markTab();
    if (OnUpdateCaption) OnUpdateCaption();
}

std::string TztDocumentHandlers::Caption() const {
    std::string caption = pageFileName_.empty() ? "Редактор HTML-файлов" : "Web-страница: " + pageFileName_;
    // A UTF-16 document is held as UTF-8, and written in UTF-16.
    if (IsUtf16())
        caption += " (UTF-16)";
    else if (IsUtf8())
        caption += " (UTF-8)";
    return caption;
}

}  // namespace zt
