// TztURLLabel: a label that looks and acts like a link.
#include "ztURLLabel.h"

#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// A screen reader finds the label as a link named by its caption, whose press opens it.
class TURLLabelAccessible final : public QAccessibleWidget {
public:
    explicit TURLLabelAccessible(TztURLLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    // A name set with setAccessibleName wins over the caption. The value is the full address with
    // its protocol prefix, so a reader can tell where the link goes even when the caption omits
    // it.
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        // The cast holds because URLLabelAccessible builds this interface only for an object that
        // qobject_cast has found to be a TztURLLabel.
        const auto* label = static_cast<const TztURLLabel*>(widget());
        if (t == QAccessible::Name && label->accessibleName().isEmpty()) return label->text();
        if (t == QAccessible::Value) return label->Address();
        return QAccessibleWidget::text(t);
    }
    [[nodiscard]] QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    // The press goes through Click, so it meets the same disabled check and OnClick call as the
    // mouse and the keyboard.
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<TztURLLabel*>(widget())->Click();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt offers an installed factory objects of other classes too; null means this one has no
// interface for the object.
QAccessibleInterface* URLLabelAccessible(const QString&, QObject* object) {
    if (auto* label = qobject_cast<TztURLLabel*>(object)) return new TURLLabelAccessible(label);
    return nullptr;
}

}  // namespace

TztURLLabel::TztURLLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    // The initialiser of a function static runs once, so the factory is installed with the first
    // label and not again for later ones.
    static const bool accessible = [] {
        QAccessible::installFactory(URLLabelAccessible);
        return true;
    }();
    (void)accessible;
    // The caption is also the source of the address, so it is shown literally and never
    // interpreted as rich text.
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette blue = palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    setPalette(blue);
    // Room for the focus frame around the text.
    setContentsMargins(2, 1, 2, 1);
}

// Worked out afresh at each call, so a new caption or protocol counts at once.
QString TztURLLabel::Address() const { return QString::fromStdString(zt::URLAddress(protocol_, text().toStdString())); }

void TztURLLabel::Click() {
    if (!isEnabled()) return;
    // The handler runs before the address is read: a caption or protocol it changes decides what
    // is opened. It must leave the label alive, as the lines below still use its members.
    if (OnClick) OnClick();
    const QString address = Address();
    const QUrl url(address, QUrl::TolerantMode);
    const bool opened = opener_ ? opener_(url) : QDesktopServices::openUrl(url);
    if (!opened) qWarning("TztURLLabel: the address cannot be opened: %s", qPrintable(address));
}

// Each press overwrites the flag, so pressing another button while the left one is held cancels
// the click.
void TztURLLabel::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TztURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release of the left button over the label.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared on the release of any button, so that a later release without its own press cannot
    // count as a click.
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    // Last, after QLabel has finished with the release, since Click may run the owner's code.
    if (click) Click();
}

void TztURLLabel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Keypad Enter carries KeypadModifier, hence the second test. The comparisons are
            // exact: Ctrl+Enter, for one, falls through to QLabel.
            if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
                Click();
                event->accept();
                return;
            }
            break;
        default: break;
    }
    QLabel::keyPressEvent(event);
}

void TztURLLabel::paintEvent(QPaintEvent* event) {
    // The label paints first so that the focus frame lies on top of it.
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
