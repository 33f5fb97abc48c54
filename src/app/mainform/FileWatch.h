// Watching the open documents' files for other programs' changes: the check runs when the window
// becomes active, when a watched file changes while it is active, and when asked (a tab entered).
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace tovu {

class TFileWatch final : public QObject {
public:
    using TPaths = std::function<std::vector<std::string>()>;

    // paths gives the files to watch (empty ones are skipped); check looks at the current
    // document's file. The window must outlive this.
    TFileWatch(QWidget& window, TPaths paths, std::function<void()> check);

    // Watches the files paths gives now: after a command opened, saved or closed some.
    void Sync();
    // Runs the check once the event loop is back, and no dialog or box is open.
    void CheckSoon(int delayMs = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkNow();

    QWidget& window_;
    TPaths paths_;
    std::function<void()> check_;
    QFileSystemWatcher watcher_;
    QTimer timer_;
};

}  // namespace tovu
