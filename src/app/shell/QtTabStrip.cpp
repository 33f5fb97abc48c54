// The document manager's tab strip over a QTabBar.
#include "QtTabStrip.h"

#include <QColor>

namespace tovu {

namespace {

// Each tab holds its plain caption as tab data and a display text derived from it, with ampersands
// doubled and perhaps a trailing mark. Changes that can move the current tab run through quietly,
// which mutes barSwitched and then refreshes current_. A switch the bar makes by itself reaches
// barSwitched, which undoes it and hands the wanted index to SelectByUser.
constexpr QChar kModifiedMark = u'*';

// A tab's text takes "&" as the mark of a shortcut letter; a file name's "&" is doubled to stay.
QString tabText(const std::string& caption, bool modified = false) {
    QString text = QString::fromStdString(caption).replace(u'&', QStringLiteral("&&"));
    if (modified) text += kModifiedMark;
    return text;
}

std::string captionOf(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")).toStdString(); }

}  // namespace

std::string TQtTabStrip::CaptionAt(const QTabBar& bar, int index) {
    if (index < 0 || index >= bar.count()) return {};
    // Kept beside the text, which may carry the mark of a modified document.
    const QVariant caption = bar.tabData(index);
    // For a modified "R&D.html" the data gives "R&D.html" while the text is "R&&D.html*"; a tab
    // without data has only its text to go by, with doubled ampersands undone.
    return caption.isValid() ? caption.toString().toStdString() : captionOf(bar.tabText(index));
}

TQtTabStrip::TQtTabStrip(QTabBar& bar) : bar_(&bar), current_(bar.currentIndex()) {
    connect(&bar, &QTabBar::currentChanged, this, [this](int index) { barSwitched(index); });
}

template <typename Change>
void TQtTabStrip::quietly(Change&& change) {
    if (!bar_) return;
    const bool wasQuiet = quiet_;
    quiet_ = true;
    change(*bar_);
    // Restoring the earlier value, not false, keeps an outer quietly muted when calls nest.
    quiet_ = wasQuiet;
    // Inserting or removing a tab can shift the current index, so it is read back from the bar.
    current_ = bar_->currentIndex();
}

void TQtTabStrip::barSwitched(int index) {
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

std::string TQtTabStrip::Caption(int index) const { return bar_ ? CaptionAt(*bar_, index) : std::string(); }

void TQtTabStrip::SetCaption(int index, const std::string& caption) {
    if (!bar_ || index < 0 || index >= bar_->count()) return;
    // Read before the data changes: ModifiedMark compares text with data, so a new caption beside
    // the old text would look modified.
    const bool modified = ModifiedMark(index);
    quietly([&](QTabBar& bar) {
        bar.setTabData(index, QString::fromStdString(caption));
        bar.setTabText(index, tabText(caption, modified));
    });
}

void TQtTabStrip::Insert(int index, const std::string& caption) {
    quietly([&](QTabBar& bar) {
        // The bar appends when index is out of range, so the data must go to the position it
        // returns.
        const int at = bar.insertTab(index, tabText(caption));
        bar.setTabData(at, QString::fromStdString(caption));
    });
}

bool TQtTabStrip::ModifiedMark(int index) const {
    // Comparing whole texts, not looking for a final "*", keeps a file named "a*" unmarked.
    return bar_ && index >= 0 && index < bar_->count() && bar_->tabText(index) != tabText(CaptionAt(*bar_, index));
}

void TQtTabStrip::SetModifiedMark(int index, bool modified) {
    if (!bar_ || index < 0 || index >= bar_->count() || ModifiedMark(index) == modified) return;
    bar_->setTabText(index, tabText(CaptionAt(*bar_, index), modified));
}

void TQtTabStrip::SetHint(int index, const std::string& hint) {
    if (!bar_ || index < 0 || index >= bar_->count()) return;
    bar_->setTabToolTip(index, QString::fromStdString(hint));
    // An invalid colour returns the tab to the bar's own text colour.
    bar_->setTabTextColor(index, hint.empty() ? QColor() : QColor(0x80, 0, 0));
}

void TQtTabStrip::Delete(int index) {
    quietly([index](QTabBar& bar) { bar.removeTab(index); });
}

}  // namespace tovu
