// The window's side of the documents, over its one editor.
#include "DocumentController.h"

#include <utility>

#include "FrameText.h"
#include "ztDocumentFile.h"
#include "ztDocumentMessages.h"
#include "ztFileErrors.h"
#include "ztFileFilter.h"
#include "ztJournalFormat.h"
#include "ztPaths.h"
#include "ztTextCase.h"

namespace tovu {

using zt::DocumentState;
using zt::TztTabStrip;

namespace {

// Points at the state a read makes until the read hands it over.
class TReading {
public:
    TReading(DocumentState*& slot, DocumentState& state) noexcept : slot_(slot) { slot_ = &state; }
    ~TReading() { slot_ = nullptr; }
    TReading(const TReading&) = delete;
    TReading& operator=(const TReading&) = delete;

private:
    DocumentState*& slot_;
};

}  // namespace

TDocumentController::TDocumentController(zt::TztFileMan& fileMan, zt::TztCustomMemo& editor, zt::TztMessageBoxes& boxes,
                                         TDocumentWindow& window)
    : fileMan_(fileMan), boxes_(boxes), window_(window), document_(editor) {
    fileMan_.SetDocuments(this);
}

TDocumentController::~TDocumentController() { fileMan_.SetDocuments(nullptr); }

zt::TFileFormat& TDocumentController::format() noexcept {
    if (reading_ != nullptr) return reading_->Format;
    if (DocumentState* state = fileMan_.TabState()) return state->Format;
    return ownFormat_;
}

const zt::TFileFormat& TDocumentController::Format() const noexcept {
    return const_cast<TDocumentController*>(this)->format();
}

bool TDocumentController::IsUtf16() const noexcept { return Format().Utf16 != utf8::Utf16Order::None; }

void TDocumentController::SetJournals(zt::TztDocumentJournals* journals) noexcept {
    journals_ = journals;
    document_.Journals = journals;
}

zt::TJournalDocument TDocumentController::JournalIdentity(const zt::TztTextDocument& document) {
    zt::TJournalDocument identity;
    // Only the current document is edited.
    if (&document != &document_.Editor().Document()) return identity;
    identity.Path = fileMan_.FileName();
    if (TztTabStrip* strip = tabs(); strip && strip->TabIndex() >= 0)
        identity.Caption = strip->Caption(strip->TabIndex());
    identity.Stamp = Format().Stamp;
    identity.Format = zt::PackFileFormat(Format(), IsUtf8());
    return identity;
}

void TDocumentController::journalClean() {
    if (journals_) journals_->Clean(document_.Editor().Document());
}

void TDocumentController::ShowRecoveredText(std::string text, const zt::TFileFormat& fileFormat, bool isUtf8) {
    loading_ = true;
    zt::TztTextDocument& document = document_.Editor().Document();
    document.IsUtf8 = isUtf8;
    format() = fileFormat;
    document_.Editor().AssignText(std::move(text), {});
    document_.Editor().UndoChanged();
    loading_ = false;
    fileMan_.SetModified();
    window_.ShowModified(true);
    window_.ShowCaretPosition();
    UpdateCaption();
}

void TDocumentController::markTab() const {
    if (TztTabStrip* strip = tabs(); strip && strip->TabIndex() >= 0)
        strip->SetHint(strip->TabIndex(), Format().Truncated ? zt::BinaryTabHint() : std::string());
}

void TDocumentController::folderChanged(const std::string& fileName) {
    const std::string folder = zt::FolderOf(fileName);
    fileMan_.InitialDir = folder;
    window_.FolderChanged(folder);
}

TDocumentController::TReadWarnings TDocumentController::warningsOf(const zt::TDocumentText& file) noexcept {
    return {file.Format.Truncated, file.NotCharacters};
}

void TDocumentController::warnAbout(const std::string& path, TReadWarnings warnings) {
    if (warnings.Truncated) window_.Warn(zt::BinaryFileWarning(path));
    if (warnings.NotCharacters > 0) window_.Warn(zt::NotCharactersWarning(path, warnings.NotCharacters));
}

std::string TDocumentController::UntitledName(const TztTabStrip* tabs, const std::string& ext) {
    for (int n = 1;; ++n) {
        std::string name = "Страница" + std::to_string(n) + ext;
        if (!tabs || tabs->IndexOfCaption(name) < 0) return name;
    }
}

std::string TDocumentController::UntitledName(const std::string& caption) {
    const std::string ext = zt::FileExt(caption);
    return UntitledName(tabs(), ext.empty() ? ".html" : ext);
}

std::string TDocumentController::NewDocumentName() {
    const char* ext = NewPageKind == TNewPageKind::Htt ? ".htt" : NewPageKind == TNewPageKind::Css ? ".css" : ".html";
    std::string name = UntitledName(tabs(), ext);
    // A new tab gets a document of its own when it is entered; without tabs the one document is
    // emptied.
    if (!fileMan_.IsMultiTab()) {
        document_.Clear(newDocumentUtf8());
        ownFormat_ = {};
    }
    window_.ShowCaretPosition();
    window_.ShowModified(false);
    return name;
}

std::optional<DocumentState> TDocumentController::ReadDocument(const std::string& path) {
    zt::TDocumentText file;
    // Read before the editor is touched: a file that cannot be read leaves the current document
    // exactly as it was.
    if (!zt::ReadDocumentFile(path, file)) {
        if (!SilentOpen) boxes_.ShowError(zt::OpenErrorMessage(path));
        return std::nullopt;
    }
    const TReadWarnings warnings = warningsOf(file);
    DocumentState state;
    // Until the manager keeps it, the new tab's state is the current document's.
    const TReading reading(reading_, state);
    loading_ = true;
    // A new tab takes a document of its own; without tabs the one document is filled anew.
    if (fileMan_.IsMultiTab())
        state = document_.Load(std::move(file));
    else
        state.Format = ownFormat_ = document_.Reload(std::move(file), {});
    loading_ = false;
    folderChanged(path);
    window_.AddToHistory(path);
    pageFileName_ = path;
    window_.ShowModified(false);
    window_.ShowCaretPosition();
    warnAbout(path, warnings);
    return state;
}

bool TDocumentController::WriteDocument(const std::string& path) {
    // Save never comes here with a binary file's own name (MayKeepName); the user chose it in
    // the dialog, and says whether the rest of the file may go.
    if (Format().Truncated && zt::SamePath(path, fileMan_.FileName()) &&
        boxes_.AskYesNo(zt::BinaryOverwriteQuestion(path)) != zt::TMsgAnswer::Yes)
        return false;
    if (int code = 0; !document_.Save(path, Format(), &code)) {
        // Said at once: the save dialog that follows is where the user may choose another file.
        boxes_.ShowError(zt::WriteFailureMessage(path, code));
        return false;
    }
    // The file now holds exactly the editor's text.
    journalClean();
    format().Truncated = false;
    format().Stamp = zt::StampOf(path);
    folderChanged(path);
    window_.AddToHistory(path);
    pageFileName_ = path;
    window_.FileWritten(path);
    window_.ShowModified(false);
    return true;
}

void TDocumentController::DocumentClosing() {
    // Closed as the user chose: saved, or its changes let go after the question.
    journalClean();
    document_.Drop();
}

bool TDocumentController::MayKeepName() { return !Format().Truncated; }

void TDocumentController::TabLeaving() {
    TztTabStrip* strip = tabs();
    if (!strip || strip->TabIndex() < 0) return;
    // A style sheet is saved when its tab is left, so the pages that use it show it current; one
    // without changes is left alone, so an unchanged or read-only sheet neither asks for a name
    // nor is rewritten on every switch.
    if (fileMan_.Modified() && zt::FileExt(strip->Caption(strip->TabIndex())) == ".css") SaveBtnClick();
    if (DocumentState* state = fileMan_.TabState()) document_.Leave(*state);
    fileMan_.StoreTabState();
}

void TDocumentController::TabEntered() {
    loading_ = true;
    DocumentState* state = fileMan_.RestoreTabState();
    window_.ShowModified(fileMan_.Modified());
    if (state) document_.Show(*state, newDocumentUtf8());
    loading_ = false;
    UpdateCaption();
    window_.DocumentEntered();
}

void TDocumentController::CheckFileOnDisk() {
    const std::string fileName = fileMan_.FileName();
    if (fileName.empty() || loading_) return;
    const zt::TFileStamp now = zt::StampOf(fileName);
    if (now == Format().Stamp) return;
    // Taken first: each change is told once, and a box that brings the window back does not ask
    // again.
    const bool wasThere = Format().Stamp.Exists;
    format().Stamp = now;
    if (!now.Exists) {
        // The text is all there is of the file now: closing must ask before it goes.
        if (wasThere) {
            fileMan_.SetModified();
            if (journals_) journals_->Keep(document_.Editor().Document());
            window_.ShowModified(true);
            boxes_.ShowWarning(zt::FileDeletedWarning(fileName));
        }
        return;
    }
    if (fileMan_.Modified() && boxes_.AskYesNo(zt::FileChangedQuestion(fileName)) != zt::TMsgAnswer::Yes) return;
    zt::TDocumentText file;
    if (!zt::ReadDocumentFile(fileName, file)) {
        boxes_.ShowError(zt::OpenErrorMessage(fileName));
        return;
    }
    const TReadWarnings warnings = warningsOf(file);
    // Before the text goes: the journal need not take it in.
    journalClean();
    loading_ = true;
    format() = document_.Reload(std::move(file), document_.Editor().Caret());
    loading_ = false;
    fileMan_.SetModified(false);
    window_.ShowModified(false);
    window_.ShowCaretPosition();
    warnAbout(fileName, warnings);
    UpdateCaption();
}

bool TDocumentController::EditorChange() {
    if (loading_) return false;
    fileMan_.SetModified();
    window_.ShowModified(true);
    return true;
}

void TDocumentController::NewPage(TNewPageKind kind) {
    NewPageKind = kind;
    fileMan_.NewFile();
}

void TDocumentController::OpenBtnClick() {
    SelectFilterIndex();
    fileMan_.OpenFile(std::string());
    UpdateCaption();
}

std::string TDocumentController::SaveTitleFor(const std::string& caption) {
    const std::string ext = zt::Utf8Lower(zt::FileExt(caption));
    if (ext == ".htm" || ext == ".html") return "Сохранение веб-страницы";
    if (ext == ".htt") return "Сохранение шаблона веб-страницы";
    if (ext == ".css") return "Сохранение стилевого файла";
    return "Сохранение файла";
}

void TDocumentController::SaveBtnClick() {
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

void TDocumentController::SaveAsBtnClick() {
    SelectFilterIndex();
    fileMan_.SaveFileAs();
    UpdateCaption();
}

void TDocumentController::CloseBtnClick() {
    fileMan_.CloseFile();
    TztTabStrip* strip = tabs();
    if (strip && strip->Count() == 0) NewBtnClick();
}

void TDocumentController::SelectFilterIndex() {
    fileMan_.FilterIndex = zt::FilterIndexFor(fileMan_.Filter, zt::FileExt(pageFileName_), fileMan_.FilterIndex);
}

void TDocumentController::UpdateCaption() {
    pageFileName_ = fileMan_.FileName();
    markTab();
    window_.ShowCaption(CaptionText(pageFileName_, IsUtf8(), IsUtf16()));
}

std::string TDocumentController::CurrentName() const {
    const TztTabStrip* strip = tabs();
    const int tab = strip != nullptr ? strip->TabIndex() : -1;
    return fileMan_.FileName().empty() && tab >= 0 ? strip->Caption(tab) : fileMan_.FileName();
}

TDocumentBytes TDocumentController::CurrentBytes() const {
    return {zt::DocumentBytes(document_.Editor().TextWithoutPadding(), Format()), IsUtf8()};
}

std::optional<TDocumentBytes> TDocumentController::UnsavedBytes(const std::string& path) const {
    // The current document's record is stale (its name may have changed since); the editor holds it.
    if (!fileMan_.FileName().empty() && zt::SamePath(path, fileMan_.FileName())) {
        if (!fileMan_.Modified()) return std::nullopt;
        return CurrentBytes();
    }
    const int tab = fileMan_.IndexOfFile(path);
    const TztTabStrip* strip = tabs();
    if (tab < 0 || (strip != nullptr && tab == strip->TabIndex())) return std::nullopt;
    const zt::TabRecord& record = fileMan_.Record(tab);
    if (!record.Modified || !record.State.Text) return std::nullopt;
    const zt::TztTextDocument& text = *record.State.Text;
    return TDocumentBytes{zt::DocumentBytes(text.Text(), record.State.Format), text.IsUtf8};
}

}  // namespace tovu
