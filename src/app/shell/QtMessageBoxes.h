// The program's message boxes over QMessageBox: the kinds with their Russian titles, the buttons
// with their Russian texts, and the default button a caller may choose.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "MessageButtons.h"
#include "ztMessageBoxes.h"

class QMessageBox;
class QPushButton;

namespace tovu {

// "Предупреждение", "Ошибка", "Информация", "Подтверждение"; a custom box has no picture and the
// program's name as its title.
enum class TMsgDlgType { Warning, Error, Information, Confirmation, Custom };

// The box, not yet shown: text as plain text (a file name with "<" in it shows as written), the
// chosen buttons (none: OK) placed by the platform's layout, and Esc or closing the box pressing
// Cancel, else OK, else No. Bits 11 to 14 of buttons choose the default button among the box's
// buttons in their order (Yes, No, OK, Cancel, Abort, Retry, Ignore, All, No to all, Yes to all,
// Help), which then comes first in the tab order, the others after it in their order; without
// them the first button is the default.
[[nodiscard]] std::unique_ptr<QMessageBox> BuildMessageBox(TMsgDlgType type, const QString& text,
                                                           TMsgDlgButtons buttons, QWidget* parent = nullptr);

// A box of the kind with buttons captioned as given, in their order (the platform's layout does
// not move them), the first the default; Esc or closing the box presses the one at escape.
[[nodiscard]] std::unique_ptr<QMessageBox> BuildChoiceBox(TMsgDlgType type, const QString& text,
                                                          const QStringList& captions, int escape,
                                                          QWidget* parent = nullptr);

// The index of the button a box built by BuildChoiceBox was closed with.
[[nodiscard]] int ChosenIndex(const QMessageBox& box, int escape);

// The push button of a box built above for one of its buttons; nullptr when it has none.
[[nodiscard]] QPushButton* BoxButton(const QMessageBox& box, TMsgDlgBtn button);

// The button a box built above was closed with.
[[nodiscard]] TMsgDlgBtn PressedButton(const QMessageBox& box);

// Shows the box modally, with the default button the bits of buttons choose, and answers the
// button pressed.
TMsgDlgBtn MessageDlgEx(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, QWidget* parent = nullptr);

// The plain box: the first button is the default whatever the bits say.
TMsgDlgBtn MessageDlg(TMsgDlgType type, const QString& text, TMsgDlgButtons buttons, QWidget* parent = nullptr);

// The document manager's boxes, shown over parent (which may go away first).
class TQtMessageBoxes final : public zt::TztMessageBoxes {
public:
    explicit TQtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}

    zt::TMsgAnswer AskYesNoCancel(const std::string& message) override;
    zt::TMsgAnswer AskYesNoCancelAll(const std::string& message) override;
    zt::TMsgAnswer AskYesNo(const std::string& message) override;
    void ShowError(const std::string& message) override;
    void ShowWarning(const std::string& message) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace tovu
