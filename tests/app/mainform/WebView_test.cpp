// The real web view: made on first use from its module, showing a page, and the keys that act
// inside a page.
#include "MainFormFixture.h"

#include "BrowserPane.h"
#include "WebView.h"
#include "ztSyntaxMemo.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

namespace tovu::testing {
namespace {

// Loads a page and waits until it is shown; false after a generous time without it.
[[nodiscard]] bool Show(TWebView& web, const QString& html) {
    // Navigate returns before the page is there, so a local event loop runs until the finish
    // callback or the timer ends it. On a timeout nothing has set ok, and the answer is false.
    QEventLoop loop;
    bool ok = false;
    web.OnLoadFinished = [&](bool finished) {
        ok = finished;
        loop.quit();
    };
    // The loop is the timer's context object, so a timer still pending when this function returns
    // is dropped with it.
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // Percent encoding turns the page's UTF-8 bytes into plain ASCII, "П" becoming %D0%9F. That
    // makes fromLatin1 lossless and keeps a "#" or "%" in the page from being read as part of the
    // URL.
    web.Navigate(
        QUrl(QStringLiteral("data:text/html;charset=utf-8,") + QString::fromLatin1(QUrl::toPercentEncoding(html))),
        QStringLiteral("UTF-8"));
    loop.exec();
    // The callback holds references to ok and loop, which end with this function, so it must not
    // stay set.
    web.OnLoadFinished = nullptr;
    return ok;
}

class WebViewTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        web_ = Form().WebView();
        ASSERT_NE(web_, nullptr);
    }
    // Events are processed before the check so that the change of focus has taken effect when the
    // form is asked about it.
    void FocusPage() {
        web_->Widget()->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(Form().WebViewHasFocus());
    }
    TWebView* web_ = nullptr;
};

TEST_F(WebViewTest, MadeInTheBrowserPaneAndReportsThePagesTitle) {
    EXPECT_TRUE(Form().HasWebView());
    EXPECT_EQ(Form().WebView(), web_) << "one web view for the whole run";
    EXPECT_TRUE(FindPart<TBrowserPane>(Form(), "BrowserPane")->isAncestorOf(web_->Widget()));
    QString title;
    // Set before the page is loaded, because the title is reported during the loading that Show
    // waits for.
    web_->OnTitleChange = [&title](const QString& text) { title = text; };
    ASSERT_TRUE(Show(*web_, QStringLiteral("<html><head><title>Проба</title></head><body>x</body></html>")));
    EXPECT_EQ(web_->Title(), QStringLiteral("Проба"));
    EXPECT_EQ(title, QStringLiteral("Проба"));
}

TEST_F(WebViewTest, PageKeysActInThePageAndTheOtherShortcutsInTheWindow) {
    Record({"PairedTagInLineClick", "CopyBtnClick", "SaveBtnClick", "SingleTagClick"});
    // With the item enabled, an empty Runs after Ctrl+C means that the page took the key, not that
    // the menu item was off.
    Form().SetEnabled("CopyMI", true);
    FocusPage();
    Press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Runs, (std::vector<TRun>{{"PairedTagInLineClick", "A1"}})) << "no page yet: the menus answer";

    ASSERT_TRUE(Show(*web_, QStringLiteral("<p>Привет</p>")));
    FocusPage();
    Runs.clear();
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    // The same key with a Cyrillic layout gives the letter "с"; with Ctrl it has to stay in the
    // page as Ctrl+C does.
    Press(0x421, Qt::ControlModifier, QStringLiteral("с"), 0x6f3);
    EXPECT_TRUE(Runs.empty());

    Press(Qt::Key_S, Qt::ControlModifier);
    Press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Runs, (std::vector<TRun>{{"SaveBtnClick", "SaveMI"}, {"SingleTagClick", "BR_MI"}}));
    Press(Qt::Key_F5);
    EXPECT_EQ(Form().WindowMode(), 1) << "the window's function keys work in the page too";
}

// Ctrl and the wheel over the page zoom the page, as over the editor they zoom the editor; the
// editor's font stays as it was.
TEST_F(WebViewTest, CtrlAndTheWheelOverThePageZoomThePage) {
    ASSERT_TRUE(Show(*web_, QStringLiteral("<p>Привет</p>")));
    const QWidget* view = nullptr;
    // The view is recognised by its zoomFactor property, so the test needs no type from the web
    // engine.
    for (const QWidget* w : web_->Widget()->findChildren<QWidget*>())
        if (w->metaObject()->indexOfProperty("zoomFactor") >= 0) view = w;
    ASSERT_NE(view, nullptr);
    FocusPage();
    // The wheel event goes to the widget that has the focus inside the page, which need not be the
    // one that carries the zoom.
    QWidget* page = QApplication::focusWidget();
    const double before = view->property("zoomFactor").toDouble();
    const int editorHeight = Form().Editor().Font().Height;
    const QPointF at(20, 20);
    QWheelEvent wheel(at, page->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(page, &wheel);
    // The zoom may change only after sendEvent has returned, so it is waited for, up to 10
    // seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->property("zoomFactor").toDouble() > before; }, 10000));
    EXPECT_EQ(Form().Editor().Font().Height, editorHeight);
}

}  // namespace
}  // namespace tovu::testing
