// The preview in the real web view: pages in Windows-1251 and in UTF-8 without a charset show
// their letters, a page that declares its charset follows it, and the title reaches the pane;
// pictures and style sheets as they are on the disk now; the history and the links; the pictures
// and pages the picture and link commands point to, whatever their names.
#include "DocumentsFixture.h"

#include "WebView.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace tovu::testing {
namespace {

class PreviewPageTest : public DocumentsTest {
protected:
    // Previews the document given on the command line and waits until the page is shown.
    void ShowPage(const std::string& path) {
        Start({path});
        web_ = Form().IE();
        ASSERT_NE(web_, nullptr);
        ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
    }

    // Whether what action does loads a page within the time given (a generous one unless told).
    [[nodiscard]] bool Loads(const std::function<void()>& action, int withinMs = 30000) {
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
    [[nodiscard]] QString PageText() {
        QString text;
        bool done = false;
        web_->PageText([&](const QString& plain) {
            text = plain;
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
        return text;
    }

    [[nodiscard]] bool TitleShows(const QString& title) {
        return QTest::qWaitFor([&] { return Form().TitleLabel->text() == title; }, 30000);
    }

    // A one-colour PNG picture of width by 5 pixels.
    void WritePicture(const std::string& name, int width) const {
        QImage picture(width, 5, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(QString::fromStdString(PathOf(name)), "PNG"));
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

std::string Page(const std::string& head, const std::string& title, const std::string& text) {
    return "<html><head>" + head + "<title>" + title + "</title></head><body><p>" + text + "</p></body></html>\r\n";
}

TEST_F(PreviewPageTest, PagesShowTheirLettersWhateverTheirEncoding) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        bool DocumentUtf8;
        const char* Title;
        const char* Text;
    };
    const TCase cases[] = {
        // "Ёжик" and "ЭЮЯ, ёж" in Windows-1251: too short for the engine to guess right.
        {"cp1251.html", Page("", "\xA8\xE6\xE8\xEA", "\xDD\xDE\xDF, \xB8\xE6"), false, "Ёжик", "ЭЮЯ, ёж"},
        {"utf8.html", Page("", "Заголовок", "Привет, мир"), true, "Заголовок", "Привет, мир"},
        // "Привет" in KOI8-R, which the document, taken for Windows-1251, does not know: the
        // page's own declaration wins.
        {"koi8.html", Page("<meta charset=\"koi8-r\">", "koi8", "\xF0\xD2\xC9\xD7\xC5\xD4"), false, "koi8", "Привет"},
        // A declaration in a comment declares nothing, to the engine either: the page comes with
        // the document's encoding.
        {"commented.html", Page("<!-- <meta charset=\"utf-8\"> -->", "\xA8\xE6\xE8\xEA", "\xDD\xDE\xDF, \xB8\xE6"),
         false, "Ёжик", "ЭЮЯ, ёж"},
        // A page template is HTML too, shown as a page when no preprocessor made one of it.
        {"template.htt", Page("", "\xD8\xE0\xE1\xEB\xEE\xED", "<b>\xDD\xDE\xDF</b>"), false, "Шаблон", "ЭЮЯ"},
        // A name that a file address must escape.
        {"стр #1 100%.html", Page("", "\xC8\xEC\xFF", "\xDD\xDE\xDF"), false, "Имя", "ЭЮЯ"},
        // A page of a megabyte is shown with its encoding too.
        {"big.html", Page("", "\xC1\xEE\xEB\xFC\xF8\xE0\xFF", "\xDD\xDE\xDF<!--" + std::string(1 << 20, 'x') + "-->"),
         false, "Большая", "ЭЮЯ"},
        // Without a title of its own a page is named by its file, as a browser names it.
        {"без заголовка.html", "<p>\xDD\xDE\xDF</p>\r\n", false, "без заголовка.html", "ЭЮЯ"},
    };
    for (const TCase& c : cases) {
        ShowPage(WriteFile(c.Name, c.Bytes));
        EXPECT_EQ(Form().IsUtf8(), c.DocumentUtf8) << c.Name;
        EXPECT_TRUE(TitleShows(QString::fromUtf8(c.Title)))
            << c.Name << ": " << Form().TitleLabel->text().toStdString();
        EXPECT_EQ(PageText().toStdString(), c.Text) << c.Name;
    }
}

TEST_F(PreviewPageTest, PicturesAndStyleSheetsBesideThePageAreShownAsTheyAreNow) {
    WriteFile("style.css", "body { color: rgb(1, 2, 3); }");
    WritePicture("pic.png", 7);
    // The page names the width of its picture and the colour of its text in its title.
    const std::string page =
        WriteFile("a.html", Page("<link rel=stylesheet href=style.css>", "\xC6\xE4\xB8\xEC",
                                 "<img src=pic.png><script>onload = () => { document.title = "
                                 "document.images[0].naturalWidth + ' ' + getComputedStyle(document.body).color; };"
                                 "</script>"));
    ShowPage(page);
    EXPECT_TRUE(TitleShows(QStringLiteral("7 rgb(1, 2, 3)"))) << Form().TitleLabel->text().toStdString();

    WriteFile("style.css", "body { color: rgb(4, 5, 6); }");
    WritePicture("pic.png", 9);
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
    EXPECT_TRUE(TitleShows(QStringLiteral("9 rgb(4, 5, 6)")))
        << "nothing from an older preview: " << Form().TitleLabel->text().toStdString();
}

TEST_F(PreviewPageTest, UntitledPageShowsItsLettersAndFindsItsPicturesWhereItsSaveDialogStarts) {
    const std::string site = PathOf("site");
    QDir().mkpath(QString::fromStdString(site));
    WritePicture("site/pic.png", 7);
    const std::string other = WriteFile("site/other.html", Page("", "other", ""));
    // The copy is written in the new page's own encoding, and read so.
    for (const char* encoding : {"ANSI", "UTF8"}) {
        Start({other});
        web_ = Form().IE();
        ASSERT_NE(web_, nullptr);
        Form().Settings.NewFileEncoding = encoding;
        Press(Qt::Key_N, Qt::ControlModifier);
        ASSERT_EQ(Form().IsUtf8(), std::string(encoding) == "UTF8");
        FocusEditor();
        Type(QStringLiteral("<img src=pic.png onload=\"document.title = 'ширина ' + this.naturalWidth\">"));
        Script.Save(std::nullopt).Save(std::nullopt);
        ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); })) << encoding;
        EXPECT_TRUE(TitleShows(QStringLiteral("ширина 7")))
            << encoding << ": " << Form().TitleLabel->text().toStdString();
    }

    // Saved under the very name it was shown under, the page is its file from then on.
    FocusEditor();
    Press(Qt::Key_End);
    Type(QStringLiteral("<script>onload = () => { document.title = 'сохранена'; };</script>"));
    Script.Save(site + "/tovutemp.html");
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
    EXPECT_TRUE(TitleShows(QStringLiteral("сохранена"))) << Form().TitleLabel->text().toStdString();
}

TEST_F(PreviewPageTest, BackAndForwardStepOverRepeatedPreviewsOfOnePage) {
    const std::string b = WriteFile("b.html", Page("", "B", "b"));
    ShowPage(WriteFile("a.html", Page("", "A", "a")));
    FocusEditor();
    Type(QStringLiteral("<!-- 2 -->"));
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); })) << "previewed again, changed";
    ASSERT_TRUE(Documents().OpenFile(b));
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
    EXPECT_TRUE(TitleShows(QStringLiteral("B")));

    ASSERT_TRUE(Loads([this] { Form().Item("BackBtn")->trigger(); }));
    EXPECT_TRUE(TitleShows(QStringLiteral("A")));
    // The entry before is an older preview of the same page: nothing to go back to. A local page
    // loads in a tenth of that time.
    EXPECT_FALSE(Loads([this] { Form().Item("BackBtn")->trigger(); }, 2000));
    ASSERT_TRUE(Loads([this] { Form().Item("ForwardBtn")->trigger(); }));
    EXPECT_TRUE(TitleShows(QStringLiteral("B")));
}

TEST_F(PreviewPageTest, ALinkWithinThePageIsAStepOfTheHistory) {
    // The link fills the top of the page; the title names where the page stands.
    const std::string page = WriteFile("a.html", Page("", "A",
                                                      "<a href='#end' style='display:block;height:200px'>end</a>"
                                                      "<div style='height:3000px'></div><p id=end>end</p>"
                                                      "<script>onhashchange = () => { document.title = "
                                                      "location.hash || 'top'; };</script>"));
    ShowPage(page);
    ASSERT_TRUE(TitleShows(QStringLiteral("A")));
    QWidget* surface = web_->Widget()->focusProxy()->focusProxy();
    ASSERT_NE(surface, nullptr);
    // The link under the mouse is named by its file's address.
    QTest::mouseMove(surface, QPoint(20, 20));
    const QString hovered =
        u' ' + QUrl::fromLocalFile(QString::fromStdString(page)).toDisplayString() + QStringLiteral("#end");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form().StatusBar1->currentMessage() == hovered; }, 30000))
        << Form().StatusBar1->currentMessage().toStdString();
    // Clicked by the user: a step the engine does not skip as one a script took by itself.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(TitleShows(QStringLiteral("#end"))) << Form().TitleLabel->text().toStdString();
    Form().Item("BackBtn")->trigger();
    EXPECT_TRUE(TitleShows(QStringLiteral("top"))) << Form().TitleLabel->text().toStdString();
    Form().Item("ForwardBtn")->trigger();
    EXPECT_TRUE(TitleShows(QStringLiteral("#end"))) << Form().TitleLabel->text().toStdString();
}

TEST_F(PreviewPageTest, WebLinksGoToTheSystemAndLocalOnesOpenInTheView) {
    TUrlRecorder system;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &system, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &system, "Open");
    // "Ёж" in Windows-1251, declared nowhere: read as the editor would open it.
    WriteFile("c.html", Page("", "C \xA8\xE6", "c"));
    // The page follows its links itself once it is shown: a web address, then a local page meant
    // for a window of its own.
    const std::string links =
        "<a id=w href='https://example.com/page'>w</a><a id=c target=_blank href='c.html'>c</a>"
        "<script>onload = () => { w.click(); c.click(); };</script>";
    ShowPage(WriteFile("a.html", Page("", "A", links)));
    EXPECT_TRUE(TitleShows(QStringLiteral("C Ёж"))) << Form().TitleLabel->text().toStdString();

    // A mail address, which the engine hands out only on a user's click, fills the top of a page.
    ASSERT_TRUE(Documents().OpenFile(WriteFile(
        "m.html", Page("", "M", "<a href='mailto:ya@example.com' style='display:block;height:200px'>m</a>"))));
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
    QTest::mouseClick(web_->Widget()->focusProxy()->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(QTest::qWaitFor([&system] { return system.Opened.size() == 2; }, 30000));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    EXPECT_EQ(system.Opened, (std::vector<QUrl>{QUrl(QStringLiteral("https://example.com/page")),
                                                QUrl(QStringLiteral("mailto:ya@example.com"))}));
}

TEST_F(PreviewPageTest, PicturesAndPagesTheCommandsInsertAreFoundWhateverTheirNames) {
    // Names with the characters an address escapes, blanks, Cyrillic, and a letter that Windows-1251
    // lacks; each picture one pixel wider than the one before.
    const std::vector<std::string> pictures = {"a#1.png",  "50%.png",     "кот 1.png", "a&copy.png", "что?.png",
                                               "a\\b.png", "img/x y.png", "a%231.png", "q\"x.png",   "é.png"};
    QDir().mkpath(QString::fromStdString(PathOf("site/img")));
    QDir().mkpath(QString::fromStdString(PathOf("other")));
    QStringList widths;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        WritePicture("site/" + pictures[i], static_cast<int>(i) + 3);
        widths << QString::number(i + 3);
    }
    // "Другая" in Windows-1251, in a folder beside the page's.
    const std::string other = WriteFile("other/стр #2 100%.html", Page("", "\xC4\xF0\xF3\xE3\xE0\xFF", ""));
    ShowPage(WriteFile("site/index.html", ""));
    FocusEditor();
    // The link fills the top of the page.
    Type(QStringLiteral("<div style='font-size:80px'>"));
    Script.Open(other);
    Form().Item("AnchorBtn")->trigger();
    Type(QStringLiteral("дальше"));
    Press(Qt::Key_End);
    Type(QStringLiteral("</div>"));
    for (const std::string& picture : pictures) {
        Script.Open(PathOf("site/" + picture));
        Form().Item("ImgBtn")->trigger();
    }
    Type(
        QStringLiteral("<script>onload = () => { document.title = Array.from(document.images, i => i.naturalWidth)"
                       ".join(' '); };</script>"));
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
    EXPECT_TRUE(TitleShows(widths.join(u' '))) << EditorText() << "\n" << Form().TitleLabel->text().toStdString();

    QTest::mouseClick(web_->Widget()->focusProxy()->focusProxy(), Qt::LeftButton, {}, QPoint(40, 50));
    EXPECT_TRUE(TitleShows(QStringLiteral("Другая"))) << Form().TitleLabel->text().toStdString();
}

}  // namespace
}  // namespace tovu::testing

#include "PreviewPage_test.moc"
