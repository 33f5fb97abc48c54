// `TMainForm`'s answers to the editor's events: the status line, the modified mark and the
// enabling of Cut, Copy, Undo and Redo.
#include "MainForm.h"

#include "ztMemoWidget.h"

#include "EditorGutter.h"
#include "FrameText.h"
#include "QtText.h"
#include "SelectionText.h"
#include "StatusLine.h"
#include "ztSyntaxMemo.h"

#include <QLabel>
#include <QWidget>

#include <vector>

namespace tovu {

void TMainForm::EditorChange() {
    // A page that grew to a hundred lines needs another digit, loading or not.
    gutter_->Follow();
    // A copy: a listener may remove itself or another one while it hears.
    for (TEditorListener* listener : std::vector(editorListeners_)) listener->EditorTextChanged();
}

void TMainForm::ShowModified(bool modified) {
    statusLine_->ShowModifiedMark(modified ? ToQString(kModifiedMark) : QString());
}

void TMainForm::ShowPositionText(const std::string& text) {
    statusLine_->CaretPosition()->setText(QString::fromStdString(text));
}

void TMainForm::ShowHint(const QString& hint) { statusLine_->Hint()->setText(hint); }

bool TMainForm::ShowsHint() const { return !statusLine_->Hint()->text().isEmpty(); }

void TMainForm::EditorMoveCursor() {
    ShowPositionText(CaretPositionText(Editor().CaretLine(), Editor().CaretColumn(), Editor().Document().BadBytes));
    const std::vector<TEditorListener*> listeners = editorListeners_;
    // A view shown another document tells it with its caret.
    if (const void* document = &Editor().Document(); document != shownDocument_) {
        shownDocument_ = document;
        for (TEditorListener* listener : listeners) listener->EditorDocumentShown();
    }
    for (TEditorListener* listener : listeners) listener->EditorCaretMoved();
}

void TMainForm::AddEditorListener(TEditorListener* listener) { editorListeners_.push_back(listener); }

void TMainForm::RemoveEditorListener(TEditorListener* listener) { std::erase(editorListeners_, listener); }

void TMainForm::NotifySettingsChanged() {
    for (TEditorListener* listener : std::vector(editorListeners_)) listener->EditorSettingsChanged();
}

void TMainForm::EditorSelectionChange() {
    SetEnabledAll({"CutMI", "CutPMI", "CutBtn", "CopyMI", "CopyPMI", "CopyBtn"}, SelectionHasText(Editor()));
}

void TMainForm::EditorUndoChange(bool canUndo, bool canRedo) {
    SetEnabledAll({"UndoBtn", "UndoMI", "UndoPMI"}, canUndo);
    SetEnabledAll({"RedoBtn", "RedoMI", "RedoPMI"}, canRedo);
}

void TMainForm::EditorClick() { editorView_->setFocus(); }

void TMainForm::SetEditorFont(const zt::TFont& font) {
    Editor().SetFont(font);
    gutter_->Follow();
    editorView_->update();
}

void TMainForm::ShowLineNumbers(bool shown) { gutter_->SetNumbersShown(shown); }

}  // namespace tovu
