// The main window's side of the documents: the answers to the document manager's and the tab
// strip's events, and the New, Open, Save, Save As and Close commands, over the one editor.
// The window connects its handlers to these and keeps its labels and caption through the hooks.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "ztDocumentJournal.h"
#include "ztEditorDocument.h"
#include "ztFileMan.h"

namespace zt {

// The extension of the next new page.
enum class TNewPageKind { Html = 1, Htt = 2, Css = 3 };

class TztDocumentHandlers final : public TztJournalOwner {
public:
    // Assigns the manager's OnReadyCreate, OnReadyOpen, OnReadySave and OnCloseFile and the
    // OnChanging and OnChange of the tab strip attached to it, so attach the strip first.
    TztDocumentHandlers(TztFileMan& fileMan, TztCustomMemo& editor, TztMessageBoxes& boxes);
    TztDocumentHandlers(const TztDocumentHandlers&) = delete;
    TztDocumentHandlers& operator=(const TztDocumentHandlers&) = delete;

    // --- main-window state the handlers use
    TNewPageKind NewPageKind = TNewPageKind::Html;
    // The encoding setting, read each time a document is made: "UTF8" makes it UTF-8, anything
    // else (or no answer) a code-page document.
    std::function<std::string()> NewFileEncoding;
    bool SilentOpen = false;  // no open error box (remembered files at start)
    [[nodiscard]] bool Loading() const noexcept { return loading_; }
    [[nodiscard]] bool IsUtf8() const noexcept { return document_.IsUtf8(); }
    [[nodiscard]] bool IsUtf16() const noexcept { return document_.IsUtf16(); }
    [[nodiscard]] const std::string& PageFileName() const noexcept { return pageFileName_; }
    [[nodiscard]] TztEditorDocument& Document() noexcept { return document_; }
    [[nodiscard]] const TztEditorDocument& Document() const noexcept { return document_; }
    [[nodiscard]] TztFileMan& FileMan() const noexcept { return fileMan_; }
    // The journals of the documents' unsaved edits, from now on; none keeps none.
    void SetJournals(TztDocumentJournals* journals) noexcept;
    // The current document's file, tab caption, stamp and format, as its journal records them.
    [[nodiscard]] TJournalDocument JournalIdentity(const TztTextDocument& document) override;

    // --- hooks into the rest of the window (each may be empty)
    std::function<void(const std::string& path)> OnAddToHistory;
    std::function<void(const std::string& path)> OnRunPreprocessor;
    // A file was opened or saved in folder: the window's other dialogs start there too.
    std::function<void(const std::string& folder)> OnFolderChanged;
    // isChangedLbl's text: "*" or empty.
    std::function<void(const std::string& mark)> OnModifiedMark;
    std::function<void()> OnMoveCursor;     // EditorMoveCursor
    std::function<void()> OnUpdateCaption;  // UpdateCaption: show Caption()
    // A file opened with characters that Windows-1251 lacks turned into "?".
    std::function<void(std::size_t count)> OnCharactersReplaced;
    // Something the user must know about the file just opened (a binary file shown in part).
    std::function<void(const std::string& message)> OnWarning;
    // Another tab's document has become current: the window checks its file (CheckFileOnDisk)
    // once the command is over.
    std::function<void()> OnDocumentEntered;

    // --- handlers
    void FileMan1ReadyCreate(std::string& fileName);
    bool FileMan1ReadyOpen(const std::string& fileName, DocumentState& state);
    // A write that fails is told in an error box naming the file and the system's reason.
    bool FileMan1ReadySave(const std::string& fileName);
    void FileMan1CloseFile();
    void TabControlChanging();
    void TabControlChange();
    // The editor's OnChange: marks the document modified unless its text is being replaced.
    void EditorChange();
    // Whether another program changed or deleted the current document's file since it was read
    // or written (its size, time or identity differ). A changed file is read again, the caret
    // kept: at once when the document has no changes, after a question when it has. A deleted
    // file is told, and the document, whose text is all that is left of it, becomes modified.
    // Each change is told once.
    void CheckFileOnDisk();

    // The text a journal gave back after a crash put into the current document, which the file
    // format (and encoding) describe, and marked modified.
    void ShowRecoveredText(std::string text, const TFileFormat& format, bool isUtf8);

    // --- commands
    void NewPage(TNewPageKind kind);
    void NewBtnClick() { NewPage(TNewPageKind::Html); }
    void NewHTTMIClick() { NewPage(TNewPageKind::Htt); }
    void OpenBtnClick();
    void SaveBtnClick();
    void SaveAsBtnClick();
    void CloseBtnClick();
    void SelectFilterIndex();

    // PageFileName := the manager's FileName, the current tab's hint, then OnUpdateCaption.
    void UpdateCaption();
    // "Web-страница: " + PageFileName, or "Редактор HTML-файлов" when untitled; " (UTF-8)" added
    // for a UTF-8 document, " (UTF-16)" for a UTF-16 one.
    [[nodiscard]] std::string Caption() const;

    // The title of the save dialog for a tab captioned caption.
    [[nodiscard]] static std::string SaveTitleFor(const std::string& caption);
    // "Страница" + n + ext with the smallest n from 1 that no tab has (letter case ignored).
    [[nodiscard]] static std::string UntitledName(const TztTabStrip* tabs, const std::string& ext);

private:
    [[nodiscard]] TztTabStrip* tabs() const noexcept { return fileMan_.IsMultiTab() ? fileMan_.TabControl() : nullptr; }
    [[nodiscard]] bool newDocumentUtf8() const { return NewFileEncoding && NewFileEncoding() == "UTF8"; }
    void mark(const std::string& m) const;
    void warn(const std::string& message) const;
    // The current tab's hint from its document (a binary file shown in part).
    void markTab() const;
    void folderChanged(const std::string& fileName);
    // The current document's text is its file's again, or it is dropped: its journal goes.
    void journalClean();

    TztFileMan& fileMan_;
    TztMessageBoxes& boxes_;
    TztEditorDocument document_;
    std::string pageFileName_;
    bool loading_ = false;
    TztDocumentJournals* journals_ = nullptr;
};

}  // namespace zt
