// How the dialogs are run and their boxes shown.
#include "DialogHost.h"

#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>

namespace tovu {

void TDialogHost::ShowError(QWidget* parent, const QString& message) {
    MessageDlgEx(parent, message, TMsgDlgType::Error, mbOK);
}

int TQtDialogHost::Execute(QDialog& dialog) { return dialog.exec(); }

TMsgDlgBtn TQtDialogHost::MessageDlgEx(QWidget* parent, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    return tovu::MessageDlgEx(text, type, buttons, parent);
}

std::optional<QFont> TQtDialogHost::ChooseFont(QWidget* parent, const QFont& initial) {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, QString(),
                                            QFontDialog::MonospacedFonts | QFontDialog::ScalableFonts);
    if (!ok) return std::nullopt;
    return font;
}

std::optional<QColor> TQtDialogHost::ChooseColor(QWidget* parent, const QColor& initial) {
    // Qt's own dialog, shown in Russian with the rest of the program.
    const QColor color = QColorDialog::getColor(initial, parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!color.isValid()) return std::nullopt;
    return color;
}

}  // namespace tovu
