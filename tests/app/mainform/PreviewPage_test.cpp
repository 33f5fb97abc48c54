// The preview in the real web view: pages in Windows-1251 and in UTF-8 without a charset show
// their letters, a page that declares its charset follows it, and the title reaches the pane.
#include "DocumentsFixture.h"

#include "WebView.h"

#include <QAction>
#include <QDesktopServices>
#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace tovu::testing {
namespace {

class PreviewPageTest : public DocumentsTest {
protected:
    // Previews the document given on the command line and waits until the page is shown.
    void ShowPage(const std::string& path)
    {
        Start({path});
        web_ = Form().IE();
        ASSERT_NE(web_, nullptr);
        ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
    }

    // Whether what action does loads a page within the time given (a generous one unless told).
    [[nodiscard]] bool Loads(const std::function<void()>& action, int withinMs = 30000)
    {
        QEventLoop loop;
        bool finished = false;
        web_->OnLoadFinished = [&](bool ok) {
            finished = ok;
            loop.quit();
        };
        QTimer::singleShot(withinMs, &loop, &QEventLoop::quit);
        action();
        loop.exec();
        web_->OnLoadFinished = nullptr;
        return finished;
    }

    // The shown page's text, as the engine reads it out.
    [[nodiscard]] QString PageText()
    {
        QString text;
        bool done = false;
        web_->PageText([&](const QString& plain) {
            text = plain;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
        return text;
    }

    [[nodiscard]] bool TitleShows(const QString& title)
    {
        return QTest::qWaitFor([&] { return Form().TitleLabel->text() == title; }, 30000);
    }

    TWebView* web_ = nullptr;
};

// Takes the addresses the system's handler would open.
class TUrlRecorder final : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> Opened;
public slots:
    void Open(const QUrl& url) { Opened.push_back(url); }
};

std::string Page(const std::string& head, const std::string& title, const std::string& text)
{
    return "<html><head>" + head + "<title>" + title + "</title></head><body><p>" + text + "</p></body></html>\r\n";
}

TEST_F(PreviewPageTest, Windows1251PageWithoutCharsetShowsItsCyrillicText)
{
    // "Ёжик" and "ЭЮЯ, ёж" in Windows-1251: too short for the engine to guess right.
    ShowPage(WriteFile("cp1251.html", Page("", "\xA8\xE6\xE8\xEA", "\xDD\xDE\xDF, \xB8\xE6")));
    EXPECT_TRUE(TitleShows(QStringLiteral("Ёжик"))) << Form().TitleLabel->text().toStdString();
    EXPECT_EQ(PageText().toStdString(), "ЭЮЯ, ёж");
}

TEST_F(PreviewPageTest, Utf8PageWithoutCharsetShowsItsCyrillicText)
{
    ShowPage(WriteFile("utf8.html", Page("", "Заголовок", "Привет, мир")));
    ASSERT_TRUE(Form().IsUtf8());
    EXPECT_TRUE(TitleShows(QStringLiteral("Заголовок"))) << Form().TitleLabel->text().toStdString();
    EXPECT_EQ(PageText().toStdString(), "Привет, мир");
}

TEST_F(PreviewPageTest, PageThatDeclaresItsCharsetFollowsIt)
{
    // "Привет" in KOI8-R, which the document, taken for Windows-1251, does not know.
    ShowPage(WriteFile("koi8.html", Page("<meta charset=\"koi8-r\">", "koi8", "\xF0\xD2\xC9\xD7\xC5\xD4")));
    ASSERT_FALSE(Form().IsUtf8());
    EXPECT_TRUE(TitleShows(QStringLiteral("koi8")));
    EXPECT_EQ(PageText().toStdString(), "Привет");
}

TEST_F(PreviewPageTest, BackAndForwardStepOverRepeatedPreviewsOfOnePage)
{
    const std::string b = WriteFile("b.html", Page("", "B", "b"));
    ShowPage(WriteFile("a.html", Page("", "A", "a")));
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); })) << "previewed again";
    ASSERT_TRUE(Documents().OpenFile(b));
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
    EXPECT_TRUE(TitleShows(QStringLiteral("B")));

    ASSERT_TRUE(Loads([this] { Form().Item("BackBtn")->trigger(); }));
    EXPECT_TRUE(TitleShows(QStringLiteral("A")));
    // The entry before is the same page again: nothing to go back to. A local page loads in a
    // tenth of that time.
    EXPECT_FALSE(Loads([this] { Form().Item("BackBtn")->trigger(); }, 2000));
    ASSERT_TRUE(Loads([this] { Form().Item("ForwardBtn")->trigger(); }));
    EXPECT_TRUE(TitleShows(QStringLiteral("B")));
}

TEST_F(PreviewPageTest, WebLinksGoToTheSystemAndLocalOnesOpenInTheView)
{
    TUrlRecorder system;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &system, "Open");
    WriteFile("c.html", Page("", "C", "c"));
    // The page follows its links itself once it is shown: a web address, then a local page meant
    // for a window of its own.
    const std::string links = "<a id=w href='https://example.com/page'>w</a><a id=c target=_blank href='c.html'>c</a>"
                              "<script>onload = () => { w.click(); c.click(); };</script>";
    ShowPage(WriteFile("a.html", Page("", "A", links)));
    EXPECT_TRUE(TitleShows(QStringLiteral("C"))) << Form().TitleLabel->text().toStdString();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(system.Opened, std::vector<QUrl>{QUrl(QStringLiteral("https://example.com/page"))});
}

} // namespace
} // namespace tovu::testing

#include "PreviewPage_test.moc"
