// The current tab's document in the editor: shows a tab's document where the view stood in it
// (nothing is copied), keeps where the view stands when the tab is left, makes a document of a
// file read, and writes the current one in its file's format.
#pragma once

#include <memory>
#include <string>

#include "ztCustomMemo.h"
#include "ztDocumentFile.h"
#include "ztDocumentJournal.h"
#include "ztDocumentState.h"

namespace zt {

class TztEditorDocument {
public:
    explicit TztEditorDocument(TztCustomMemo& editor) : editor_(editor) {}
    // The editor shows its own document again: the tabs' documents may go before it.
    ~TztEditorDocument();
    TztEditorDocument(const TztEditorDocument&) = delete;
    TztEditorDocument& operator=(const TztEditorDocument&) = delete;

    [[nodiscard]] bool IsUtf8() const noexcept { return editor_.Document().IsUtf8; }

    [[nodiscard]] TztCustomMemo& Editor() const noexcept { return editor_; }

    // Shows state's document at the view it keeps. A state without a document is a new page: an
    // empty document is made for it (UTF-8 when newDocumentUtf8, with the format of a new page:
    // CR LF breaks, a fresh history) and shown at its start. Reports the undo state through the
    // editor's OnUndoChange.
    void Show(DocumentState& state, bool newDocumentUtf8);
    // Keeps where the view stands in state, whose tab is about to be left.
    void Leave(DocumentState& state) const;

    // A file just read made a new document and shown at its start, with a fresh history; the
    // state that owns it, with the file's format, for the file's new tab. Its lines are slices of
    // the file's bytes.
    [[nodiscard]] DocumentState Load(TDocumentText file);
    // A file read in place of the current document's text, the caret at `caret` as far as the
    // new text goes, with a fresh history; the file's format.
    [[nodiscard]] TFileFormat Reload(TDocumentText file, TCaretPos caret);
    // The current document emptied (text, caret, history), IsUtf8 := utf8; it has the format of a
    // new page from now on.
    void Clear(bool utf8);
    // The current document is about to go with its tab: the editor shows its own document.
    void Drop();

    // What the files are written with; none is the system's own.
    TFileWriter* Writer = nullptr;
    // The journals that hear every document made here; none keeps no journals.
    TztDocumentJournals* Journals = nullptr;

    // Writes the editor's text to path in the document's encoding and in format; false with the
    // errno value in *errorCode when it is not on disk.
    bool Save(const std::string& path, const TFileFormat& format, int* errorCode = nullptr) const;

private:
    [[nodiscard]] std::unique_ptr<TztTextDocument> newDocument(bool utf8) const;

    TztCustomMemo& editor_;
};

}  // namespace zt
