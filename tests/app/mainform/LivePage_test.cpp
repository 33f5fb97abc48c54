// The live preview and a stuck page in the real web view: the text typed is shown where the page
// is scrolled to, a style sheet typed in another tab restyles the page, and a page that never
// finishes is replaced by the mended one at the next preview or refresh.
#include "PageFixture.h"

#include "Preview.h"
#include "WebView.h"

#include <QLabel>
#include <QStatusBar>
#include <QTest>

#include "ztSyntaxMemo.h"

namespace tovu::testing {
namespace {

using LivePageTest = PageTest;

TEST_F(LivePageTest, TheTextTypedIsShownWhereThePageIsScrolledTo) {
    LivePreview = true;
    // Once it has settled, the title says where the page stands and how many <b> it holds.
    const std::string text =
        "<div style='height:5000px'>top</div><p>end</p><script>onload = () => setTimeout(() => { document.title = "
        "(scrollY > 1000 ? 'down ' : 'top ') + document.getElementsByTagName('b').length; }, 300);</script>\r\n";
    ShowPage(WriteFile("a.html", text));
    ASSERT_TRUE(TitleShows(QStringLiteral("top 0"))) << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
    Surface()->setFocus();
    Press(Qt::Key_End);
    FocusEditor();
    Type(QStringLiteral("<b>"));
    EXPECT_TRUE(TitleShows(QStringLiteral("down 1"))) << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
    EXPECT_EQ(ReadFile(PathOf("a.html")), text) << "nothing written";
}

TEST_F(LivePageTest, AStyleSheetTypedInAnotherTabRestylesThePageWhereItIsScrolledTo) {
    LivePreview = true;
    const std::string page = WriteFile(
        "a.html",
        "<link rel=stylesheet href=s.css><div style='height:5000px'></div><script>onload = () => setTimeout(() => {"
        " document.title = (scrollY > 1000 ? 'down ' : 'top ') + getComputedStyle(document.body).color; }, 300);"
        "</script>\r\n");
    const std::string sheet = WriteFile("s.css", "body { color: rgb(1, 2, 3); }");
    Start({page, sheet});
    web_ = Preview().WebView();
    ASSERT_NE(web_, nullptr);
    ClickTab(0);
    ASSERT_TRUE(TitleShows(QStringLiteral("top rgb(1, 2, 3)")))
        << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
    Surface()->setFocus();
    Press(Qt::Key_End);
    ClickTab(1);
    FocusEditor();
    Press(Qt::Key_End);
    Type(QStringLiteral(" body { color: rgb(4, 5, 6); }"));
    EXPECT_TRUE(TitleShows(QStringLiteral("down rgb(4, 5, 6)")))
        << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
    EXPECT_EQ(ReadFile(sheet), "body { color: rgb(1, 2, 3); }");
}

// A page that keeps its renderer busy for good: the status bar says so, the window answers all
// the while, and the next show (F9, or the live preview's after typing) gives the mended page.
class StuckPageTest : public PageTest {
protected:
    void ExpectReplacedByTheMendedOne(const std::string& page, bool live) {
        LivePreview = live;
        Start({WriteFile("a.html", page)});
        web_ = Preview().WebView();
        ASSERT_NE(web_, nullptr);
        Press(Qt::Key_F9);
        const QString stuck =
            u' ' + QString::fromUtf8(kStuckPageText.data(), static_cast<qsizetype>(kStuckPageText.size()));
        ASSERT_TRUE(
            RunUntil([&] { return FindPart<QStatusBar>(Form(), "PageStatusBar")->currentMessage() == stuck; }, 30000))
            << FindPart<QStatusBar>(Form(), "PageStatusBar")->currentMessage().toStdString();
        Form().Editor().ClearAll();
        FocusEditor();
        Type(QStringLiteral("<title>fixed</title>"));
        EXPECT_EQ(EditorText(), "<title>fixed</title>\r\n");
        if (!live) Press(Qt::Key_F9);
        EXPECT_TRUE(TitleShows(QStringLiteral("fixed")))
            << FindPart<QLabel>(Form(), "TitleLabel")->text().toStdString();
    }
};

const std::string kNeverEnds = "<title>stuck</title><script>while (true) {}</script>\r\n";

TEST_F(StuckPageTest, AScriptThatNeverEnds) { ExpectReplacedByTheMendedOne(kNeverEnds, false); }

TEST_F(StuckPageTest, AScriptThatNeverEndsOnceThePageHasLoaded) {
    ExpectReplacedByTheMendedOne(
        "<title>stuck</title><script>onload = () => setTimeout(() => { while (true) {} }, 100);</script>\r\n", false);
}

TEST_F(StuckPageTest, AMillionNestedElements) {
    std::string page = "<title>stuck</title>";
    for (int i = 0; i < 1000000; ++i) page += "<div>";
    ExpectReplacedByTheMendedOne(page, false);
}

TEST_F(StuckPageTest, MendedByTypingWithTheLivePreview) { ExpectReplacedByTheMendedOne(kNeverEnds, true); }

}  // namespace
}  // namespace tovu::testing
