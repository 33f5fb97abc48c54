// `TKeysForm`: the editor of one macro.
#include "KeysForm.h"

#include "DialogHost.h"
#include "FieldChecks.h"
#include "KeyField.h"
#include "QtText.h"
#include "ztQtKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tovu {

// Edits one macro: a key with its modifiers, and the text it stands for. Changes to the key or the
// Shift and Alt boxes run KeyEditChange, which rebuilds the bold shortcut label. An event filter
// on the key field converts typed characters before the field sees them and checks the field when
// the focus moves elsewhere in the dialog. Closing with OK checks both fields again in
// FormCloseQuery. The flag reporting_ is raised around each error box so that the focus change it
// causes doesn't start another check. The host must outlive the form.
TKeysForm::TKeysForm(TDialogHost& host, QWidget* parent) : TFixedDialog(parent), host_(host) {
    setObjectName(QStringLiteral("KeysForm"));
    setWindowTitle(QStringLiteral("Горячие клавиши"));
    auto* layout = new QVBoxLayout;

    auto* keyCaption = new QLabel(QStringLiteral("Клавиша"), this);
    KeyEdit = new QLineEdit(this);
    KeyEdit->setObjectName(QStringLiteral("KeyEdit"));
    keyCaption->setBuddy(KeyEdit);
    // One character and room for the caret.
    KeyEdit->setFixedWidth(fontMetrics().maxWidth() * 2 + 12);
    cbCtrl = new QCheckBox(QStringLiteral("Ctrl"), this);
    cbShift = new QCheckBox(QStringLiteral("Shift"), this);
    cbAlt = new QCheckBox(QStringLiteral("Alt"), this);
    cbCtrl->setObjectName(QStringLiteral("cbCtrl"));
    cbShift->setObjectName(QStringLiteral("cbShift"));
    cbAlt->setObjectName(QStringLiteral("cbAlt"));
    // Every macro is a Ctrl combination.
    cbCtrl->setChecked(true);
    // The box is only for show: ShortcutText never reads it.
    cbCtrl->setEnabled(false);
    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(KeyEdit);
    keyRow->addSpacing(keyRow->spacing() * 2);
    keyRow->addWidget(cbCtrl);
    keyRow->addWidget(cbShift);
    keyRow->addWidget(cbAlt);
    keyRow->addStretch();
    layout->addWidget(keyCaption);
    layout->addLayout(keyRow);

    KeyLabel = new QLabel(this);
    KeyLabel->setObjectName(QStringLiteral("KeyLabel"));
    QFont bold = KeyLabel->font();
    bold.setBold(true);
    KeyLabel->setFont(bold);
    // The longest text it shows, "Ctrl+Shift+Alt+" and a wide character, keeps its room.
    KeyLabel->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QStringLiteral("Ctrl+Shift+Alt+W")) + 4);
    layout->addWidget(KeyLabel);

    auto* textCaption = new QLabel(QStringLiteral("Команда"), this);
    CmdEdit = new QLineEdit(this);
    CmdEdit->setObjectName(QStringLiteral("CmdEdit"));
    CmdEdit->setMinimumWidth(fontMetrics().averageCharWidth() * 48);
    textCaption->setBuddy(CmdEdit);
    layout->addWidget(textCaption);
    layout->addWidget(CmdEdit);

    layout->addSpacing(layout->spacing());
    const TCloseButtons buttons = AddCloseButtons(*layout);
    OkBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;
    SetFixedLayout(layout);

    // The chain skips the disabled Ctrl box and follows the order on screen.
    setTabOrder(KeyEdit, cbShift);
    setTabOrder(cbShift, cbAlt);
    setTabOrder(cbAlt, CmdEdit);

    connect(KeyEdit, &QLineEdit::textChanged, this, [this] { KeyEditChange(); });
    connect(cbShift, &QCheckBox::toggled, this, [this] { KeyEditChange(); });
    connect(cbAlt, &QCheckBox::toggled, this, [this] { KeyEditChange(); });
    KeyEdit->installEventFilter(this);
    // No signal has fired since the connections were made, so the label needs its first text from
    // here.
    KeyEditChange();
}

QString TKeysForm::ShortcutText() const {
    return ToQString(KeyShortcutText(cbShift->isChecked(), cbAlt->isChecked(), KeyEdit->text().toStdString()));
}

// The setters signal only when a value really changes; the closing call brings the label up to
// date in either case.
void TKeysForm::Fill(bool shift, bool alt, const QString& key, const QString& text) {
    cbShift->setChecked(shift);
    cbAlt->setChecked(alt);
    KeyEdit->setText(key);
    CmdEdit->setText(text);
    KeyEditChange();
}

void TKeysForm::KeyEditChange() {
    const QString text = ShortcutText();
    KeyLabel->setText(text);
    // A screen reader tells the combination with the control that changes it.
    for (QWidget* control :
         {static_cast<QWidget*>(KeyEdit), static_cast<QWidget*>(cbShift), static_cast<QWidget*>(cbAlt)})
        control->setAccessibleDescription(text);
}

void TKeysForm::KeyEditExit() {
    const TKeyFieldExit exit = KeyFieldExit(KeyEdit->text().toStdString());
    if (exit.Empty) {
        // The modal box takes the focus from the dialog; with the flag up, eventFilter ignores
        // that loss instead of opening a second box.
        reporting_ = true;
        host_.ShowError(this, ToQString(kKeyFieldExitMsg));
        reporting_ = false;
        KeyEdit->setFocus();
    }
    // Runs after the error as well, so the field always ends up with the text KeyFieldExit
    // returned.
    KeyEdit->setText(ToQString(exit.Text));
}

bool TKeysForm::FormCloseQuery() {
    TMacroFields fields{KeyEdit->text().toStdString(), CmdEdit->text().toStdString()};
    const auto error = CheckMacroFields(fields);
    // The checked texts go back into the fields even when the form is refused, and the label
    // follows through textChanged.
    KeyEdit->setText(ToQString(fields.Key));
    CmdEdit->setText(ToQString(fields.Text));
    if (!error) return true;
    // Guards the box as in KeyEditExit, since the key field may hold the focus when OK is chosen.
    reporting_ = true;
    host_.ShowError(this, ToQString(error->Message));
    reporting_ = false;
    (error->Which == TMacroField::Key ? KeyEdit : CmdEdit)->setFocus();
    return false;
}

bool TKeysForm::KeyEditKeyPress(const QKeyEvent& event) {
    const QString typed = event.text();
    const Qt::KeyboardModifiers held = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (held != Qt::NoModifier) return false;
    if (const std::string pressed = PressedKeyText(zt::qt::ShortcutOfKeyEvent(event).Key); !pressed.empty()) {
        KeyEdit->insert(ToQString(pressed));
        return true;
    }
    if (typed.size() != 1) return false;
    const QString entered = ToQString(TypedKeyText(typed.toStdString()));
    if (entered == typed) return false;
    KeyEdit->insert(entered);
    return true;
}

bool TKeysForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != KeyEdit) return TFixedDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) return KeyEditKeyPress(*static_cast<QKeyEvent*>(event));
    // A field that loses the focus because the dialog is being hidden is not checked.
    if (event->type() == QEvent::FocusOut && !reporting_ && isVisible()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // By the time FocusOut arrives, Qt already names the new holder of the focus here.
        const QWidget* next = QApplication::focusWidget();
        // The field is left for another control of this dialog. Another window taking the focus
        // is no leaving; nor is a click on OK, whose own check follows, or on Cancel, which
        // discards the field anyway.
        const bool toCloseButton = reason == Qt::MouseFocusReason && (next == OkBtn || next == CancelBtn);
        // Tab from the key to the Shift box runs the check, and so does Tab to a closing button,
        // since only a mouse click on one is exempt. Switching to another program doesn't.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !toCloseButton &&
            next != nullptr && next->window() == this)
            KeyEditExit();
    }
    // The focus event is only observed; the line edit still needs it, for example to hide its
    // caret.
    return false;
}

void TKeysForm::showEvent(QShowEvent* event) {
    TFixedDialog::showEvent(event);
    // Only an opening by the program starts at the key field; a restored window keeps its focus.
    if (!event->spontaneous()) KeyEdit->setFocus();
}

}  // namespace tovu
