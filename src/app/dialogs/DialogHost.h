// How the program's dialogs are run and its message boxes shown: the settings dialog with its
// editors, the note window and the about box, the font and colour dialogs, and every box of the
// main window and its companions, behind one interface, so that tests answer them.
#pragma once

#include "QtMessageBoxes.h"

#include <QColor>
#include <QFont>
#include <QStringList>

#include <optional>

class QDialog;
class QString;
class QWidget;

namespace tovu {

class TDialogHost {
public:
    virtual ~TDialogHost() = default;
    // Shows the dialog modally; the code it was closed with (QDialog::Accepted or Rejected).
    virtual int Execute(QDialog& dialog) = 0;
    // The message box over parent, with the default button the bits of buttons choose (without
    // them, the first button): answers the button pressed.
    virtual TMsgDlgBtn MessageDlgEx(QWidget* parent, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) = 0;
    // A box whose buttons carry the captions given, in their order, the first the default; Esc or
    // closing the box presses the one at escape. Answers the index of the button pressed.
    virtual int AskChoice(QWidget* parent, const QString& text, TMsgDlgType type, const QStringList& captions,
                          int escape) = 0;
    // A font dialog that offers only scalable monospaced fonts, starting at initial; nullopt
    // when the user cancels.
    [[nodiscard]] virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) = 0;
    // The colour dialog, starting at initial; nullopt when the user cancels.
    [[nodiscard]] virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) = 0;

    // The error box: "Ошибка" with the message and an OK button.
    void ShowError(QWidget* parent, const QString& message);
};

// The real modal dialogs and boxes.
class TQtDialogHost final : public TDialogHost {
public:
    int Execute(QDialog& dialog) override;
    TMsgDlgBtn MessageDlgEx(QWidget* parent, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    int AskChoice(QWidget* parent, const QString& text, TMsgDlgType type, const QStringList& captions,
                  int escape) override;
    [[nodiscard]] std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) override;
    [[nodiscard]] std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
};

}  // namespace tovu
