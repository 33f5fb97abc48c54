// Checks every dialog takes.
#include "DialogChecks.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tovu::test {

namespace {

// Inspects a shown dialog in three ways: whether its captions fit, which controls Tab reaches, and
// what its accessible tree says. This filter serves the first two: it drops widgets of other
// windows nested under the dialog, which findChildren also returns, and those on hidden pages.
// TabCycle walks the focus with real key presses while TabStops works out the same set from widget
// properties, and both name controls through NameOf so that their lists can be compared.
// SpokenOrder goes through the accessible tree instead, and TScaledFont changes the font that
// dialogs made later will take.
[[nodiscard]] bool Shown(const QWidget& w, const QWidget& window) {
    return w.window() == &window && w.isVisibleTo(&window);
}

// The order of the cases matters: a tab strip is named after its page control and a radio button
// after its parent, even where they have names of their own. The caption and then the class name
// are fallbacks for controls without an object name.
[[nodiscard]] QString NameOf(const QWidget& w) {
    const QWidget* parent = w.parentWidget();
    // A page control's tab strip takes the focus for it.
    if (parent != nullptr && parent->focusProxy() == &w && !parent->objectName().isEmpty()) return parent->objectName();
    // Tab reaches a group of radio buttons once; the arrows go on from there.
    const auto* radio = qobject_cast<const QRadioButton*>(&w);
    // Radios that are not auto-exclusive are separate stops for Tab, so they keep their own names.
    if (radio != nullptr && radio->autoExclusive() && parent != nullptr)
        return QStringLiteral("radios of ") + parent->objectName();
    if (!w.objectName().isEmpty()) return w.objectName();
    if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
    return QString::fromLatin1(w.metaObject()->className());
}

}  // namespace

// Compares the room each kind of widget has with the room its text needs at the current font. The
// layout must be done, so the window should be shown first.
QStringList ClippedTexts(QWidget& window) {
    QStringList clipped;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        // Tool buttons are left out here; those that scroll a tab bar are looked at below.
        if (!Shown(*b, window) || b->text().isEmpty() || qobject_cast<QToolButton*>(b) != nullptr) continue;
        const QSize hint = b->sizeHint();
        if (b->width() < hint.width() || b->height() < hint.height()) clipped << b->text();
    }
    for (QLabel* l : window.findChildren<QLabel*>()) {
        // A wrapped label may rightly be narrower than its text on one line, so measuring it this
        // way would report it falsely.
        if (!Shown(*l, window) || l->text().isEmpty() || l->wordWrap()) continue;
        const QRect room = l->contentsRect();
        const QSize needs = l->fontMetrics().size(Qt::TextSingleLine, l->text());
        if (room.width() < needs.width() || room.height() < needs.height()) clipped << l->text();
    }
    for (QGroupBox* g : window.findChildren<QGroupBox*>()) {
        if (Shown(*g, window) && g->width() < g->minimumSizeHint().width()) clipped << g->title();
    }
    for (QTabBar* t : window.findChildren<QTabBar*>()) {
        if (!Shown(*t, window)) continue;
        // A tab bar holds its scroll arrows as child tool buttons and shows them when its tabs do
        // not fit, so a visible one means too little width even if each tab is whole.
        for (QToolButton* scroll : t->findChildren<QToolButton*>()) {
            if (scroll->isVisible()) clipped << QStringLiteral("the tabs need scrolling");
        }
        for (int i = 0; i < t->count(); ++i) {
            if (t->tabRect(i).width() < t->fontMetrics().horizontalAdvance(t->tabText(i))) clipped << t->tabText(i);
        }
    }
    for (QHeaderView* h : window.findChildren<QHeaderView*>()) {
        if (!Shown(*h, window)) continue;
        for (int i = 0; i < h->count(); ++i) {
            if (h->sectionSize(i) < h->sectionSizeHint(i))
                clipped << h->model()->headerData(i, h->orientation()).toString();
        }
    }
    return clipped;
}

// Needs the focus to be inside window already. It sends Tab to whatever has the focus and notes
// each stop, so focus handlers run as they would for a user. When the round closes, the focus is
// back where it began.
QStringList TabCycle(QWidget& window) {
    QStringList visited;
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr || first->window() != &window) {
        // Recorded without stopping the test, as a fatal assertion cannot be used in a function
        // that returns a value; the caller gets an empty list.
        ADD_FAILURE() << "no control of " << window.objectName().toStdString() << " has the focus";
        return visited;
    }
    QWidget* current = first;
    // The limit ends the walk if Tab never returns to the first control, for instance when a later
    // one keeps the focus; the list then shows the repeats.
    for (int i = 0; i < 64; ++i) {
        visited << NameOf(*current);
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (current == nullptr || current == first) break;
    }
    return visited;
}

// The result is in the order of the object tree, not of Tab, so sort both lists before comparing
// it with TabCycle.
QStringList TabStops(QWidget& window) {
    QStringList stops;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // A widget with a focus proxy hands the focus on, and the proxy is listed in its place.
        if (!Shown(*w, window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() != nullptr)
            continue;
        // Radios under one parent share one name, so a group of three gives a single entry, just
        // as Tab stops there once.
        if (!stops.contains(NameOf(*w))) stops << NameOf(*w);
    }
    return stops;
}

namespace {

// Tables, trees and lists share one word, so a test need not change with the widget behind a list.
// A role without a word shows its number.
[[nodiscard]] QString RoleWord(QAccessible::Role role) {
    switch (role) {
        case QAccessible::StaticText: return QStringLiteral("label");
        case QAccessible::EditableText: return QStringLiteral("edit");
        case QAccessible::Button: return QStringLiteral("button");
        case QAccessible::CheckBox: return QStringLiteral("check box");
        case QAccessible::RadioButton: return QStringLiteral("radio button");
        case QAccessible::Grouping: return QStringLiteral("group");
        case QAccessible::PageTab: return QStringLiteral("page tab");
        case QAccessible::PageTabList: return QStringLiteral("page tabs");
        case QAccessible::Table:
        case QAccessible::Tree:
        case QAccessible::List: return QStringLiteral("list");
        case QAccessible::Link: return QStringLiteral("link");
        case QAccessible::Graphic: return QStringLiteral("picture");
        default: return QStringLiteral("role %1").arg(int(role));
    }
}

void Speak(QAccessibleInterface& face, QStringList& said) {
    for (int i = 0; i < face.childCount(); ++i) {
        QAccessibleInterface* child = face.child(i);
        // An invisible node is dropped with everything below it, such as the controls of a page
        // not in front.
        if (child == nullptr || child->state().invisible) continue;
        const QAccessible::Role role = child->role();
        // The cells of a list and the parts of a scroll bar are read as the list's rows.
        if (role == QAccessible::Row || role == QAccessible::Cell || role == QAccessible::ColumnHeader ||
            role == QAccessible::ScrollBar || role == QAccessible::Separator)
            continue;
        const QString name = child->text(QAccessible::Name);
        const QString value = child->text(QAccessible::Value);
        // A field is noted even without name or value, so a missing label shows up: a nameless
        // field holding x gives "edit:  = x". Other nameless, valueless nodes add no line, but
        // their children are still visited.
        if (!name.isEmpty() || !value.isEmpty() || role == QAccessible::EditableText) {
            QString line = RoleWord(role) + QStringLiteral(": ") + name;
            if (role == QAccessible::EditableText) line += QStringLiteral(" = ") + value;
            said << line;
        }
        if (role != QAccessible::Table && role != QAccessible::Tree && role != QAccessible::List) Speak(*child, said);
    }
}

}  // namespace

// Without an accessible interface for the window the list is empty.
QStringList SpokenOrder(QWidget& window) {
    QStringList said;
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&window)) Speak(*face, said);
    return said;
}

// The old font is copied before the change and put back by the destructor, so nested objects must
// end in reverse order, as locals do. Declare it before the dialog it is meant for.
TScaledFont::TScaledFont(double factor) : old_(QApplication::font()) {
    QFont scaled = old_;
    // Qt gives a point size of -1 for a font set in pixels, so that kind is scaled by its pixel
    // size: 13 pixels at 1.5 is 19.5, cut to 19.
    if (scaled.pointSizeF() > 0)
        scaled.setPointSizeF(scaled.pointSizeF() * factor);
    else
        scaled.setPixelSize(static_cast<int>(scaled.pixelSize() * factor));
    QApplication::setFont(scaled);
}

TScaledFont::~TScaledFont() { QApplication::setFont(old_); }

}  // namespace tovu::test

// Kept in the global namespace with QString, since GoogleTest finds PrintTo through the namespace
// of the argument's type.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '{';
    // Two texts print as {"a", "b"} and an empty list as {}.
    for (qsizetype i = 0; i < texts.size(); ++i) *os << (i > 0 ? ", \"" : "\"") << texts[i].toStdString() << '"';
    *os << '}';
}
