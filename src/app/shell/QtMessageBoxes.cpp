// The program's message boxes over QMessageBox.
#include "QtMessageBoxes.h"

#include "FixedWindowFrame.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QVariant>

#include <algorithm>
#include <array>
#include <optional>

namespace tovu {

namespace {

// Builds the program's message boxes on QMessageBox and translates the way a box was closed back
// into the caller's terms. Each button is tagged with a dynamic property while its box is built,
// and the later lookups read that tag, not the caption or the role. MessageDlgEx runs the whole
// path of building, showing and reading the answer, MessageDlg enters it with the default-button
// bits cleared, and TQtMessageBoxes maps the result to zt::TMsgAnswer. A box of choices has its
// own pair, BuildChoiceBox and ChosenIndex, which works with indexes instead of TMsgDlgBtn values.
struct TButtonText {
    TMsgDlgBtn Button;
    // The toolkit has no button "All": it is a button of its own with the role given.
    QMessageBox::StandardButton Standard;
    const char* Text;
};

// The button each push button of a box stands for.
constexpr const char* kButtonProperty = "tovuMsgDlgBtn";
// The index of each button of a box of choices.
constexpr const char* kChoiceProperty = "tovuChoice";

// The array size must match the rows: a missing row would be zero-filled, and textOf would then
// accept 0, the number an untagged button reads as. Rows are found by Button, so their order does
// not place the buttons.
constexpr std::array<TButtonText, 11> kButtons{{
    {mbYes, QMessageBox::Yes, "Да"},
    {mbNo, QMessageBox::No, "Нет"},
    {mbOK, QMessageBox::Ok, "ОК"},
    {mbCancel, QMessageBox::Cancel, "Отмена"},
    {mbAbort, QMessageBox::Abort, "Прервать"},
    {mbRetry, QMessageBox::Retry, "Повторить"},
    {mbIgnore, QMessageBox::Ignore, "Пропустить"},
    {mbAll, QMessageBox::NoButton, "Все"},
    {mbNoToAll, QMessageBox::NoToAll, "Нет для всех"},
    {mbYesToAll, QMessageBox::YesToAll, "Да для всех"},
    {mbHelp, QMessageBox::Help, "Справка"},
}};

// BuildMessageBox uses the result unchecked, so each button BoxButtons can return needs a row;
// PressedButton relies on nullptr to reject a number that is no button.
const TButtonText* textOf(TMsgDlgBtn button) {
    for (const TButtonText& b : kButtons)
        if (b.Button == button) return &b;
    return nullptr;
}

// A kind added to TMsgDlgType needs a case here and in icon(), or its box has an empty title and
// no picture.
QString title(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::Warning: return QStringLiteral("Предупреждение");
        case TMsgDlgType::Error: return QStringLiteral("Ошибка");
        case TMsgDlgType::Information: return QStringLiteral("Информация");
        case TMsgDlgType::Confirmation: return QStringLiteral("Подтверждение");
        case TMsgDlgType::Custom: return QStringLiteral("TOVU");
    }
    return {};
}

QMessageBox::Icon icon(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::Warning: return QMessageBox::Warning;
        case TMsgDlgType::Error: return QMessageBox::Critical;
        case TMsgDlgType::Information: return QMessageBox::Information;
        case TMsgDlgType::Confirmation: return QMessageBox::Question;
        case TMsgDlgType::Custom: return QMessageBox::NoIcon;
    }
    return QMessageBox::NoIcon;
}

// Cancel, else OK, else No; none for a box without them, where the toolkit's own rule holds.
std::optional<TMsgDlgBtn> escapeButton(const std::vector<TMsgDlgBtn>& buttons) {
    // The list order is the preference. Yes, No and Cancel give Cancel; Yes and No alone give No,
    // so closing that box declines.
    for (const TMsgDlgBtn b : {mbCancel, mbOK, mbNo})
        if (std::find(buttons.begin(), buttons.end(), b) != buttons.end()) return b;
    return std::nullopt;
}

}  // namespace

namespace {

// A box of the kind with its text, no buttons yet, in the frame of the program's small dialogs.
std::unique_ptr<QMessageBox> emptyBox(TMsgDlgType type, const QString& text, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    // Done before the box is shown, since changing a widget's window flags hides it. The event
    // filter this installs is a child of the box and goes with it.
    KeepFixedFrame(*box);
    box->setWindowTitle(title(type));
    box->setIcon(icon(type));
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    return box;
}

}  // namespace

std::unique_ptr<QMessageBox> BuildMessageBox(TMsgDlgType type, const QString& text, TMsgDlgButtons buttons,
                                             QWidget* parent) {
    std::unique_ptr<QMessageBox> box = emptyBox(type, text, parent);
    const std::vector<TMsgDlgBtn> onBox = BoxButtons(buttons);
    const std::optional<TMsgDlgBtn> escape = escapeButton(onBox);
    for (const TMsgDlgBtn b : onBox) {
        const TButtonText* t = textOf(b);
        const QString caption = QString::fromUtf8(t->Text);
        // mbAll has no standard button, so it is added by caption and role; the others take their
        // role from the standard button.
        QPushButton* button = t->Standard == QMessageBox::NoButton ? box->addButton(caption, QMessageBox::AcceptRole)
                                                                   : box->addButton(t->Standard);
        // A standard button arrives with the toolkit's caption, which the Russian one replaces.
        button->setText(caption);
        button->setProperty(kButtonProperty, static_cast<unsigned>(b));
        // An empty escape equals no button, so the toolkit's rule then stays in force.
        if (escape == b) box->setEscapeButton(button);
    }
    const TButtonArrangement arrangement = ArrangeButtons(buttons);
    QPushButton* previous = nullptr;
    // The buttons are chained in pairs: for the order No, Yes, Cancel the calls link No to Yes,
    // then Yes to Cancel. BoxButton finds them by tag, so the loop above must have run first.
    for (const TMsgDlgBtn b : arrangement.TabOrder) {
        QPushButton* button = BoxButton(*box, b);
        if (previous) QWidget::setTabOrder(previous, button);
        previous = button;
    }
    box->setDefaultButton(BoxButton(*box, arrangement.Default()));
    return box;
}

std::unique_ptr<QMessageBox> BuildChoiceBox(TMsgDlgType type, const QString& text, const QStringList& captions,
                                            int escape, QWidget* parent) {
    std::unique_ptr<QMessageBox> box = emptyBox(type, text, parent);
    // One role for all keeps them in the order given.
    for (int i = 0; i < captions.size(); ++i) {
        QPushButton* button = box->addButton(captions[i], QMessageBox::ActionRole);
        button->setProperty(kChoiceProperty, i);
        if (i == 0) box->setDefaultButton(button);
        // An escape outside the range of captions matches no button and leaves the choice to the
        // toolkit.
        if (i == escape) box->setEscapeButton(button);
    }
    return box;
}

// The escape index stands in when no button is recorded as clicked, so pass the value given to
// BuildChoiceBox.
int ChosenIndex(const QMessageBox& box, int escape) {
    const QAbstractButton* pressed = box.clickedButton();
    return pressed ? pressed->property(kChoiceProperty).toInt() : escape;
}

QPushButton* BoxButton(const QMessageBox& box, TMsgDlgBtn button) {
    for (QAbstractButton* b : box.buttons())
        if (b->property(kButtonProperty).toUInt() == button) return qobject_cast<QPushButton*>(b);
    return nullptr;
}

// Falls back from the clicked button to the escape button, then to mbCancel. The tag counts only
// if textOf knows it.
TMsgDlgBtn PressedButton(const QMessageBox& box) {
    QAbstractButton* pressed = box.clickedButton();
    if (!pressed) pressed = box.escapeButton();
    if (pressed && textOf(static_cast<TMsgDlgBtn>(pressed->property(kButtonProperty).toUInt())))
        return static_cast<TMsgDlgBtn>(pressed->property(kButtonProperty).toUInt());
    return mbCancel;
}

TMsgDlgBtn MessageDlgEx(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, QWidget* parent) {
    const std::unique_ptr<QMessageBox> box = BuildMessageBox(type, text, buttons, parent);
    // The return value is not used: for a button added by caption, such as mbAll, it is an opaque
    // number. The box itself is asked while it still exists.
    box->exec();
    return PressedButton(*box);
}

TMsgDlgBtn MessageDlg(TMsgDlgType type, const QString& text, TMsgDlgButtons buttons, QWidget* parent) {
    return MessageDlgEx(text, type, buttons & ~kDefaultBits, parent);
}

zt::TMsgAnswer TQtMessageBoxes::AskYesNoCancel(const std::string& message) {
    // parent_ becomes null once its widget is destroyed, and the box then opens without a parent.
    switch (MessageDlg(TMsgDlgType::Warning, QString::fromStdString(message), mbYes | mbNo | mbCancel, parent_)) {
        case mbYes: return zt::TMsgAnswer::Yes;
        case mbNo: return zt::TMsgAnswer::No;
        default: return zt::TMsgAnswer::Cancel;
    }
}

zt::TMsgAnswer TQtMessageBoxes::AskYesNoCancelAll(const std::string& message) {
    switch (MessageDlg(TMsgDlgType::Warning, QString::fromStdString(message),
                       mbYes | mbNo | mbCancel | mbYesToAll | mbNoToAll, parent_)) {
        case mbYes: return zt::TMsgAnswer::Yes;
        case mbNo: return zt::TMsgAnswer::No;
        case mbYesToAll: return zt::TMsgAnswer::YesToAll;
        case mbNoToAll: return zt::TMsgAnswer::NoToAll;
        // Esc and closing the box press Cancel, so neither can give an answer for all.
        default: return zt::TMsgAnswer::Cancel;
    }
}

zt::TMsgAnswer TQtMessageBoxes::AskYesNo(const std::string& message) {
    // Whatever is not mbYes counts as No, including PressedButton's mbCancel fallback.
    return MessageDlg(TMsgDlgType::Confirmation, QString::fromStdString(message), mbYes | mbNo, parent_) == mbYes
               ? zt::TMsgAnswer::Yes
               : zt::TMsgAnswer::No;
}

// Returns only after the user closes the box; with OK alone the answer carries nothing and is
// dropped.
void TQtMessageBoxes::ShowError(const std::string& message) {
    MessageDlg(TMsgDlgType::Error, QString::fromStdString(message), mbOK, parent_);
}

void TQtMessageBoxes::ShowWarning(const std::string& message) {
    MessageDlg(TMsgDlgType::Warning, QString::fromStdString(message), mbOK, parent_);
}

}  // namespace tovu
