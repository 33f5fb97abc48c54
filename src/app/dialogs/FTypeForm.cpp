// `TFTypeForm`: the editor of one preprocessor rule.
#include "FTypeForm.h"

#include "DialogHost.h"
#include "FieldChecks.h"
#include "QtText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace tovu {

namespace {

// A labelled field: its caption above it.
QLineEdit* AddField(QVBoxLayout& layout, const QString& caption, QWidget* parent) {
    // Both widgets belong to parent, so the caller only borrows the returned pointer. Fields
    // appear in the order of the calls.
    auto* label = new QLabel(caption, parent);
    auto* edit = new QLineEdit(parent);
    label->setBuddy(edit);
    layout.addWidget(label);
    layout.addWidget(edit);
    return edit;
}

}  // namespace

// The host is kept by reference and must outlive the form.
TFTypeForm::TFTypeForm(TDialogHost& host, QWidget* parent) : TFixedDialog(parent), host_(host) {
    setObjectName(QStringLiteral("FTypeForm"));
    setWindowTitle(QStringLiteral("Файлы-шаблоны"));
    auto* layout = new QVBoxLayout;
    MaskEdit = AddField(*layout, QStringLiteral("Расширение"), this);
    CmdEdit = AddField(*layout, QStringLiteral("Команда"), this);
    DescrEdit = AddField(*layout, QStringLiteral("Описание"), this);
    MaskEdit->setObjectName(QStringLiteral("MaskEdit"));
    CmdEdit->setObjectName(QStringLiteral("CmdEdit"));
    DescrEdit->setObjectName(QStringLiteral("DescrEdit"));
    // Room for a command with its arguments at any font.
    const int fieldWidth = fontMetrics().averageCharWidth() * 48;
    for (QLineEdit* edit : {MaskEdit, CmdEdit, DescrEdit}) edit->setMinimumWidth(fieldWidth);

    layout->addSpacing(layout->spacing());
    // Called after the fields are added, because the button row goes to the end of the layout as
    // it stands.
    const TCloseButtons buttons = AddCloseButtons(*layout);
    OkBtn = buttons.Ok;
    CancelBtn = buttons.Cancel;
    SetFixedLayout(layout);
}

// TFixedDialog::done calls this only when closing with OK, so Cancel and Esc drop the input
// unchecked.
bool TFTypeForm::FormCloseQuery() {
    TRuleFields fields{MaskEdit->text().toStdString(), CmdEdit->text().toStdString(), DescrEdit->text().toStdString()};
    const auto error = CheckRuleFields(fields);
    // The fields are written back before the result is looked at, so a refused form shows the
    // adjusted text too.
    MaskEdit->setText(ToQString(fields.Mask));
    CmdEdit->setText(ToQString(fields.Command));
    DescrEdit->setText(ToQString(fields.Description));
    if (!error) return true;
    // The box is shown first and the focus set after it, so that the user returns straight to the
    // field at fault.
    host_.ShowError(this, ToQString(error->Message));
    (error->Which == TRuleField::Mask ? MaskEdit : CmdEdit)->setFocus();
    return false;
}

void TFTypeForm::showEvent(QShowEvent* event) {
    TFixedDialog::showEvent(event);
    // Restoring a minimised window must not pull the focus out of the field being edited.
    if (!event->spontaneous()) MaskEdit->setFocus();
}

}  // namespace tovu
