// The live preview in the running window, over a web view that records where it is sent: the pane
// follows the current document's unsaved text, each tab's page as it is entered, a style sheet in
// another tab, a preprocessor's page on save; F9 as before; the toggle, and the pace of slow pages.
#include "StubPreviewFixture.h"

#include "FormPreview.h"
#include "LivePacing.h"
#include "Preview.h"

#include <QAction>
#include <QDir>
#include <QTest>

#include <filesystem>

namespace tovu::testing {
namespace {

namespace fs = std::filesystem;

// Drives the window over a stub web view that counts navigations and reloads, so a test types,
// switches tabs or saves and then checks what the pane was sent. Sent() waits for totals counted
// from the start of the test, Served() asks the view for a file's unsaved bytes, and Settle()
// gives an unwanted refresh time to show up before a test says that none came. Going to another
// page counts as a navigation, a change to the one shown as a reload.
class LivePreviewTest : public StubPreviewTest {
protected:
    void SetUp() override {
        StubPreviewTest::SetUp();
        LivePreview = true;
    }
    // Whether the stub comes to have been sent count pages and reloaded reloads times.
    [[nodiscard]] bool Sent(std::size_t count, int reloads = 0) {
        // Both totals must match exactly, and web_ is null until a page is first shown. A refresh
        // that comes after the match goes unseen, so tests that rule one out call Settle() as
        // well.
        return QTest::qWaitFor(
            [&] { return web_ != nullptr && web_->Navigations.size() == count && web_->Reloads == reloads; }, 10000);
    }
    // What the page scheme would serve for file now; empty when it serves the disk's.
    [[nodiscard]] std::string Served(const std::string& file) {
        const std::optional<TWebView::TUnsaved> unsaved = Web().UnsavedFile(QString::fromStdString(file));
        // Bytes and encoding are joined so that one comparison checks both; an unsaved text that
        // is empty still gives " in windows-1251", which differs from the empty string for the
        // disk's.
        return unsaved ? unsaved->Bytes.toStdString() + " in " + unsaved->Encoding.toStdString() : std::string();
    }
    // Long enough for any refresh that was due to have come.
    static void Settle() { QTest::qWait(3 * browser::TLivePacer::kQuiet.count()); }
};

TEST_F(LivePreviewTest, TypingShowsThePageFromItsUnsavedTextAndThenReloadsItWithoutSaving) {
    const std::string page = WriteFile("a.html", "<p>a</p>\r\n");
    Start({page});
    EXPECT_EQ(web_, nullptr) << "nothing is shown before the first change";
    FocusEditor();
    Type(QStringLiteral("Ё"));
    ASSERT_TRUE(Sent(1));
    EXPECT_EQ(Navigations(), (std::vector{To(page, "windows-1251")}));
    // Ё is the one byte A8 in windows-1251, so the bytes served match the encoding named in the
    // navigation.
    EXPECT_EQ(Served(page), "\xA8<p>a</p>\r\n in windows-1251");
    Type(QStringLiteral("b"));
    ASSERT_TRUE(Sent(1, 1)) << "the same page again: reloaded where it is scrolled to";
    EXPECT_FALSE(Web().ReloadedAll) << "what it shows has not changed";
    // The literal is split because a hex escape takes in the hex digits after it, and b is one:
    // unsplit, it would read as A8B.
    EXPECT_EQ(Served(page),
              "\xA8"
              "b<p>a</p>\r\n in windows-1251");
    EXPECT_EQ(ReadFile(page), "<p>a</p>\r\n") << "the file is never written";
    EXPECT_EQ(Preview().PreviewFileName(), "") << "nor is it the preview's";
    EXPECT_TRUE(FindPart<QLabel>(Form(), "isChangedLbl")->text() == QStringLiteral("*"));
    EXPECT_TRUE(Form().EditorHasFocus());

    // Saved, the disk holds what is shown.
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Served(page), "");
}

TEST_F(LivePreviewTest, AnUntitledPageIsShownFromTheEditorWhereItsSaveDialogStarts) {
    Start();
    Form().Settings().NewFileEncoding = "UTF8";
    Press(Qt::Key_N, Qt::ControlModifier);
    FocusEditor();
    Type(QStringLiteral("Ж"));
    ASSERT_TRUE(Sent(1));
    EXPECT_EQ(Navigations(), (std::vector{To(InWorkingFolder().toStdString(), "UTF-8")}));
    // Ж is D0 96 in UTF-8, the encoding set before Ctrl+N made the document.
    EXPECT_EQ(Served(InWorkingFolder().toStdString()), "\xD0\x96\r\n in UTF-8");
    EXPECT_FALSE(fs::exists(InWorkingFolder().toStdString())) << "no copy is written for it";
    EXPECT_FALSE(fs::exists(Preview().TempCopyPath())) << "nor in the preview's folder";
}

TEST_F(LivePreviewTest, EachPageTabIsShownAsItIsEnteredAndAStyleSheetsTabReloadsThePageThatTakesIt) {
    const std::string a = WriteFile("a.html", "<link rel=stylesheet href=s.css>a\r\n");
    const std::string b = WriteFile("b.html", "b\r\n");
    const std::string css = WriteFile("s.css", "p {}\r\n");
    Start({a, b, css});
    ClickTab(0);
    ASSERT_TRUE(Sent(1));
    EXPECT_EQ(Navigations().back(), To(a, "windows-1251"));
    ClickTab(1);
    ASSERT_TRUE(Sent(2));
    EXPECT_EQ(Navigations().back(), To(b, "windows-1251"));
    ClickTab(0);
    ASSERT_TRUE(Sent(3));

    ClickTab(2);
    FocusEditor();
    Type(QStringLiteral("x"));
    Settle();
    EXPECT_EQ(Web().Reloads, 0) << "the page shown does not take it yet";
    // The stub's list of files the page has used decides it: x was typed with the list empty, y
    // with the sheet in it, so only y brings a reload.
    Web().UsedFiles = {QString::fromStdString(css)};
    Type(QStringLiteral("y"));
    ASSERT_TRUE(Sent(3, 1)) << "the page shown stays, and takes the sheet anew";
    EXPECT_TRUE(Web().ReloadedAll);
    EXPECT_EQ(Served(css), "xyp {}\r\n in windows-1251");
    EXPECT_EQ(Served(a), "") << "a page without changes comes from the disk";
}

TEST_F(LivePreviewTest, APageMadeByAPreprocessorFollowsItsTemplateOnSaveAndSaysSo) {
    // The script copies the template to the same name with .htm, a.htt to a.htm, so the page shown
    // is a file that the save has to produce.
    const std::string script = WriteScript("pp.sh", "cp \"$last\" \"${last%.*}.htm\"\n");
    const std::string path = WriteFile("a.htt", "<p>t</p>\r\n");
    Start({path});
    UseRule("*.htt", script);
    FocusEditor();
    Type(QStringLiteral("x"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return Status() == " " + std::string(kLiveWaitsForSaveText); }, 10000))
        << Status();
    EXPECT_TRUE(Navigations().empty()) << "the rule needs the file";
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Sent(1));
    EXPECT_EQ(Navigations(), (std::vector{To(PathOf("a.htm"), "windows-1251")}));
    EXPECT_EQ(ReadFile(PathOf("a.htm")), "x<p>t</p>\r\n");
}

TEST_F(LivePreviewTest, F9StillSavesAndShowsAndNoRefreshFollowsIt) {
    const std::string page = WriteFile("a.html", "a\r\n");
    Start({page});
    FocusEditor();
    Type(QStringLiteral("x"));
    F9();
    // F9 comes while the refresh for x may still be pending; the wait outlasts it, so a second
    // showing would be counted.
    Settle();
    EXPECT_EQ(Navigations(), (std::vector{To(page, "windows-1251")})) << "the preview's own, once";
    EXPECT_EQ(Web().Reloads, 0);
    EXPECT_EQ(ReadFile(page), "xa\r\n");
}

TEST_F(LivePreviewTest, TheToggleTurnsItOffAndOnAndTheSettingKeepsIt) {
    const std::string page = WriteFile("a.html", "a\r\n");
    Start({page});
    QAction* toggle = Form().Item("LiveBtn");
    ASSERT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(Form().Settings().LivePreview);
    FocusEditor();
    Type(QStringLiteral("x"));
    Settle();
    EXPECT_TRUE(Navigations().empty());
    F9();
    EXPECT_EQ(Served(page), "") << "off, the pane shows the files as they are on disk";

    // Typed while the toggle is off, after F9 saved xa; the caret stands behind x, which gives
    // xya. The page is already shown, so turning the toggle on reloads it instead of navigating.
    Type(QStringLiteral("y"));
    toggle->trigger();
    EXPECT_TRUE(Form().Settings().LivePreview);
    ASSERT_TRUE(Sent(1, 1)) << "on, the page as it is now, at once";
    EXPECT_EQ(Served(page), "xya\r\n in windows-1251");

    // Saved so that the window closes with no unsaved text; the settings are read after that.
    Press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Close());
    EXPECT_NE(SettingsText().find("Parameters\\LivePreview=int:1"), std::string::npos) << SettingsText();
}

TEST_F(LivePreviewTest, WithTheEditorAloneNothingIsRefreshed) {
    Start({WriteFile("a.html", "a\r\n")});
    Press(Qt::Key_F5);
    FocusEditor();
    Type(QStringLiteral("x"));
    Settle();
    EXPECT_EQ(web_, nullptr);
}

TEST_F(LivePreviewTest, ASlowPageIsRefreshedLessOftenAndTheStatusBarSaysSo) {
    const std::string page = WriteFile("a.html", "a\r\n");
    Start({page});
    FocusEditor();
    Type(QStringLiteral("x"));
    ASSERT_TRUE(Sent(1));
    // Twice the slow limit, set after the first load, so the reload for y is the first slow one.
    Web().LoadMs = 2 * static_cast<int>(browser::TLivePacer::kSlowPage.count());
    Type(QStringLiteral("y"));
    ASSERT_TRUE(Sent(1, 1));
    const std::string slow = " " + std::string(browser::PaceText(browser::TPace::SlowPage));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status() == slow; }, 10000)) << Status();

    // One quick load is enough to clear the message.
    Web().LoadMs = 0;
    Type(QStringLiteral("z"));
    ASSERT_TRUE(Sent(1, 2));
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusBlank(); }, 10000)) << "quick again: " << Status();
}

TEST_F(LivePreviewTest, APageThatStopsAnsweringIsToldInTheStatusBar) {
    Start({WriteFile("a.html", "a\r\n")});
    F9();
    // Called by hand in place of a page that hangs; the assertion keeps an empty callback from
    // being called.
    ASSERT_TRUE(Web().OnStuck);
    Web().OnStuck();
    EXPECT_EQ(Status(), " " + std::string(kStuckPageText));
}

}  // namespace
}  // namespace tovu::testing
