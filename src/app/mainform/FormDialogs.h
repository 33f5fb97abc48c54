// The dialogs the main window runs, behind an interface so that tests can answer them.
#pragma once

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
    // The error box: "Ошибка" with the message and an OK button.
    virtual void ShowError(QWidget* parent, const QString& message) = 0;
};

// The real Qt dialogs.
class TQtFormDialogs final : public TFormDialogs {
public:
    [[nodiscard]] std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) override;
    void ShowError(QWidget* parent, const QString& message) override;
};

} // namespace tovu
