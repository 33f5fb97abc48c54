// How the dialogs are run and their boxes shown.
#include "DialogHost.h"

#include <QDialog>

namespace tovu {

void TDialogHost::ShowError(QWidget* parent, const QString& message) {
    MessageDlgEx(parent, message, TMsgDlgType::Error, mbOK);
}

int TQtDialogHost::Execute(QDialog& dialog) { return dialog.exec(); }

TMsgDlgBtn TQtDialogHost::MessageDlgEx(QWidget* parent, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    return tovu::MessageDlgEx(text, type, buttons, parent);
}

}  // namespace tovu
