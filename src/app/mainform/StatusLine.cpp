// The status line under the editor, with the modified mark, the caret position and the
// hint for the caret's line.
#include "StatusLine.h"

#include "QtText.h"
#include "SpokenNames.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>

namespace tovu {

namespace {

// A plain widget is a "filler" to a screen reader; the status line is the status bar that its
// "read the status bar" command looks for.
QAccessibleInterface* StatusLineAccessible(const QString&, QObject* object) {
    if (auto* line = qobject_cast<TStatusLine*>(object)) return new QAccessibleWidget(line, QAccessible::StatusBar);
    return nullptr;
}

}  // namespace

TStatusLine::TStatusLine(QWidget* parent)
    : QWidget(parent), modifiedMark_(new QLabel(this)), caretPosition_(new QLabel(this)), hint_(new QLabel(this)) {
    static const bool installed = [] {
        QAccessible::installFactory(StatusLineAccessible);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("StatusLine"));
    setAccessibleName(ToQString(kStatusLineSpokenName));
    modifiedMark_->setObjectName(QStringLiteral("isChangedLbl"));
    modifiedMark_->setFixedWidth(modifiedMark_->fontMetrics().horizontalAdvance(QStringLiteral("**")));
    caretPosition_->setObjectName(QStringLiteral("strPosLbl"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    hint_->setObjectName(QStringLiteral("hintLbl"));
    // A long hint is cut at the window's edge; it never widens the window.
    hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hint_->setStyleSheet(QStringLiteral("color: #a00000"));
    layout->addWidget(modifiedMark_);
    layout->addWidget(caretPosition_);
    layout->addSpacing(16);
    layout->addWidget(hint_, 1);
}

void TStatusLine::ShowModifiedMark(const QString& mark) {
    modifiedMark_->setText(mark);
    modifiedMark_->setAccessibleName(mark.isEmpty() ? QString() : ToQString(kModifiedMarkSpokenName));
}

}  // namespace tovu
