// A test double of the dialogs' host: each dialog it is asked to show is shown (not modally, so
// the test's own code drives it) and handed to the next step of the test's script; each box is
// noted and answered from the script, an error box with OK; the font and colour dialogs answer
// as told.
#pragma once

#include "DialogHost.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace tovu::test {

class TScriptedDialogHost final : public TDialogHost {
public:
    using TAct = std::function<void(QDialog& dialog)>;

    struct TBox {
        QString Text;
        TMsgDlgType Type;
        TMsgDlgButtons Buttons;
        QWidget* Parent;
        // A box of choices: its buttons' captions.
        QStringList Captions;
    };

    TScriptedDialogHost() = default;
    // Steps never reached are a test failure.
    ~TScriptedDialogHost() override;
    TScriptedDialogHost(const TScriptedDialogHost&) = delete;
    TScriptedDialogHost& operator=(const TScriptedDialogHost&) = delete;

    // The next dialog is given to act while it is up and active; it must be closed by then.
    TScriptedDialogHost& Then(TAct act);
    // The next box that asks more than OK is answered so; the answer must be one of its buttons.
    TScriptedDialogHost& Answer(TMsgDlgBtn answer);
    // The next box of choices is answered with the button at index.
    TScriptedDialogHost& Choose(int index);

    // The dialogs shown, by object name, and the boxes, in order.
    std::vector<QString> Shown;
    std::vector<TBox> Boxes;
    // The texts of the error boxes among them.
    std::vector<QString> Errors;
    // Looks at the window while a box is up, before it is answered.
    std::function<void(const TBox&)> OnBox;
    [[nodiscard]] std::size_t Pending() const noexcept { return acts_.size() + answers_.size() + choices_.size(); }

    // What the font dialog answers; the times it was asked and the font it was offered last.
    std::optional<QFont> FontAnswer;
    int FontAsked = 0;
    QFont FontOffered;
    // The colour dialog's answers in turn; a dialog with none left to give is a test failure.
    std::vector<std::optional<QColor>> ColorAnswers;
    std::vector<QColor> ColorsOffered;

    int Execute(QDialog& dialog) override;
    TMsgDlgBtn MessageDlgEx(QWidget* parent, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons) override;
    int AskChoice(QWidget* parent, const QString& text, TMsgDlgType type, const QStringList& captions,
                  int escape) override;
    [[nodiscard]] std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) override;
    [[nodiscard]] std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) override;

private:
    std::deque<TAct> acts_;
    std::deque<TMsgDlgBtn> answers_;
    std::deque<int> choices_;
};

// Shows a window and waits until it is active, so that the focus and the keys go there.
void ShowActive(QWidget& window);

// A key press and release at the focused control of the active window (fallback when none).
void Press(QWidget& fallback, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
// Each character typed at the focused control.
void Type(QWidget& fallback, const QString& text);

}  // namespace tovu::test
