// The window as the program makes it, with the real web view.
#include "PageFixture.h"

#include "WebView.h"

#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace tovu::testing {

// Shows a document in the real web view and waits for the engine by running nested event loops,
// each ended by a callback or a timer. ShowPage comes first: it sets web_, which Loads, PageText
// and Surface use, and then has Loads press F9 and wait for the page.
void PageTest::ShowPage(const std::string& path) {
    Start({path});
    web_ = Preview().WebView();
    ASSERT_NE(web_, nullptr);
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
}

bool PageTest::Loads(const std::function<void()>& action, int withinMs) {
    QEventLoop loop;
    bool finished = false;
    // The window's own hook still hears of the page.
    const std::function<void(bool)> window = web_->OnLoadFinished;
    // This hook refers to locals of the call, so the window's own must be put back before
    // returning.
    web_->OnLoadFinished = [&](bool ok) {
        if (window) window(ok);
        finished = ok;
        loop.quit();
    };
    // Ends the wait when no page reports in time; finished is then still false.
    QTimer::singleShot(withinMs, &loop, &QEventLoop::quit);
    action();
    loop.exec();
    web_->OnLoadFinished = window;
    return finished;
}

QString PageTest::PageText() {
    QString text;
    bool done = false;
    web_->PageText([&](const QString& plain) {
        text = plain;
        done = true;
    });
    EXPECT_TRUE(RunUntil([&] { return done; }));
    return text;
}

bool PageTest::TitleShows(const QString& title, int withinMs) {
    return RunUntil([&] { return FindPart<QLabel>(Form(), "TitleLabel")->text() == title; }, withinMs);
}

bool PageTest::RunUntil(const std::function<bool()>& done, int withinMs) {
    if (done()) return true;
    QEventLoop loop;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (done()) loop.quit();
    });
    look.start(1);
    QTimer::singleShot(withinMs, &loop, &QEventLoop::quit);
    loop.exec();
    // Asked once more after the loop, so a condition met just as the time ran out still counts.
    return done();
}

void PageTest::WritePicture(const std::string& name, int width) const {
    QImage picture(width, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(PathOf(name)), "PNG"));
}

QWidget* PageTest::Surface() const { return web_->Widget()->focusProxy()->focusProxy(); }

}  // namespace tovu::testing
