// The frame of a small fixed-size dialog or box.
#include "FixedWindowFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tovu {

namespace {

// Restores its window whenever the window manager minimises it.
class TUnminimizer final : public QObject {
public:
    explicit TUnminimizer(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange && window_.isMinimized()) {
            // After the change is through: the window manager may still be unmapping it.
            QTimer::singleShot(0, this, [this] {
                if (window_.isMinimized()) window_.setWindowState(window_.windowState() & ~Qt::WindowMinimized);
            });
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

Qt::WindowFlags FixedDialogFlags() noexcept {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

void KeepFixedFrame(QWidget& window) {
    window.setWindowFlags(FixedDialogFlags());
    new TUnminimizer(window);
}

}  // namespace tovu
