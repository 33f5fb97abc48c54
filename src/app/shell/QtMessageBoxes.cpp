// The program's message boxes over QMessageBox.
#include "QtMessageBoxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace tovu {

namespace {

struct TButtonText {
    TMsgDlgBtn Button;
    QMessageBox::StandardButton Standard;
    const char* Text;
};

// In the order the buttons stand in the box.
constexpr std::array<TButtonText, 4> kButtons{{
    {mbYes, QMessageBox::Yes, "Да"},
    {mbNo, QMessageBox::No, "Нет"},
    {mbOK, QMessageBox::Ok, "ОК"},
    {mbCancel, QMessageBox::Cancel, "Отмена"},
}};

QString title(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::Warning: return QStringLiteral("Предупреждение");
    case TMsgDlgType::Error: return QStringLiteral("Ошибка");
    case TMsgDlgType::Information: return QStringLiteral("Информация");
    case TMsgDlgType::Confirmation: return QStringLiteral("Подтверждение");
    }
    return {};
}

QMessageBox::Icon icon(TMsgDlgType type) {
    switch (type) {
    case TMsgDlgType::Warning: return QMessageBox::Warning;
    case TMsgDlgType::Error: return QMessageBox::Critical;
    case TMsgDlgType::Information: return QMessageBox::Information;
    case TMsgDlgType::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

TMsgDlgBtn escapeButton(TMsgDlgButtons buttons) {
    for (const TMsgDlgBtn b : {mbCancel, mbOK, mbNo})
        if (buttons & b) return b;
    return mbYes;
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(TMsgDlgType type, const QString& text, TMsgDlgButtons buttons,
                                             QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title(type));
    box->setIcon(icon(type));
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    if ((buttons & (mbYes | mbNo | mbOK | mbCancel)) == 0) buttons = mbOK;
    const TMsgDlgBtn escape = escapeButton(buttons);
    bool first = true;
    for (const TButtonText& b : kButtons) {
        if (!(buttons & b.Button)) continue;
        QPushButton* button = box->addButton(b.Standard);
        button->setText(QString::fromUtf8(b.Text));
        if (first) box->setDefaultButton(button);
        if (b.Button == escape) box->setEscapeButton(button);
        first = false;
    }
    return box;
}

TMsgDlgBtn PressedButton(const QMessageBox& box) {
    QAbstractButton* pressed = box.clickedButton();
    if (!pressed) pressed = box.escapeButton();
    const QMessageBox::StandardButton standard = box.standardButton(pressed);
    for (const TButtonText& b : kButtons)
        if (b.Standard == standard) return b.Button;
    return mbCancel;
}

TMsgDlgBtn MessageDlg(TMsgDlgType type, const QString& text, TMsgDlgButtons buttons, QWidget* parent) {
    const std::unique_ptr<QMessageBox> box = BuildMessageBox(type, text, buttons, parent);
    box->exec();
    return PressedButton(*box);
}

zt::TMsgAnswer TQtMessageBoxes::AskYesNoCancel(const std::string& message) {
    switch (MessageDlg(TMsgDlgType::Warning, QString::fromStdString(message), mbYes | mbNo | mbCancel, parent_)) {
    case mbYes: return zt::TMsgAnswer::Yes;
    case mbNo: return zt::TMsgAnswer::No;
    default: return zt::TMsgAnswer::Cancel;
    }
}

zt::TMsgAnswer TQtMessageBoxes::AskYesNo(const std::string& message) {
    return MessageDlg(TMsgDlgType::Confirmation, QString::fromStdString(message), mbYes | mbNo, parent_) == mbYes
               ? zt::TMsgAnswer::Yes
               : zt::TMsgAnswer::No;
}

void TQtMessageBoxes::ShowError(const std::string& message) {
    MessageDlg(TMsgDlgType::Error, QString::fromStdString(message), mbOK, parent_);
}

void TQtMessageBoxes::ShowWarning(const std::string& message) {
    MessageDlg(TMsgDlgType::Warning, QString::fromStdString(message), mbOK, parent_);
}

}  // namespace tovu
