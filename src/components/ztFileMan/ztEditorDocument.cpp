// The current document as it lives in the editor.
#include "ztEditorDocument.h"

#include <algorithm>
#include <utility>

#include "ztAtomicFile.h"
#include "ztDocumentText.h"

namespace zt {

// Moves documents in and out of the one editor. Text and caret live in the editor, the flags and
// the undo history here; Pack gathers them into a state, while Unpack, Load and Reload put a
// document in through placeText, then the flags, then install. The editor holds only a plain
// pointer to the history that history_ owns, so it is detached before that history is moved away
// or freed.
DocumentState TztEditorDocument::Pack() {
    DocumentState s;
    s.HasContent = true;
    // Blanks that stand only for the caret come back when the caret is put there again.
    s.Text = editor_.TextWithoutPadding();
    s.CaretCol = editor_.CaretCol();
    s.CaretLine = editor_.CaretLine();
    s.IsUtf8 = IsUtf8;
    s.Utf16 = Utf16;
    s.LineBreak = LineBreak;
    s.FinalBreak = FinalBreak;
    s.Truncated = Truncated;
    s.Stamp = Stamp;
    if (editor_.UndoList() == history_.get()) editor_.SetUndoList(nullptr);
    // Leaves history_ null: the document has no history until install runs again.
    s.UndoList = std::move(history_);
    return s;
}

std::unique_ptr<TztUndoList> TztEditorDocument::freshHistory() const {
    auto h = std::make_unique<TztUndoList>(&editor_);
    h->SetLimit(editor_.UndoLimit());
    return h;
}

void TztEditorDocument::install(std::unique_ptr<TztUndoList> history) {
    history_ = std::move(history);
    // A history arriving from a packed state is pointed at this editor before the editor can use
    // it.
    history_->Memo = &editor_;
    editor_.SetUndoList(history_.get());
}

// The text arrives in one step with the caret already at (col, line): the caret rules, which
// would trim the line the caret leaves, touch nothing of the new text but pad the caret line.
void TztEditorDocument::placeText(std::string text, int col, int line) {
    // The old history must be out of the editor before install replaces history_, which frees it.
    editor_.SetUndoList(nullptr);
    editor_.AssignText(std::move(text), {col, line});
}

void TztEditorDocument::Unpack(DocumentState state, bool newDocumentUtf8) {
    if (!state.HasContent) {
        placeText(std::string(), 0, 0);
        IsUtf8 = newDocumentUtf8;
        Utf16 = utf8::Utf16Order::None;
        LineBreak = TLineBreak::CrLf;
        FinalBreak = true;
        Truncated = false;
        Stamp = {};
        install(freshHistory());
    } else {
        placeText(std::move(state.Text), state.CaretCol, state.CaretLine);
        IsUtf8 = state.IsUtf8;
        Utf16 = state.Utf16;
        LineBreak = state.LineBreak;
        FinalBreak = state.FinalBreak;
        Truncated = state.Truncated;
        Stamp = state.Stamp;
        // A packed history goes on where it stopped, so undo survives a tab switch; a null one, as
        // Pack leaves after DropHistory, gets a fresh list.
        install(state.UndoList ? std::move(state.UndoList) : freshHistory());
    }
    // Comes after install, so that what is reported belongs to the new history.
    editor_.UndoChanged();
}

void TztEditorDocument::takeFile(TDocumentText file, int col, int line) {
    placeText(std::move(file.Text), col, line);
    IsUtf8 = file.IsUtf8;
    Utf16 = file.Utf16;
    LineBreak = file.LineBreak;
    FinalBreak = file.FinalBreak;
    Truncated = file.Truncated;
    Stamp = file.Stamp;
    install(freshHistory());
    editor_.UndoChanged();
}

void TztEditorDocument::Reload(TDocumentText file) {
    // The caret is read while the old text is still in place; placeText then sets it in the new
    // one.
    takeFile(std::move(file), editor_.CaretCol(), editor_.CaretLine());
}

DocumentState TztEditorDocument::Load(TDocumentText file) {
    DocumentState s;
    s.HasContent = true;
    // The flags are copied before file is moved from below.
    s.IsUtf8 = file.IsUtf8;
    s.Utf16 = file.Utf16;
    s.LineBreak = file.LineBreak;
    s.FinalBreak = file.FinalBreak;
    s.Truncated = file.Truncated;
    s.Stamp = file.Stamp;
    takeFile(std::move(file), 0, 0);
    return s;
}

void TztEditorDocument::Clear(bool utf8) {
    editor_.ClearAll();
    IsUtf8 = utf8;
    Utf16 = utf8::Utf16Order::None;
    LineBreak = TLineBreak::CrLf;
    FinalBreak = true;
    Truncated = false;
    Stamp = {};
}

void TztEditorDocument::DropHistory() noexcept {
    // Detaching comes first, or the editor would keep a pointer to a freed list.
    if (editor_.UndoList() == history_.get()) editor_.SetUndoList(nullptr);
    history_.reset();
}

bool TztEditorDocument::Save(const std::string& path, int* errorCode) const {
    // Writes the text without the caret's padding blanks. Stamp and Truncated stay as they were;
    // FileMan1ReadySave updates both after a successful save.
    return ReplaceFileContents(path, DocumentBytes(editor_.TextWithoutPadding(), IsUtf8, LineBreak, Utf16, FinalBreak),
                               errorCode, Writer ? *Writer : SystemFileWriter());
}

}  // namespace zt
