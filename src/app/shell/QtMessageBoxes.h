// The program's message boxes over QMessageBox: four kinds with their Russian titles, and the
// buttons Yes, No, OK and Cancel with their Russian texts.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

#include "ztMessageBoxes.h"

class QMessageBox;

namespace tovu {

// "Предупреждение", "Ошибка", "Информация", "Подтверждение".
enum class TMsgDlgType { Warning, Error, Information, Confirmation };

enum TMsgDlgBtn : unsigned { mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3 };
using TMsgDlgButtons = unsigned;

// The box, not yet shown: text as plain text (a file name with "<" in it shows as written), the
// chosen buttons (none: OK) placed by the platform's layout, the first of Yes, No, OK, Cancel the
// default, and Esc or closing the box pressing Cancel, else OK, else No.
[[nodiscard]] std::unique_ptr<QMessageBox> BuildMessageBox(TMsgDlgType type, const QString& text,
                                                           TMsgDlgButtons buttons, QWidget* parent = nullptr);

// The button a box built above was closed with.
[[nodiscard]] TMsgDlgBtn PressedButton(const QMessageBox& box);

// Shows the box modally and answers the button pressed.
TMsgDlgBtn MessageDlg(TMsgDlgType type, const QString& text, TMsgDlgButtons buttons, QWidget* parent = nullptr);

// The document manager's boxes, shown over parent (which may go away first).
class TQtMessageBoxes final : public zt::TztMessageBoxes {
public:
    explicit TQtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    zt::TMsgAnswer AskYesNoCancel(const std::string& message) override;
    zt::TMsgAnswer AskYesNo(const std::string& message) override;
    void ShowError(const std::string& message) override;
    void ShowWarning(const std::string& message) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace tovu
