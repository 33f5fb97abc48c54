// The dialogs the main window runs, behind an interface so that tests can answer them.
#include "FormDialogs.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace tovu {

std::optional<QFont> TQtFormDialogs::ChooseFont(QWidget* parent, const QFont& initial)
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, initial, parent, QString(),
                                            QFontDialog::MonospacedFonts | QFontDialog::ScalableFonts);
    if (!ok)
        return std::nullopt;
    return font;
}

std::optional<QColor> TQtFormDialogs::ChooseColor(QWidget* parent, const QColor& initial)
{
    // Qt's own dialog, shown in Russian with the rest of the program.
    const QColor color = QColorDialog::getColor(initial, parent, QString(), QColorDialog::DontUseNativeDialog);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

void TQtFormDialogs::ShowError(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), message, QMessageBox::NoButton, parent);
    box.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
    box.exec();
}

TMsgDlgBtn TQtFormDialogs::MessageDlg(QWidget* parent, TMsgDlgType type, const QString& text, TMsgDlgButtons buttons)
{
    return tovu::MessageDlg(type, text, buttons, parent);
}

} // namespace tovu
