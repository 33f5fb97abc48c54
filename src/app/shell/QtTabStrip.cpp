// The document manager's tab strip over a QTabBar.
#include "QtTabStrip.h"

#include <QColor>

namespace tovu {

namespace {

// A tab's text takes "&" as the mark of a shortcut letter; a file name's "&" is doubled to stay.
QString tabText(const std::string& caption) {
    return QString::fromStdString(caption).replace(u'&', QStringLiteral("&&"));
}

// Undoes tabText: "R&D" sits on the bar as "R&&D" and is read back as "R&D". The text is taken by
// value because replace changes it in place.
std::string captionOf(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString(); }

}  // namespace

TQtTabStrip::TQtTabStrip(QTabBar& bar) : bar_(&bar), current_(bar.currentIndex()) {
    connect(&bar, &QTabBar::currentChanged, this, [this](int index) { barSwitched(index); });
}

template <typename Change>
void TQtTabStrip::quietly(Change&& change) {
    if (!bar_) return;
    // The former state is restored rather than false, so a nested call does not end the quiet of
    // the outer one.
    const bool wasQuiet = quiet_;
    quiet_ = true;
    change(*bar_);
    quiet_ = wasQuiet;
    // Inserting or removing a tab can shift the current index, so it is read back from the bar.
    current_ = bar_->currentIndex();
}

void TQtTabStrip::barSwitched(int index) {
    // The bar has already switched when the signal comes. On a click from tab 0 to tab 2 it is
    // quietly set back to 0, then SelectByUser(2) runs.
    if (quiet_ || !bar_ || index == current_) return;
    const int previous = current_;
    quietly([previous](QTabBar& bar) { bar.setCurrentIndex(previous); });
    SelectByUser(index);
}

int TQtTabStrip::Count() const { return bar_ ? bar_->count() : 0; }

int TQtTabStrip::TabIndex() const { return bar_ ? bar_->currentIndex() : -1; }

void TQtTabStrip::SetTabIndex(int index) {
    quietly([index](QTabBar& bar) { bar.setCurrentIndex(index); });
}

std::string TQtTabStrip::Caption(int index) const {
    return bar_ && index >= 0 && index < bar_->count() ? captionOf(bar_->tabText(index)) : std::string();
}

void TQtTabStrip::SetCaption(int index, const std::string& caption) {
    quietly([&](QTabBar& bar) { bar.setTabText(index, tabText(caption)); });
}

void TQtTabStrip::Insert(int index, const std::string& caption) {
    quietly([&](QTabBar& bar) { bar.insertTab(index, tabText(caption)); });
}

void TQtTabStrip::SetHint(int index, const std::string& hint) {
    if (!bar_ || index < 0 || index >= bar_->count()) return;
    bar_->setTabToolTip(index, QString::fromStdString(hint));
    // An invalid colour gives the tab its normal text colour again, so an empty hint removes the
    // mark.
    bar_->setTabTextColor(index, hint.empty() ? QColor() : QColor(0x80, 0, 0));
}

void TQtTabStrip::Delete(int index) {
    quietly([index](QTabBar& bar) { bar.removeTab(index); });
}

}  // namespace tovu
