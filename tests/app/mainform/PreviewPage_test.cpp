// The preview in the real web view: pages in Windows-1251 and in UTF-8 without a charset show
// their letters, a page that declares its charset follows it, and the title reaches the pane;
// pictures and style sheets as they are on the disk now; the history; the links the user clicks; the pictures
// and pages the picture and link commands point to, whatever their names.
#include "PageFixture.h"

#include "WebView.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace tovu::testing {
namespace {

using PreviewPageTest = PageTest;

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
            << c.Name << ": " << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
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
    EXPECT_TRUE(TitleShows(QStringLiteral("7 rgb(1, 2, 3)")))
        << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();

    WriteFile("style.css", "body { color: rgb(4, 5, 6); }");
    WritePicture("pic.png", 9);
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
    EXPECT_TRUE(TitleShows(QStringLiteral("9 rgb(4, 5, 6)")))
        << "nothing from an older preview: " << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
}

TEST_F(PreviewPageTest, UntitledPageShowsItsLettersAndFindsItsPicturesWhereItsSaveDialogStarts) {
    const std::string site = PathOf("site");
    QDir().mkpath(QString::fromStdString(site));
    WritePicture("site/pic.png", 7);
    const std::string other = WriteFile("site/other.html", Page("", "other", ""));
    // The copy is written in the new page's own encoding, and read so.
    for (const char* encoding : {"ANSI", "UTF8"}) {
        if (std::string(encoding) == "UTF8") {
            // The first page closed without saving: nothing is left to offer at the next start.
            Script.Question(zt::TMsgAnswer::No);
            ASSERT_TRUE(Close());
        }
        Start({other});
        web_ = Preview().WebView();
        ASSERT_NE(web_, nullptr);
        Form().Settings().NewFileEncoding = encoding;
        Press(Qt::Key_N, Qt::ControlModifier);
        ASSERT_EQ(Form().IsUtf8(), std::string(encoding) == "UTF8");
        FocusEditor();
        Type(QStringLiteral("<img src=pic.png onload=\"document.title = 'ширина ' + this.naturalWidth\">"));
        Script.Save(std::nullopt).Save(std::nullopt);
        ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); })) << encoding;
        EXPECT_TRUE(TitleShows(QStringLiteral("ширина 7")))
            << encoding << ": " << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
    }

    // Saved under the very name it was shown under, the page is its file from then on.
    FocusEditor();
    Press(Qt::Key_End);
    Type(QStringLiteral("<script>onload = () => { document.title = 'сохранена'; };</script>"));
    Script.Save(site + "/tovutemp.html");
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
    EXPECT_TRUE(TitleShows(QStringLiteral("сохранена")))
        << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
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
    QWidget* surface = Surface();
    ASSERT_NE(surface, nullptr);
    // The link under the mouse is named by its file's address.
    QTest::mouseMove(surface, QPoint(20, 20));
    const QString hovered =
        u' ' + QUrl::fromLocalFile(QString::fromStdString(page)).toDisplayString() + QStringLiteral("#end");
    EXPECT_TRUE(
        RunUntil([&] { return FindPart<QStatusBar>(Form(), "PageStatusBar")->currentMessage() == hovered; }, 30000))
        << FindPart<QStatusBar>(Form(), "PageStatusBar")->currentMessage().toStdString();
    // Clicked by the user: a step the engine does not skip as one a script took by itself.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(TitleShows(QStringLiteral("#end"))) << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
    Form().Item("BackBtn")->trigger();
    EXPECT_TRUE(TitleShows(QStringLiteral("top"))) << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
    Form().Item("ForwardBtn")->trigger();
    EXPECT_TRUE(TitleShows(QStringLiteral("#end"))) << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
}

TEST_F(PreviewPageTest, LinksTheUserClicksShowLocalPagesInTheViewAndAskBeforeLeavingTheProgram) {
    TUrlRecorder system;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &system, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &system, "Open");
    // "Ёж" in Windows-1251, declared nowhere: read as the editor would open it.
    WriteFile("c.html", Page("", "C \xA8\xE6", "c"));
    // Three links one under the other: a local page meant for a window of its own, a web page, a
    // mail address.
    const std::string band = " style='display:block;height:60px'";
    ShowPage(
        WriteFile("a.html", Page("", "A",
                                 "<a target=_blank href='c.html'" + band + ">c</a><a href='https://example.com/page'" +
                                     band + ">w</a><a href='mailto:ya@example.com'" + band + ">m</a>")));
    ASSERT_TRUE(TitleShows(QStringLiteral("A")));

    Dialogs.Answer(mbNo);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, QPoint(20, 90));
    ASSERT_TRUE(RunUntil([this] { return !Dialogs.Boxes.empty(); }, 30000));
    EXPECT_EQ(Dialogs.Boxes[0].Text.toStdString(), "Открыть адрес в браузере?\nhttps://example.com/page");
    EXPECT_EQ(Dialogs.Boxes[0].Type, TMsgDlgType::Confirmation);
    EXPECT_EQ(Dialogs.Boxes[0].Buttons, mbYes | mbNo | mbDefault2) << "Enter answers no";
    Dialogs.Answer(mbYes);
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, QPoint(20, 150));
    EXPECT_TRUE(RunUntil([&system] { return !system.Opened.empty(); }, 30000));
    EXPECT_EQ(Dialogs.Boxes.size(), 2u);

    QTest::mouseClick(Surface(), Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_TRUE(TitleShows(QStringLiteral("C Ёж"))) << "a window the user opens shows in the pane";
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    EXPECT_EQ(system.Opened, (std::vector<QUrl>{QUrl(QStringLiteral("mailto:ya@example.com"))}))
        << "only the address the user said yes to";
}

TEST_F(PreviewPageTest, TheContextMenuSpeaksRussianOffersWhatWorksAndShowsThePagesTextInItsTab) {
    const std::string b = WriteFile("b.html", Page("", "B", "b"));
    Start({WriteFile("a.html", Page("", "A", "<a href=b.html style='display:block;height:200px'>b</a>"))});
    web_ = Preview().WebView();
    ASSERT_NE(web_, nullptr);
    Press(Qt::Key_F5);
    ASSERT_TRUE(Loads([this] { Press(Qt::Key_F9); }));
    ASSERT_EQ(Form().ViewState(), 2) << "the page alone";
    ASSERT_TRUE(TitleShows(QStringLiteral("A")));
    QTest::mouseClick(Surface(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(TitleShows(QStringLiteral("B"))) << "a page the link leads to, which no tab holds";

    QTest::mouseClick(Surface(), Qt::RightButton, {}, QPoint(20, 300));
    QMenu* menu = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }, 30000));
    QStringList texts;
    QAction* source = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        texts << action->text();
        if (action->text() == QStringLiteral("Исходный текст")) source = action;
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Назад"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Обновить"))) << texts.join(u'|').toStdString();
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << text.toStdString();
    ASSERT_NE(source, nullptr) << texts.join(u'|').toStdString();
    source->trigger();
    menu->close();

    EXPECT_EQ(Form().PageFileName(), b) << "its file opened in a tab";
    EXPECT_EQ(Form().ViewState(), 1) << "the editor in view";
    EXPECT_TRUE(Form().EditorHasFocus());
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
    EXPECT_TRUE(TitleShows(widths.join(u' '))) << EditorText() << "\n"
                                               << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();

    QTest::mouseClick(Surface(), Qt::LeftButton, {}, QPoint(40, 50));
    EXPECT_TRUE(TitleShows(QStringLiteral("Другая"))) << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
}

}  // namespace
}  // namespace tovu::testing

#include "PreviewPage_test.moc"
