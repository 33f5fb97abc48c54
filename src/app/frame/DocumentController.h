// The window's side of the documents, over its one editor: what the document manager asks of its
// owner (naming, reading, writing and dropping documents, the switches between tabs), the New,
// Open, Save, Save As and Close commands, another program's changes to the files, and the
// documents' state that the window shows (loading, the modified mark, the caption), each kept
// here once and shown through the window's interface.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "DocumentWindow.h"
#include "OpenDocuments.h"
#include "ztDocumentJournal.h"
#include "ztEditorDocument.h"
#include "ztFileMan.h"

namespace tovu {

// The extension of the next new page.
enum class TNewPageKind { Html = 1, Htt = 2, Css = 3 };

class TDocumentController final : public TOpenDocuments, public zt::TztJournalOwner, private zt::TztDocumentFiles {
public:
    // Holds the documents of fileMan, whose tab strip, if it has one, is attached already. The
    // manager, the editor, the boxes and the window must outlive this.
    TDocumentController(zt::TztFileMan& fileMan, zt::TztCustomMemo& editor, zt::TztMessageBoxes& boxes,
                        TDocumentWindow& window);
    ~TDocumentController() override;
    TDocumentController(const TDocumentController&) = delete;
    TDocumentController& operator=(const TDocumentController&) = delete;

    // --- the current document
    TNewPageKind NewPageKind = TNewPageKind::Html;
    bool SilentOpen = false;  // no open error box (remembered files at start)
    // True while a document's text is being replaced: the editor's changes are then no edits.
    [[nodiscard]] bool Loading() const noexcept { return loading_; }
    [[nodiscard]] bool IsUtf8() const noexcept { return document_.IsUtf8(); }
    [[nodiscard]] bool IsUtf16() const noexcept;
    // The full path of the current document, empty for an untitled one.
    [[nodiscard]] const std::string& PageFileName() const noexcept { return pageFileName_; }
    // How the current document's file is written; its tab's record holds it.
    [[nodiscard]] const zt::TFileFormat& Format() const noexcept;
    [[nodiscard]] zt::TztEditorDocument& Document() noexcept { return document_; }
    [[nodiscard]] zt::TztFileMan& FileManager() const noexcept { return fileMan_; }
    // The journals of the documents' unsaved edits, from now on; none keeps none.
    void SetJournals(zt::TztDocumentJournals* journals) noexcept;
    // The current document's file, tab caption, stamp and format, as its journal records them.
    [[nodiscard]] zt::TJournalDocument JournalIdentity(const zt::TztTextDocument& document) override;

    // --- what the window tells
    // The editor changed the text: an edit, unless the text is being replaced, which marks the
    // document modified. True for an edit.
    bool EditorChange();
    // Whether another program changed or deleted the current document's file since it was read
    // or written (its size, time or identity differ). A changed file is read again, the caret
    // kept: at once when the document has no changes, after a question when it has. A deleted
    // file is told, and the document, whose text is all that is left of it, becomes modified.
    // Each change is told once.
    void CheckFileOnDisk();
    // The text a journal gave back after a crash put into the current document, which the file
    // format (and encoding) describe, and marked modified.
    void ShowRecoveredText(std::string text, const zt::TFileFormat& format, bool isUtf8);

    // --- commands
    void NewPage(TNewPageKind kind);
    void NewBtnClick() { NewPage(TNewPageKind::Html); }
    void NewHTTMIClick() { NewPage(TNewPageKind::Htt); }
    void OpenBtnClick();
    void SaveBtnClick();
    void SaveAsBtnClick();
    void CloseBtnClick();
    void SelectFilterIndex();
    // PageFileName := the manager's FileName; the current tab's hint and the caption follow.
    void UpdateCaption();

    // --- what the browser pane reads of the open documents
    [[nodiscard]] std::optional<TDocumentBytes> UnsavedBytes(const std::string& path) const override;
    [[nodiscard]] TDocumentBytes CurrentBytes() const override;
    [[nodiscard]] std::string CurrentName() const override;

    // The title of the save dialog for a tab captioned caption.
    [[nodiscard]] static std::string SaveTitleFor(const std::string& caption);
    // "Страница" + n + ext with the smallest n from 1 that no tab has (letter case ignored).
    [[nodiscard]] static std::string UntitledName(const zt::TztTabStrip* tabs, const std::string& ext);

private:
    // --- what the manager asks
    [[nodiscard]] std::string NewDocumentName() override;
    [[nodiscard]] std::optional<zt::DocumentState> ReadDocument(const std::string& path) override;
    // A write that fails is told in an error box naming the file and the system's reason.
    [[nodiscard]] bool WriteDocument(const std::string& path) override;
    void DocumentClosing() override;
    // Only part of a binary file is in the editor: Save asks where to write it.
    [[nodiscard]] bool MayKeepName() override;
    [[nodiscard]] std::string UntitledName(const std::string& caption) override;
    void TabLeaving() override;
    void TabEntered() override;

    [[nodiscard]] zt::TztTabStrip* tabs() const noexcept {
        return fileMan_.IsMultiTab() ? fileMan_.TabControl() : nullptr;
    }
    [[nodiscard]] bool newDocumentUtf8() const { return window_.NewFileEncoding() == "UTF8"; }
    [[nodiscard]] zt::TFileFormat& format() noexcept;
    // The current tab's hint from its document (a binary file shown in part).
    void markTab() const;
    void folderChanged(const std::string& fileName);
    // What the user must know of a file just read: it is shown only in part, or places of a
    // UTF-16 file that make no character became U+FFFD.
    struct TReadWarnings {
        bool Truncated = false;
        std::size_t NotCharacters = 0;
    };
    [[nodiscard]] static TReadWarnings warningsOf(const zt::TDocumentText& file) noexcept;
    void warnAbout(const std::string& path, TReadWarnings warnings);
    // The current document's text is its file's again, or it is dropped: its journal goes.
    void journalClean();

    zt::TztFileMan& fileMan_;
    zt::TztMessageBoxes& boxes_;
    TDocumentWindow& window_;
    zt::TztEditorDocument document_;
    // The format of the one document when the manager keeps no tabs.
    zt::TFileFormat ownFormat_;
    // The new tab's state while its file is read, before the manager keeps it.
    zt::DocumentState* reading_ = nullptr;
    std::string pageFileName_;
    bool loading_ = false;
    zt::TztDocumentJournals* journals_ = nullptr;
};

}  // namespace tovu
