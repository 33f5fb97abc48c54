// The preview in the running window, over a web view that records where it is sent: saving first,
// the window modes, the untitled page's copy, the preprocessors (shell scripts written by the
// tests), the browser's title and status text, Back and Forward.
#include "FTypeForm.h"
#include "StubPreviewFixture.h"
#include "ToolsForm.h"

#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <filesystem>

namespace tovu::testing {
namespace {

namespace fs = std::filesystem;
using Kind = test::TDialogScript::TKind;

// "Привет" in Windows-1251 and in UTF-8.
const std::string kPrivet1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
// Twelve bytes here against six above for the same word, so comparing a file byte for byte tells
// which encoding it was written in.
const std::string kPrivetUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";

using PreviewTest = StubPreviewTest;

TEST_F(PreviewTest, UntitledPageIsShownFromItsCopyAfterBothSaveDialogsWereCancelled) {
    Start();
    FocusEditor();
    Type(QStringLiteral("<p>Привет</p>"));
    // One F9 on an untitled page asks for a name twice, so two cancelled answers must be queued;
    // the count of dialogs below checks that both were used.
    Script.Save(std::nullopt).Save(std::nullopt);
    F9();

    ASSERT_EQ(Script.Shown().size(), 2u);
    EXPECT_EQ(Script.Shown()[0].Kind, Kind::Save);
    EXPECT_EQ(Script.Shown()[0].Dialog.FileName, "") << "the preview proposes no name";
    const std::string copy = Preview().TempCopyPath();
    EXPECT_EQ(fs::path(copy).filename(), "tovutemp.html");
    // Masking with perms::all drops the setgid and similar bits a parent folder may hand down, so
    // exactly 0700 is compared: the owner may do everything, others nothing.
    EXPECT_EQ(fs::status(fs::path(copy).parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(ReadFile(copy), "<p>" + kPrivet1251 + "</p>\r\n");
    // The copy gives the bytes, while the third argument of To() is the address the page is shown
    // under. Here that lies in the working folder, so relative links do not start from the private
    // folder.
    EXPECT_EQ(Navigations(), (std::vector{To(copy, "windows-1251", InWorkingFolder())}));
    EXPECT_EQ(Preview().PreviewFileName(), copy);
    EXPECT_EQ(Form().ViewState(), 3);
    EXPECT_FALSE(GoDown());
    EXPECT_TRUE(Form().EditorHasFocus());

    // The page is still untitled after the first preview, so the second F9 asks twice again and
    // needs two more answers.
    Script.Save(std::nullopt).Save(std::nullopt);
    F9();
    EXPECT_EQ(Navigations().size(), 2u) << "both panes: every press shows the page again";

    Stop();
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_FALSE(fs::exists(fs::path(copy).parent_path())) << "the private folder goes with the run";
}

TEST_F(PreviewTest, UntitledUtf8PageCopyIsUtf8AndTheViewIsToldSo) {
    Start();
    // The setting must be changed before Ctrl+N, which makes the page that takes it; the assert
    // after it stops the test if the new page is not UTF-8.
    Form().Settings().NewFileEncoding = "UTF8";
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Form().IsUtf8());
    FocusEditor();
    Type(QStringLiteral("Привет"));
    Script.Save(std::nullopt).Save(std::nullopt);
    F9();
    const std::string copy = Preview().TempCopyPath();
    // The whole file is compared, so a byte order mark in front of the twelve bytes of the word
    // would fail here.
    EXPECT_EQ(ReadFile(copy), kPrivetUtf8 + "\r\n");
    EXPECT_EQ(Navigations(), (std::vector{To(copy, "UTF-8", InWorkingFolder())}));
}

TEST_F(PreviewTest, UntitledPageIsShownAsIfInTheFolderItsSaveDialogStartsIn) {
    // Its pictures and links, chosen in dialogs that start there, are written as bare names.
    const std::string site = PathOf("site");
    fs::create_directory(site);
    const std::string page = WriteFile("site/a.html", "a\r\n");
    // Opening a page from the site folder first is what makes the new page's save dialog start
    // there, and the preview's address follows that dialog.
    Start({page});
    Press(Qt::Key_N, Qt::ControlModifier);
    Script.Save(std::nullopt).Save(std::nullopt);
    F9();
    ASSERT_EQ(Script.Shown().size(), 2u);
    EXPECT_EQ(Script.Shown()[0].Dialog.InitialDir, site);
    const std::string copy = Preview().TempCopyPath();
    EXPECT_EQ(Navigations(), (std::vector{To(copy, "windows-1251", QString::fromStdString(site + "/tovutemp.html"))}));

    // The tab of a.html stays open while its folder vanishes. The next preview must then fall back
    // to the working folder, though its bytes still come from the same copy.
    fs::remove_all(site);
    Script.Save(std::nullopt).Save(std::nullopt);
    F9();
    EXPECT_EQ(Navigations().back(), To(copy, "windows-1251", InWorkingFolder()))
        << "a folder that is gone is passed over";
}

TEST_F(PreviewTest, UntitledPageSavedFromThePreviewShowsItsNewFile) {
    Start();
    FocusEditor();
    Type(QStringLiteral("<b>x</b>"));
    const std::string path = PathOf("new.html");
    // One answer is enough: once the page has a name, F9 asks no second time and goes straight to
    // showing the new file.
    Script.Save(path);
    F9();
    EXPECT_EQ(ReadFile(path), "<b>x</b>\r\n");
    EXPECT_EQ(Navigations(), (std::vector{To(path, "windows-1251")}));
    EXPECT_EQ(Form().windowTitle().toStdString(), "Web-страница: " + path);
    EXPECT_FALSE(fs::exists(Preview().TempCopyPath())) << "no copy is written";
}

TEST_F(PreviewTest, SavedPageIsSavedAndShownFromItsOwnFileWhateverItsName) {
    struct TCase {
        const char* Name;
        std::string Bytes;
        const char* Encoding;
    };
    // In an address '#' starts a fragment, '?' a query and '%' an escape, so a path pasted in
    // unescaped would be cut short or misread. The check with toLocalFile() below demands the very
    // path back.
    const TCase cases[] = {
        {"страница #1 100%.html", "<p>" + kPrivet1251 + "</p>\r\n", "windows-1251"},
        {"utf8 page?.html", "<p>" + kPrivetUtf8 + "</p>\r\n", "UTF-8"},
    };
    for (const TCase& c : cases) {
        const std::string path = WriteFile(c.Name, c.Bytes);
        Start({path});
        FocusEditor();
        Press(Qt::Key_End);
        Type(QStringLiteral("!"));
        F9();
        EXPECT_TRUE(Script.Shown().empty()) << c.Name;
        // Dropping the last two bytes takes off the CR LF, so the "!" typed after End is expected
        // before the line's end: "</p>\r\n" becomes "</p>!\r\n".
        EXPECT_EQ(ReadFile(path), c.Bytes.substr(0, c.Bytes.size() - 2) + "!\r\n") << "saved first: " << c.Name;
        ASSERT_EQ(Navigations(), (std::vector{To(path, c.Encoding)})) << c.Name;
        EXPECT_EQ(Navigations()[0].Url.toLocalFile().toStdString(), path) << "the URL names the very file";
        EXPECT_EQ(Preview().PreviewFileName(), path);
        EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString());
        Stop();
    }
}

TEST_F(PreviewTest, PageWhoseMetaContradictsItsEncodingIsShownWithAWordInTheStatusBar) {
    struct TCase {
        std::string Bytes;
        std::string Status;
    };
    // The bytes of the word decide what the page is written in, and the tag is held against that.
    // The first two cases disagree, one each way, and must give the message; the third agrees. In
    // the last, koi8-r in a Windows-1251 page, the status stays empty.
    const TCase cases[] = {
        {"<meta charset=\"utf-8\"><p>" + kPrivet1251 + "</p>\r\n",
         " Страница записана в Windows-1251, а её тег <meta> называет кодировку «utf-8»: браузер покажет русские буквы "
         "неверно"},
        {"<meta charset=windows-1251><p>" + kPrivetUtf8 + "</p>\r\n",
         " Страница записана в UTF-8, а её тег <meta> называет кодировку «windows-1251»: браузер покажет русские "
         "буквы неверно"},
        {"<meta charset=windows-1251><p>" + kPrivet1251 + "</p>\r\n", ""},
        {"<meta charset=koi8-r><p>" + kPrivet1251 + "</p>\r\n", ""},
    };
    for (const TCase& c : cases) {
        Start({WriteFile("a.html", c.Bytes)});
        F9();
        EXPECT_EQ(Navigations().size(), 1u) << "shown all the same";
        EXPECT_EQ(Status(), c.Status) << c.Bytes;
        Stop();
    }
}

TEST_F(PreviewTest, SaveThatFailsGivesItsBoxAndThePreviewGoesOn) {
    const std::string path = WriteFile("a.html", "<p>a</p>\r\n");
    Start({path});
    FocusEditor();
    // The edit leaves something unsaved, so the star checked at the end shows that the failed save
    // did not mark the page as saved.
    Type(QStringLiteral("x"));
    // A folder where the page was: no save can replace it, whoever runs the tests.
    fs::remove(path);
    fs::create_directory(path);
    // The error box, then the Save As dialog the document manager offers, cancelled.
    Script.Error().Save(std::nullopt);
    F9();
    ASSERT_EQ(Script.Shown().size(), 2u);
    EXPECT_EQ(Script.Shown()[0].Kind, Kind::Error);
    EXPECT_EQ(Navigations(), (std::vector{To(path, "windows-1251")}));
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*")) << "still not saved";
}

TEST_F(PreviewTest, OnePaneF9AlternatesBetweenEditorAndBrowserSavingEachTime) {
    const std::string path = WriteFile("a.html", "<p>a</p>\r\n");
    Start({path});
    // From both panes (state 3) F5 goes to the editor alone (state 1). From there F9 switches
    // between 1 and 2, the page alone, instead of keeping both in view.
    Press(Qt::Key_F5);
    ASSERT_EQ(Form().ViewState(), 1);

    F9();
    EXPECT_EQ(Form().ViewState(), 2);
    EXPECT_TRUE(GoDown());
    EXPECT_EQ(Navigations().size(), 1u);
    EXPECT_TRUE(Form().WebViewHasFocus()) << "the hidden editor takes no keys";

    // The file is overwritten behind the editor's back and nothing is typed. Finding the old text
    // in it after F9 proves that this press wrote the file too, even with no change in the editor
    // and no page to load.
    WriteFile("a.html", "changed elsewhere");
    F9();
    EXPECT_EQ(Form().ViewState(), 1);
    EXPECT_FALSE(GoDown());
    EXPECT_EQ(Navigations().size(), 1u) << "the way back to the editor loads nothing";
    EXPECT_EQ(ReadFile(path), "<p>a</p>\r\n") << "saved all the same";
    EXPECT_TRUE(Form().EditorHasFocus());

    // The tool button takes the same path as F9: from the editor alone it shows the page and loads
    // it once more, which makes the second navigation.
    Form().Item("GoBtn")->trigger();
    EXPECT_EQ(Form().ViewState(), 2);
    EXPECT_TRUE(GoDown()) << "the tool button stays down while the browser shows";
    EXPECT_EQ(Navigations().size(), 2u);
}

TEST_F(PreviewTest, DoubleClickOnTheTitleShowsThePageAloneAndBackBothPanes) {
    const std::string path = WriteFile("a.html", "<p>a</p>\r\n");
    Start({path});
    QTest::mouseDClick(FindPart<QWidget>(Form(), "TitleBar"), Qt::LeftButton);
    EXPECT_EQ(Form().WindowMode(), 1);
    EXPECT_EQ(Form().ViewState(), 2);
    EXPECT_EQ(Navigations(), (std::vector{To(path, "windows-1251")}));
    // The way back only brings the editor into view again, so the count of navigations stays at
    // one.
    QTest::mouseDClick(FindPart<QWidget>(Form(), "TitleBar"), Qt::LeftButton);
    EXPECT_EQ(Form().ViewState(), 3);
    EXPECT_EQ(Navigations().size(), 1u);
}

TEST_F(PreviewTest, PreprocessorRunsOnEverySaveAndThePreviewShowsItsPage) {
    // "${last%.*}" cuts the shortest ending that begins with a dot, so a.HTT gives a.htm beside
    // it. Here $last stands for the last argument, the document's path.
    const std::string script = WriteScript("pp.sh", "printf '<p>" + kPrivetUtf8 + "</p>' > \"${last%.*}.htm\"\n");
    // The extension is in capitals while the rule's mask is *.htt: the mask must match whatever
    // the case.
    const std::string path = WriteFile("a.HTT", "<p>$x</p>\r\n");
    Start({path});
    UseRule("*.htt", script);
    // The log text expected of a single run: the folder it started in and its arguments. Repeating
    // it counts the runs.
    const std::string run = RunOf(WorkingDir, {path});

    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Runs(), run);
    EXPECT_TRUE(Navigations().empty()) << "a save shows nothing";

    F9();
    // Three runs in all: one from Ctrl+S above and two from this F9.
    EXPECT_EQ(Runs(), run + run + run) << "the preview's save runs it, then the preview itself";
    // The template itself is plain ASCII and would be sent as windows-1251. The UTF-8 expected
    // below can only come from reading the page the script made.
    const std::string page = PathOf("a.htm");
    EXPECT_EQ(Navigations(), (std::vector{To(page, "UTF-8")})) << "the page's own bytes choose its encoding";
    EXPECT_EQ(Preview().PreviewFileName(), page);
    EXPECT_TRUE(StatusBlank()) << "a run that went well says nothing";
}

// The settings dialog replaces the window's rules: the next preview runs the rule added there.
TEST_F(PreviewTest, ARuleAddedInTheSettingsDialogRunsAtTheNextPreview) {
    const std::string script = WriteScript("pp.sh", "printf '<p>m</p>' > \"${last%.*}.html\"\n");
    const std::string path = WriteFile("a.tpl", "<p>$x</p>\r\n");
    Start({path});
    // A preview before the rule exists sets the baseline: the log is empty, so both runs counted
    // at the end belong to the new rule.
    F9();
    EXPECT_EQ(Runs(), "") << "no rule for the extension yet";
    EXPECT_EQ(Navigations(), (std::vector{To(path, "windows-1251")}));

    Dialogs.Then([&](QDialog& dialog) {
        // The cast is not checked: it holds only as long as ToolsMI opens the settings dialog, and
        // the one inside only as long as the Add button opens the rule editor.
        auto& tools = static_cast<TToolsForm&>(dialog);
        tools.Pages->setCurrentWidget(tools.PrepPage);
        // The answer for the inner dialog is prepared before AddBtnClick() opens it. Return then
        // accepts the rule, and only the click on OkBtn accepts the settings as a whole.
        Dialogs.Then([&](QDialog& editor) {
            auto& rule = static_cast<TFTypeForm&>(editor);
            // The mask is given as a bare extension, without "*.", and a.tpl must still match it.
            rule.MaskEdit->setText(QStringLiteral("tpl"));
            rule.CmdEdit->setText(QString::fromStdString(script));
            test::Press(editor, Qt::Key_Return);
        });
        tools.AddBtnClick();
        QTest::mouseClick(tools.OkBtn, Qt::LeftButton);
    });
    Form().Item("ToolsMI")->trigger();
    F9();
    const std::string run = RunOf(WorkingDir, {path});
    EXPECT_EQ(Runs(), run + run) << "the preview's save and the preview";
    EXPECT_EQ(Navigations().back(), To(PathOf("a.html"), "windows-1251"));
}

TEST_F(PreviewTest, PreprocessorGetsAPathWithBlanksQuotesAndSemicolonsAsOneArgument) {
    const std::string script = WriteScript("pp.sh", "printf x > \"${last%.*}.html\"\n");
    const std::string folder = PathOf("my site; touch pwned");
    fs::create_directory(folder);
    // Passed through a shell as text, this path would break at its blanks and semicolons, and its
    // touch commands would leave files named pwned or pwned2. The loop at the end looks for them
    // in both folders where a command might have run.
    const std::string path = folder + "/a b;c 'q' \"$(touch pwned2)\".htt";
    WriteFile("my site; touch pwned/a b;c 'q' \"$(touch pwned2)\".htt", "x\r\n");
    Start({path});
    // Longer than the 254 characters a command line once had: passed whole.
    const std::string longArgument(300, 'w');
    // Quotes in a rule's command group words and are then taken off: the script's path may be
    // quoted, and "two words" arrives as one argument. The document's path is added last.
    UseRule("*.htt", "\"" + script + "\" --flag \"two words\" " + longArgument);

    F9();
    // The run starts in the document's own folder, which here differs from the working folder.
    const std::string run = RunOf(folder, {"--flag", "two words", longArgument, path});
    EXPECT_EQ(Runs(), run + run);
    EXPECT_EQ(Navigations(), (std::vector{To(folder + "/a b;c 'q' \"$(touch pwned2)\".html", "windows-1251")}));
    for (const std::string& where : {WorkingDir, folder}) {
        EXPECT_FALSE(fs::exists(where + "/pwned")) << where;
        EXPECT_FALSE(fs::exists(where + "/pwned2")) << where;
    }
}

TEST_F(PreviewTest, MissingPreprocessorShowsTheDocumentAndSaysSoInTheStatusBar) {
    const std::string path = WriteFile("a.htt", "<p>a</p>\r\n");
    Start({path});
    UseRule("*.htt", "tovu-no-such-preprocessor --x");
    F9();
    EXPECT_EQ(Navigations(), (std::vector{To(path, "windows-1251")}));
    // rfind() with position 0 tests only the beginning, so whatever follows the message, such as
    // the system's reason, does not matter here.
    EXPECT_EQ(Status().rfind(" Не удалось запустить препроцессор «tovu-no-such-preprocessor --x»", 0), 0u) << Status();
    EXPECT_TRUE(Script.Shown().empty()) << "no box";
    EXPECT_TRUE(Dialogs.Errors.empty()) << "no box";

    // A command of blanks alone has no program to start. It gets a message of its own, which
    // quotes the two blanks as they stand.
    UseRule("*.htt", "  ");
    F9();
    EXPECT_EQ(Status(), " Не удалось запустить препроцессор «  »: в правиле нет команды");
}

TEST_F(PreviewTest, DefaultRuleOnAMachineWithoutItsProgramIsHarmless) {
    if (!QStandardPaths::findExecutable(QStringLiteral("htt")).isEmpty())
        GTEST_SKIP() << "this machine has a program named htt";
    const std::string path = WriteFile("a.htt", "<p>a</p>\r\n");
    Start({path});
    // A rule is one string of mask, command and description with bars between them; the message
    // below quotes the middle part, htt.
    ASSERT_EQ(Form().Settings().PreprocessorList, std::vector<std::string>{"*.htt|htt|Шаблоны для препроцессора HTT"});
    FocusEditor();
    Type(QStringLiteral("x"));
    F9();
    EXPECT_EQ(ReadFile(path), "x<p>a</p>\r\n");
    EXPECT_EQ(Navigations(), (std::vector{To(path, "windows-1251")}));
    EXPECT_EQ(Status().rfind(" Не удалось запустить препроцессор «htt»", 0), 0u) << Status();
    EXPECT_TRUE(Script.Shown().empty());
    EXPECT_TRUE(Dialogs.Errors.empty());
}

TEST_F(PreviewTest, FailingPreprocessorLeavesTheOlderPageShownAndSaysItFailed) {
    // The script writes nothing before it exits, so the a.htm found beside the template is the one
    // the test put there.
    const std::string script = WriteScript("pp.sh", "exit 3\n");
    WriteFile("a.htm", "old");
    const std::string path = WriteFile("a.htt", "x\r\n");
    Start({path});
    UseRule("*.htt", script);
    F9();
    EXPECT_EQ(Navigations(), (std::vector{To(PathOf("a.htm"), "windows-1251")}));
    EXPECT_EQ(Status(), " Препроцессор «" + script + "» завершился с ошибкой (код 3)");
    EXPECT_TRUE(Dialogs.Errors.empty());

    const std::string other = WriteFile("b.html", "b\r\n");
    ASSERT_TRUE(Documents().OpenFile(other));
    F9();
    EXPECT_TRUE(StatusBlank()) << "the preview of a page without a rule says nothing of another page's run";

    // Coming back to the template brings the failure message again. Without it the last check
    // would pass on a status bar that was already blank.
    ClickTab(0);
    ASSERT_EQ(Form().PageFileName(), path);
    F9();
    ASSERT_NE(Status(), "");
    const std::string good = WriteScript("good.sh", "exit 0\n");
    UseRule("*.htt", good);
    F9();
    EXPECT_TRUE(StatusBlank()) << "a run that went well clears the message";
}

TEST_F(PreviewTest, SlowPreprocessorIsNotWaitedForLongerNorStopped) {
    // The script writes its page only after the wait is over, and notes when it is done.
    const std::string script =
        WriteScript("slow.sh", "sleep 2\nprintf new > \"${last%.*}.htm\"\necho done >> '" + PathOf("done.log") + "'\n");
    WriteFile("a.htm", "old");
    const std::string path = WriteFile("a.htt", "x\r\n");
    Start({path});
    UseRule("*.htt", script);
    // The wait must end well before the script's two seconds are over. Even two waits of 300 ms,
    // for the save and for the preview, leave time to see the old page.
    Preview().PreprocessorTimeout = std::chrono::milliseconds(300);

    F9();
    EXPECT_EQ(Navigations(), (std::vector{To(PathOf("a.htm"), "windows-1251")}));
    EXPECT_EQ(ReadFile(PathOf("a.htm")), "old") << "the page that was there is shown";
    EXPECT_EQ(Status(), " Препроцессор «" + script + "» ещё работает: показано то, что было готово");

    // Neither the wait's end nor the window's going stops it: both runs (the save's and the
    // preview's) finish their work.
    Stop();
    // Each run adds its own line, hence two. The line comes after the page is written, so once
    // both are there a.htm is final and can be read below.
    EXPECT_TRUE(QTest::qWaitFor([this] { return ReadFile(PathOf("done.log")) == "done\ndone\n"; }, 20000))
        << ReadFile(PathOf("done.log"));
    EXPECT_EQ(ReadFile(PathOf("a.htm")), "new");
}

TEST_F(PreviewTest, WindowKeepsWorkingUnderTheBusyCursorWhileItWaits) {
    // The run lasts until the tick below has looked, however slow the machine is at starting it.
    const std::string looked = PathOf("looked");
    // The loop looks for the file up to 600 times with 0.05 s between, about 30 s, so the script
    // still ends by itself if the tick never comes.
    const std::string script =
        WriteScript("pp.sh", "for i in $(seq 600); do [ -e '" + looked + "' ] && exit 0; sleep 0.05; done\n");
    const std::string path = WriteFile("a.htt", "x\r\n");
    Start({path});
    UseRule("*.htt", script);
    bool ticked = false;
    bool busy = false;
    // The timer must be set before the key press, because Press() returns only when the save and
    // its run are over. The tick can come in time only if events are handled during the wait.
    QTimer::singleShot(100, [&] {
        ticked = true;
        busy = QApplication::overrideCursor() != nullptr && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // Creating this file lets the script finish, so it comes after the cursor has been looked
        // at.
        WriteFile("looked", "");
    });
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(ticked) << "the event loop ran during the wait";
    EXPECT_TRUE(busy);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the cursor is back once the run is over";
    EXPECT_EQ(Runs(), RunOf(WorkingDir, {path}));
}

TEST_F(PreviewTest, CopyThatCannotBeWrittenGivesTheErrorBoxAndShowsNothing) {
    // create_directory() makes only the last folder of a path, so the private folder must already
    // exist here, before any preview.
    Start();
    // A folder where the copy should go: no write can replace it, whoever runs the tests.
    fs::create_directory(Preview().TempCopyPath());
    Script.Save(std::nullopt).Save(std::nullopt);
    F9();
    ASSERT_EQ(Dialogs.Errors.size(), 1u);
    EXPECT_EQ(Dialogs.Errors[0].toStdString().rfind(
                  "Не удалось записать временную копию страницы «" + Preview().TempCopyPath() + "»", 0),
              0u)
        << Dialogs.Errors[0].toStdString();
    EXPECT_TRUE(Navigations().empty());
    // The test's own folder still stands at this path, so exists() would be true; only a regular
    // file would mean that a copy was written.
    EXPECT_FALSE(fs::is_regular_file(Preview().TempCopyPath())) << "no copy is written";
}

TEST_F(PreviewTest, TitleAndStatusTextOfThePageShowInThePane) {
    const std::string path = WriteFile("a.html", "x\r\n");
    Start({path});
    // Web() is used only after a preview, since no web view exists before one.
    F9();
    ASSERT_TRUE(Web().OnTitleChange);
    Web().OnTitleChange(QStringLiteral("Проба <b>жирно</b> & всё"));
    EXPECT_EQ(FindPart<QLabel>(Form(), "TitleLabel")->text(), QStringLiteral("Проба <b>жирно</b> & всё"));
    EXPECT_EQ(FindPart<QLabel>(Form(), "TitleLabel")->textFormat(), Qt::PlainText) << "a title is shown as written";

    ASSERT_TRUE(Web().OnStatusTextChange);
    // A text of 300 letters is cut to 254 and gets a blank in front, 255 characters in all. An
    // empty text leaves just the blank.
    Web().OnStatusTextChange(QString(300, u'ю'));
    EXPECT_EQ(FindPart<QStatusBar>(Form(), "PageStatusBar")->currentMessage(), u' ' + QString(254, u'ю'));
    Web().OnStatusTextChange(QString());
    EXPECT_EQ(FindPart<QStatusBar>(Form(), "PageStatusBar")->currentMessage(), QStringLiteral(" "));
}

TEST_F(PreviewTest, BackAndForwardMoveInTheHistoryAndDoNothingBeforeThePreview) {
    const std::string path = WriteFile("a.html", "x\r\n");
    Start({path});
    Form().Item("BackBtn")->trigger();
    Form().Item("ForwardBtn")->trigger();
    EXPECT_FALSE(Form().HasWebView()) << "no web view is started for nothing to go back to";

    F9();
    Form().Item("BackBtn")->trigger();
    Form().Item("ForwardBtn")->trigger();
    Form().Item("ForwardBtn")->trigger();
    // The counts differ on purpose: one Back and two Forwards show that the buttons are not
    // swapped, and that the presses made before the preview were not kept and played later.
    EXPECT_EQ(Web().Backs, 1);
    EXPECT_EQ(Web().Forwards, 2);
}

TEST_F(PreviewTest, KeysThatActInAShownPageGoThereNotToTheEditor) {
    const std::string path = WriteFile("a.html", "<p>a</p>\r\n");
    Start({path});
    Press(Qt::Key_F5);
    F9();
    ASSERT_TRUE(Form().WebViewHasFocus());
    // In the editor these keys would change the text or move the caret. The recorder on the web
    // view shows where they went, and the unchanged text and flag show that the editor got none of
    // them.
    TKeyRecorder keys(Web());
    const int pageKeys[] = {Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right, Qt::Key_Down};
    for (const int key : pageKeys) Press(key);
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(keys.Keys, (std::vector<int>{Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Left, Qt::Key_Right,
                                           Qt::Key_Down, Qt::Key_A, Qt::Key_C}));
    EXPECT_EQ(EditorText(), "<p>a</p>\r\n");
    EXPECT_FALSE(FileMan().Modified());
    F9();
    EXPECT_EQ(Form().ViewState(), 1) << "F9 still answers in the page";
}

// Takes the pages the desktop would open.
class TDesktopRecorder final : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by the slot's name, so Open must stay a slot that takes a QUrl. It is
    // registered for the whole process, which is why the destructor takes it away before other
    // tests run.
    TDesktopRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~TDesktopRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    std::vector<std::string> Opened;
public slots:
    void Open(const QUrl& url) { Opened.push_back(url.toLocalFile().toStdString()); }
};

TEST_F(PreviewTest, OpenInBrowserSavesAsThePreviewDoesAndHandsThePageToTheDesktop) {
    // The recorder has to stand before the first opening, or the page would go to the machine's
    // real browser.
    TDesktopRecorder desktop;
    const std::string page = WriteFile("a.html", "a\r\n");
    Start({page});
    FocusEditor();
    Type(QStringLiteral("x"));
    Press(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(ReadFile(page), "xa\r\n") << "saved first";
    EXPECT_EQ(desktop.Opened, std::vector<std::string>{page});
    EXPECT_TRUE(Navigations().empty()) << "the pane is left as it is";
    EXPECT_EQ(Form().ViewState(), 3);
    EXPECT_TRUE(Form().EditorHasFocus());

    // A page its preprocessor makes, from the button.
    const std::string script = WriteScript("pp.sh", "cp \"$last\" \"${last%.*}.htm\"\n");
    ASSERT_TRUE(Documents().OpenFile(WriteFile("b.htt", "b\r\n")));
    UseRule("*.htt", script);
    // The script copies b.htt to b.htm, and it is the made page, not the template, that must reach
    // the desktop.
    Form().Item("BrowserBtn")->trigger();
    EXPECT_EQ(desktop.Opened.back(), PathOf("b.htm"));

    // An untitled page that stays so: its copy, from the menu.
    Press(Qt::Key_N, Qt::ControlModifier);
    Type(QStringLiteral("c"));
    // As with F9, an untitled page asks for a name twice; after both refusals its temporary copy
    // is opened instead.
    Script.Save(std::nullopt).Save(std::nullopt);
    Form().Item("BrowserMI")->trigger();
    EXPECT_EQ(desktop.Opened.back(), Preview().TempCopyPath());
    EXPECT_EQ(ReadFile(Preview().TempCopyPath()), "c\r\n");
    // One opening each for the shortcut, the button and the menu. The checks with back() see only
    // the latest, so a page opened twice would show up here.
    EXPECT_EQ(desktop.Opened.size(), 3u);
}

}  // namespace
}  // namespace tovu::testing

#include "Preview_test.moc"
