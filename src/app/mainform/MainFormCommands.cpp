// `TMainForm`'s own commands: the window modes, the edit commands, the font and exit commands.
#include "MainForm.h"

#include "DialogHost.h"
#include "FramePanel.h"
#include "WindowDocuments.h"
#include "ztMemoWidget.h"
#include "ztQtFont.h"
#include "ztSyntaxMemo.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tovu {

void TMainForm::ShowModes() {
    clientArea_->LayOutPanes();
    Item("Win1Btn")->setChecked(modes_.Win1Down());
    Item("Win2Btn")->setChecked(modes_.Win2Down());
    Item("GoBtn")->setChecked(modes_.GoDown());
}

void TMainForm::Win1BtnClick(QObject*) {
    modes_.Win1();
    ShowModes();
}

void TMainForm::Win2BtnClick(QObject*) {
    modes_.Win2();
    ShowModes();
}

void TMainForm::TogglePane() {
    const bool focusEditor = modes_.TogglePane();
    ShowModes();
    if (focusEditor) editorView_->setFocus();
}

void TMainForm::PanelDblClick(QObject* sender) {
    const bool preview = modes_.PanelDblClick();
    ShowModes();
    // The preview swaps to the browser pane and shows the page.
    if (preview) RunHandler("GoBtnClick", sender);
}

void TMainForm::RestoreWindowMode(int storedMode) {
    modes_.RestoreWindowMode(storedMode);
    ShowModes();
}

void TMainForm::CutBtnClick(QObject*) { Editor().CutToClipboard(); }

void TMainForm::CopyBtnClick(QObject*) { Editor().CopyToClipboard(); }

void TMainForm::PasteBtnClick(QObject*) { Editor().PasteFromClipboard(); }

void TMainForm::UndoBtnClick(QObject*) {
    Editor().Undo();
    editorView_->setFocus();
}

void TMainForm::RedoBtnClick(QObject*) {
    Editor().Redo();
    editorView_->setFocus();
}

void TMainForm::SelectAllClick(QObject*) {
    // From the start, then extended to the end as Shift+Ctrl+End would.
    Editor().TextHome(zt::TShiftState::None);
    Editor().TextEnd(zt::TShiftState::Shift);
    editorView_->setFocus();
}

void TMainForm::FontMIClick(QObject*) {
    const zt::TFont current = Editor().Font();
    if (const std::optional<QFont> chosen = dialogs_.ChooseFont(this, zt::qt::ToQFont(current, current.Style))) {
        // A font that is not monospaced ends the command with the silent abort.
        SetEditorFont(zt::qt::FromQFont(*chosen, current.Color));
        // Outside any guard: a failure to write reaches the application's error handler.
        if (documents_ != nullptr) documents_->SaveSettings();
    }
    editorView_->setFocus();
}

void TMainForm::ExitMIClick(QObject*) { close(); }

void TMainForm::UpdatePasteCommands() {
    // The formats are enough; the text itself may be large and owned by another program.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const bool holdsText = data != nullptr && data->hasText();
    SetEnabledAll({"PasteMI", "PastePMI", "PasteBtn"}, holdsText);
}

}  // namespace tovu
