// How the dialogs are run and their boxes shown.
#include "DialogHost.h"

#include <QColorDialog>
#include <QDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>

namespace tovu {

void TDialogHost::ShowError(QWidget* parent, const QString& message) {
    MessageDlgEx(parent, message, TMsgDlgType::Error, mbOK);
}

int TQtDialogHost::Execute(QDialog& dialog) { return dialog.exec(); }

TMsgDlgBtn TQtDialogHost::MessageDlgEx(QWidget* parent, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) {
    return tovu::MessageDlgEx(text, type, buttons, parent);
}

int TQtDialogHost::AskChoice(QWidget* parent, const QString& text, TMsgDlgType type, const QStringList& captions,
                             int escape) {
    const std::unique_ptr<QMessageBox> box = BuildChoiceBox(type, text, captions, escape, parent);
    box->exec();
    return ChosenIndex(*box, escape);
}

std::optional<QFont> TQtDialogHost::ChooseFont(QWidget* parent, const QFont& initial) {
    // The dialog lists the families and styles under the names the fonts give them, and starts
    // at another entry when it finds none of the names it is given: "Courier New" is a name the
    // system maps to another family, and without a style name the dialog looks for a translated
    // one ("Обычный") that no font carries.
    const QFontInfo shown(initial);
    QFont start = initial;
    start.setFamily(shown.family());
    start.setStyleName(shown.styleName());
    bool ok = false;
    const QFont font =
        QFontDialog::getFont(&ok, start, parent, QString(), QFontDialog::MonospacedFonts | QFontDialog::ScalableFonts);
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
