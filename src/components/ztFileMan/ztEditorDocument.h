// The current document as it lives in the editor: the editor holds its text and caret; its
// encoding flag, line-break style and undo history are held here. Packs it into a DocumentState
// when its tab is left and unpacks one when a tab is entered.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ztCustomMemo.h"
#include "ztDocumentFile.h"
#include "ztDocumentState.h"
#include "ztUndoList.h"

namespace zt {

class TztEditorDocument {
public:
    explicit TztEditorDocument(TztCustomMemo& editor) : editor_(editor) {}
    TztEditorDocument(const TztEditorDocument&) = delete;
    TztEditorDocument& operator=(const TztEditorDocument&) = delete;

    bool IsUtf8 = false;
    // A UTF-16 file's byte order: it is written back in it, with its mark.
    utf8::Utf16Order Utf16 = utf8::Utf16Order::None;
    TLineBreak LineBreak = TLineBreak::CrLf;
    // The file's last line ended with a break; new documents end every line with one.
    bool FinalBreak = true;
    // Only the part of the file before a NUL byte is in the editor: the file must not be
    // overwritten unasked.
    bool Truncated = false;
    // The file as it was when last read or written (DocumentState::Stamp).
    TFileStamp Stamp;

    [[nodiscard]] TztCustomMemo& Editor() const noexcept { return editor_; }
    // The history installed in the editor, owned here; none after DropHistory.
    [[nodiscard]] TztUndoList* History() const noexcept { return history_.get(); }

    // The editor's text, caret, flags and history; the history leaves the editor with the state.
    [[nodiscard]] DocumentState Pack();

    // Puts state into the editor: text, caret (the selection collapses to it), flags and history.
    // A state without content is a new page: one empty line, caret at the start, IsUtf8 :=
    // newDocumentUtf8, CR LF breaks, a fresh history. Reports the undo state through the editor's
    // OnUndoChange.
    void Unpack(DocumentState state, bool newDocumentUtf8);

    // Puts a file just read into the editor with a fresh history and the caret at the start, and
    // returns the state that stands for it. Its lines move into the editor, so the state holds
    // no text: the text lives in the editor while the document is current, and Pack takes it.
    DocumentState Load(TDocumentText file);

    // Puts the file read again in place of the text, the caret where it was as far as the new
    // text goes, with a fresh history.
    void Reload(TDocumentText file);

    // A new, empty document: the editor cleared (text, caret, history), IsUtf8 := utf8, CR LF.
    void Clear(bool utf8);

    // Frees the history; the editor then has none.
    void DropHistory() noexcept;

    // What the files are written with; none is the system's own.
    TFileWriter* Writer = nullptr;

    // Writes the editor's text to path in the document's encoding and line-break style; false
    // with the errno value in *errorCode when it is not on disk.
    bool Save(const std::string& path, int* errorCode = nullptr) const;

private:
    void placeText(std::string text, int col, int line);
    // A file read: its lines with the caret at (col, line), its flags, a fresh history.
    void takeFile(TDocumentText file, int col, int line);
    void install(std::unique_ptr<TztUndoList> history);
    [[nodiscard]] std::unique_ptr<TztUndoList> freshHistory() const;

    TztCustomMemo& editor_;
    std::unique_ptr<TztUndoList> history_;
};

}  // namespace zt
