// The dialogs the main window runs, behind an interface so that tests can answer them.
#pragma once

#include "QtMessageBoxes.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QWidget;

namespace tovu {

class TFormDialogs {
public:
    virtual ~TFormDialogs() = default;
    // A font dialog that offers only scalable monospaced fonts, starting at initial; nullopt
    // when the user cancels.
    [[nodiscard]] virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) = 0;
    // The colour dialog, starting at initial; nullopt when the user cancels.
    [[nodiscard]] virtual std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) = 0;
    // The error box: "Ошибка" with the message and an OK button.
    virtual void ShowError(QWidget* parent, const QString& message) = 0;
    // A box of one of the four kinds with the chosen buttons, which answers the button pressed.
    virtual TMsgDlgBtn MessageDlg(QWidget* parent, TMsgDlgType type, const QString& text,
                                  TMsgDlgButtons buttons) = 0;
};

// The real Qt dialogs.
class TQtFormDialogs final : public TFormDialogs {
public:
    [[nodiscard]] std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) override;
    [[nodiscard]] std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;
    void ShowError(QWidget* parent, const QString& message) override;
    TMsgDlgBtn MessageDlg(QWidget* parent, TMsgDlgType type, const QString& text, TMsgDlgButtons buttons) override;
};

} // namespace tovu
