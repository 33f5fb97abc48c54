// Hands the key presses of the main window's controls to the window before the controls see them.
#include "KeyRouter.h"

#include "ztQtKeys.h"

#include <QApplication>
#include <QKeyEvent>

namespace tovu {

TKeyRouter::TKeyRouter(QWidget& window, TKeyTarget& target) : window_(window), target_(target) {
    QCoreApplication::instance()->installEventFilter(this);
}

TKeyRouter::~TKeyRouter() {
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool TKeyRouter::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) passedOn_ = nullptr;
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    // A command that ran a dialog leaves the window without a focused control until the window
    // system gives the focus back, so the test below would take the window itself for the control.
    if (event == passedOn_) return false;
    // A key travels up to the parents when the focused control ignores it, and the web view
    // hands back the keys a page did not use: only the first delivery counts. The object is
    // compared, never asked: the web engine's own objects carry no type information.
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* widget = focus != nullptr ? focus : &window_;
    if (watched != widget || widget->window() != &window_) return false;

    const zt::TShortcut key = zt::qt::ShortcutOfKeyEvent(*static_cast<QKeyEvent*>(event));
    if (type == QEvent::ShortcutOverride) {
        // Accepted, the override makes the toolkit deliver the key press, which comes back here.
        if (!target_.CarriesKey(key)) return false;
        event->accept();
        return true;
    }
    const bool consumed = target_.KeyPressed(key);
    passedOn_ = consumed ? nullptr : event;
    return consumed;
}

}  // namespace tovu
