// The frame the program's small dialogs share.
#include "FixedDialog.h"

#include "FixedWindowFrame.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace tovu {

// Gives the small dialogs one frame, one way to close and one place on the screen. The OK and
// Cancel buttons reach done through accept and reject, and done lets the derived dialog refuse an
// OK.
TFixedDialog::TFixedDialog(QWidget* parent) : QDialog(parent, FixedDialogFlags()) { KeepFixedFrame(*this); }

void TFixedDialog::done(int result) {
    // Only accepting asks FormCloseQuery; a refusal leaves the dialog open, while Cancel and Esc
    // close it unchecked.
    if (result == Accepted && !FormCloseQuery()) return;
    QDialog::done(result);
}

TFixedDialog::TCloseButtons TFixedDialog::AddCloseButtons(QBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(this);
    const TCloseButtons added{buttons->addButton(QStringLiteral("ОК"), QDialogButtonBox::AcceptRole),
                              buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)};
    added.Ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout.addWidget(buttons);
    return added;
}

void TFixedDialog::SetFixedLayout(QLayout* layout) {
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(layout);
}

void TFixedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    const QScreen* screen = parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    // This must follow QDialog::showEvent, which places the dialog itself. A 400 by 300 dialog
    // centred on (959, 519) goes to (759, 369).
    move(area.center() - QPoint(width() / 2, height() / 2));
}

}  // namespace tovu
