// How the settings dialog, its editors and the auxiliary windows are run and how their message
// boxes are shown: behind an interface, so that tests answer them.
#pragma once

#include "QtMessageBoxes.h"

class QDialog;
class QString;
class QWidget;

namespace tovu {

class TDialogHost {
public:
    virtual ~TDialogHost() = default;
    // Shows the dialog modally; the code it was closed with (QDialog::Accepted or Rejected).
    virtual int Execute(QDialog& dialog) = 0;
    // The message box over parent, with the default button the bits of buttons choose.
    virtual TMsgDlgBtn MessageDlgEx(QWidget* parent, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;

    // The error box: "Ошибка" with the message and an OK button.
    void ShowError(QWidget* parent, const QString& message);
};

// The real modal dialogs and boxes.
class TQtDialogHost final : public TDialogHost {
public:
    int Execute(QDialog& dialog) override;
    TMsgDlgBtn MessageDlgEx(QWidget* parent, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
};

}  // namespace tovu
