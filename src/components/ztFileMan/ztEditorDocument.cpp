// The current tab's document in the editor.
#include "ztEditorDocument.h"

#include <utility>

#include "ztAtomicFile.h"

namespace zt {

// The editor is held by reference and called here, so it must outlive this object.
TztEditorDocument::~TztEditorDocument() { editor_.SetDocument(nullptr); }

std::unique_ptr<TztTextDocument> TztEditorDocument::newDocument(bool utf8) const {
    auto d = std::make_unique<TztTextDocument>();
    d->IsUtf8 = utf8;
    d->History().SetLimit(editor_.UndoLimit());
    // Documents made before Journals is set are not watched by this call.
    if (Journals) Journals->Watch(*d);
    return d;
}

void TztEditorDocument::Show(DocumentState& state, bool newDocumentUtf8) {
    if (!state.Text) {
        state.Text = newDocument(newDocumentUtf8);
        state.Format = {};
        state.View = {};
    }
    // The state keeps ownership and the editor gets a bare pointer, so state.Text must live until
    // the editor is given another document.
    editor_.SetDocument(state.Text.get(), state.View);
}

// Must run before another document is shown, or that document's view would be stored in this
// state.
void TztEditorDocument::Leave(DocumentState& state) const { state.View = editor_.ViewState(); }

DocumentState TztEditorDocument::Load(TDocumentText file) {
    DocumentState s;
    s.Text = newDocument(file.IsUtf8);
    s.Text->BadBytes = file.BadBytes;
    s.Text->Reset(std::move(file.Text));
    s.Format = file.Format;
    // The document lies on the heap, so this pointer stays good when s moves to the caller.
    editor_.SetDocument(s.Text.get());
    return s;
}

// The document object stays the same, unlike in Load, so its watcher and the owning state's
// pointer remain valid.
TFileFormat TztEditorDocument::Reload(TDocumentText file, TCaretPos caret) {
    editor_.Document().IsUtf8 = file.IsUtf8;
    editor_.Document().BadBytes = file.BadBytes;
    editor_.AssignText(std::move(file.Text), caret);
    editor_.UndoChanged();
    return file.Format;
}

void TztEditorDocument::Clear(bool utf8) {
    editor_.ClearAll();
    editor_.Document().IsUtf8 = utf8;
    editor_.Document().BadBytes = 0;
}

void TztEditorDocument::Drop() { editor_.SetDocument(nullptr); }

// Changes neither the state nor the journal; what follows a successful write is up to the caller.
bool TztEditorDocument::Save(const std::string& path, const TFileFormat& format, int* errorCode) const {
    return ReplaceFileContents(path, DocumentBytes(editor_.TextWithoutPadding(), format), errorCode,
                               Writer ? *Writer : SystemFileWriter());
}

}  // namespace zt
