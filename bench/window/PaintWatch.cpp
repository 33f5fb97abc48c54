#include "PaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace bench_window {

void TPaintWatch::WaitForPaint() {
    while (!painted_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool TPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ && event->type() == QEvent::Paint && !painted_ && !waiting_) {
        waiting_ = true;
        // Queued: it runs once the paint that starts here has been handled.
        QTimer::singleShot(0, this, [this] {
            painted_ = Clock::now();
            waiting_ = false;
        });
    }
    return false;
}

}  // namespace bench_window
