// `TMainForm`'s answers to the editor's events: the status line, the modified mark and the
// enabling of Cut, Copy, Undo and Redo.
#include "MainForm.h"

#include "ztMemoWidget.h"

#include "FrameText.h"
#include "QtText.h"
#include "SelectionText.h"
#include "ztSyntaxMemo.h"

#include <QLabel>
#include <QWidget>

namespace tovu {

void TMainForm::EditorChange() {
    if (Loading || (DocumentLoading && DocumentLoading())) return;
    if (OnDocumentModified) OnDocumentModified();
    isChangedLbl->setText(ToQString(kModifiedMark));
}

void TMainForm::EditorMoveCursor() {
    strPosLbl->setText(QString::fromStdString(CaretPositionText(Editor().CaretLine(), Editor().CaretCol())));
}

void TMainForm::EditorSelectionChange() {
    SetEnabledAll({"CutMI", "CutPMI", "CutBtn", "CopyMI", "CopyPMI", "CopyBtn"}, SelectionHasText(Editor()));
}

void TMainForm::EditorUndoChange(bool canUndo, bool canRedo) {
    SetEnabledAll({"UndoBtn", "UndoMI", "UndoPMI"}, canUndo);
    SetEnabledAll({"RedoBtn", "RedoMI"}, canRedo);
}

void TMainForm::EditorClick() { editorView_->setFocus(); }

}  // namespace tovu
