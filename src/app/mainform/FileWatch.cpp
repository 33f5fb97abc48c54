// Watching the open documents' files for other programs' changes.
#include "FileWatch.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace tovu {

namespace {

// A program that writes a file often does it in several steps, each one a notice: the check
// waits until they are over.
constexpr int kSettleMs = 200;

}  // namespace

TFileWatch::TFileWatch(QWidget& window, TPaths paths, std::function<void()> check)
    : window_(window), paths_(std::move(paths)), check_(std::move(check)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { checkNow(); });
    // Only the current document is looked at, and only while the user is at the window; the
    // others are looked at when their tabs are entered, the window when it is activated again.
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] {
        if (window_.isActiveWindow()) CheckSoon(kSettleMs);
    });
    window_.installEventFilter(this);
}

void TFileWatch::Sync() {
    QSet<QString> wanted;
    for (const std::string& path : paths_()) {
        // A name that is not UTF-8 cannot be given to the watcher; the check on activation
        // still sees its file.
        if (!path.empty()) wanted.insert(QFile::decodeName(QByteArray::fromStdString(path)));
    }
    const QStringList watched = watcher_.files();
    QStringList gone;
    for (const QString& path : watched) {
        if (!wanted.contains(path)) gone.append(path);
        wanted.remove(path);
    }
    if (!gone.isEmpty()) watcher_.removePaths(gone);
    // A file that is not there (deleted, or replaced by a rename just now) is refused; it is
    // tried again at the next command or check.
    QStringList added;
    for (const QString& path : wanted) {
        if (QFile::exists(path)) added.append(path);
    }
    if (!added.isEmpty()) watcher_.addPaths(added);
}

void TFileWatch::CheckSoon(int delayMs) {
    // A check already due sooner is not put off.
    if (timer_.isActive() && timer_.remainingTime() <= delayMs) return;
    timer_.start(delayMs);
}

void TFileWatch::checkNow() {
    // A box or dialog is open: the window is activated again when it closes, and checks then.
    if (QApplication::activeModalWidget() != nullptr) return;
    check_();
    Sync();
}

bool TFileWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowActivate) CheckSoon();
    return false;
}

}  // namespace tovu
