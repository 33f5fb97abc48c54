// Closing the window: the question about every modified document, Cancel keeping the window open
// and the settings unwritten, the settings written once it closes.
#include "DocumentsFixture.h"

#include <QLabel>
#include <QTabBar>

#include <filesystem>
#include <fstream>

namespace tovu::testing {
namespace {

using zt::TMsgAnswer;

// The settings text is taken before the close and compared after it, so anything the refused close
// wrote would show up as a difference.
TEST_F(DocumentsTest, CancelOnTheCloseQuestionKeepsTheWindowAndWritesNoSettings) {
    const std::string path = WriteFile("a.html", "a\r\n");
    Start({"a.html"});
    FocusEditor();
    Type(QStringLiteral("b"));
    const std::string before = SettingsText();
    // Without this check two empty strings would compare equal further down, and the test would
    // pass with nothing to compare.
    ASSERT_FALSE(before.empty()) << "the start made the store's keys";

    // The answer is queued first because the question comes up while Close() is still running.
    Script.Question(TMsgAnswer::Cancel);
    EXPECT_FALSE(Close());
    EXPECT_TRUE(Form().isVisible());
    // An ASSERT, since the next line indexes the first entry and must not run on an empty list.
    ASSERT_EQ(Script.Shown().size(), 1u);
    EXPECT_EQ(Script.Shown()[0].Message, "Текст Web-страницы ''a.html'' не был записан на диск. Записать?");
    EXPECT_EQ(SettingsText(), before);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.html"}));
    // The caret starts at the beginning, so the typed "b" lands before "a": the editor holds
    // "ba\r\n" while the file on disk keeps "a\r\n".
    EXPECT_EQ(EditorText(), "ba\r\n");
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*"));
    EXPECT_EQ(ReadFile(path), "a\r\n");
}

TEST_F(DocumentsTest, NoOnTheCloseQuestionDropsTheChangesAndTheSettingsAreWritten) {
    const std::string path = WriteFile("a.html", "a\r\n");
    Start({"a.html"});
    FocusEditor();
    Type(QStringLiteral("b"));
    // Gives the settings a value to look for: the text must hold NumWin=int:1 once the window has
    // closed.
    Form().Win1BtnClick();

    Script.Question(TMsgAnswer::No);
    EXPECT_TRUE(Close());
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(ReadFile(path), "a\r\n");
    EXPECT_NE(SettingsText().find("NumWin=int:1"), std::string::npos) << SettingsText();
}

// Both halves run on one window: after the refused end of session the document is still modified,
// so a second SessionEnd(true) has to ask again and can then be answered differently.
TEST_F(DocumentsTest, TheEndOfTheDesktopSessionAsksAsClosingDoesAndCancelKeepsTheSession) {
    const std::string path = WriteFile("a.html", "a\r\n");
    Start({"a.html"});
    FocusEditor();
    Type(QStringLiteral("b"));

    Script.Question(TMsgAnswer::Cancel);
    EXPECT_FALSE(Documents().SessionEnd(true));
    EXPECT_TRUE(Form().isVisible());
    ASSERT_EQ(Script.Shown().size(), 1u);
    EXPECT_EQ(Script.Shown()[0].Message, "Текст Web-страницы ''a.html'' не был записан на диск. Записать?");
    EXPECT_EQ(EditorText(), "ba\r\n");

    Script.Question(TMsgAnswer::Yes);
    EXPECT_TRUE(Documents().SessionEnd(true));
    EXPECT_FALSE(Form().isVisible());
    // Yes saves before the window goes, so the typed "b" is on disk now, where Cancel and No leave
    // "a\r\n".
    EXPECT_EQ(ReadFile(path), "ba\r\n");
    EXPECT_NE(SettingsText().find("Shortcuts"), std::string::npos) << SettingsText();
}

// The argument of SessionEnd tells whether questions may be asked. With false a modified document
// brings up no question and holds nothing back, yet the settings still have to be written.
TEST_F(DocumentsTest, AnEndOfSessionThatMayAskNothingWritesTheSettings) {
    WriteFile("a.html", "a\r\n");
    Start({"a.html"});
    FocusEditor();
    Type(QStringLiteral("b"));
    Form().Win1BtnClick();
    // Counted here and compared after the call, so the check covers just what SessionEnd shows.
    const std::size_t shown = Script.Shown().size();

    EXPECT_TRUE(Documents().SessionEnd(false));
    EXPECT_EQ(Script.Shown().size(), shown);
    EXPECT_NE(SettingsText().find("NumWin=int:1"), std::string::npos) << SettingsText();
}

TEST_F(DocumentsTest, TheQuestionsStopAtTheFirstCancelWithTheRestStillOpen) {
    WriteFile("a.html", "a\r\n");
    WriteFile("b.html", "b\r\n");
    WriteFile("c.html", "c\r\n");
    Start({"a.html"});
    FocusEditor();
    Type(QStringLiteral("1"));
    // Script.Open queues the file for the dialog that Ctrl+O brings up, so it has to come before
    // the key press. The opened page becomes the current one, and the "2" typed next goes into it.
    for (const char* name : {"b.html", "c.html"}) {
        Script.Open(PathOf(name));
        Press(Qt::Key_O, Qt::ControlModifier);
        FocusEditor();
        Type(QStringLiteral("2"));
    }
    ClickTab(1);
    // b first (current), then c (which follows it), then a; Cancel on c. While other documents
    // wait, the question answers for all of them too.
    const std::size_t shown = Script.Shown().size();
    // No drops the change in b and closes it, then Cancel at c ends the round before a is reached.
    // That makes two new questions, not three.
    Script.QuestionForAll(TMsgAnswer::No).QuestionForAll(TMsgAnswer::Cancel);
    EXPECT_FALSE(Close());
    EXPECT_TRUE(Form().isVisible());
    ASSERT_EQ(Script.Shown().size(), shown + 2);
    EXPECT_EQ(Script.Shown()[shown].Message, "Текст Web-страницы ''b.html'' не был записан на диск. Записать?");
    EXPECT_EQ(Script.Shown()[shown + 1].Message, "Текст Web-страницы ''c.html'' не был записан на диск. Записать?");
    // What was answered before the Cancel stands: b is gone although the window stays. c therefore
    // moves from index 2 to 1 and is the current tab, the one the last question was about.
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.html", "c.html"}));
    EXPECT_EQ(FindPart<QTabBar>(Form(), "Tabs")->currentIndex(), 1);
    EXPECT_EQ(EditorText(), "2c\r\n");

    // Yes saves before closing; the last one is asked alone.
    Script.QuestionForAll(TMsgAnswer::Yes).Question(TMsgAnswer::Yes);
    // The second round starts from c, the current tab. With a still waiting its question offers
    // the answers for all; once c is closed, a is the last one and gets the plain question, which
    // is why the two queued answers differ in kind.
    EXPECT_TRUE(Close());
    EXPECT_EQ(ReadFile(PathOf("c.html")), "2c\r\n");
    EXPECT_EQ(ReadFile(PathOf("a.html")), "1a\r\n");
    // Still the original text: b was closed with No in the first round, and the later Yes answers
    // don't reach back to it.
    EXPECT_EQ(ReadFile(PathOf("b.html")), "b\r\n");
}

// «Да для всех» saves the document asked about and every other changed one, «Нет для всех» drops
// them all; either way nothing more is asked.
TEST_F(DocumentsTest, AnAnswerForAllClosesEveryChangedDocumentWithoutMoreQuestions) {
    // Each pass writes the three files anew, as the first one leaves "1a" and "1c" on disk, and
    // runs its own Start and Stop.
    for (const TMsgAnswer forAll : {TMsgAnswer::YesToAll, TMsgAnswer::NoToAll}) {
        SCOPED_TRACE(forAll == TMsgAnswer::YesToAll ? "Yes to all" : "No to all");
        WriteFile("a.html", "a\r\n");
        WriteFile("b.html", "b\r\n");
        WriteFile("c.html", "c\r\n");
        Start({"a.html"});
        for (const char* name : {"b.html", "c.html"}) {
            Script.Open(PathOf(name));
            Press(Qt::Key_O, Qt::ControlModifier);
        }
        // a and c changed, b not.
        for (const int tab : {0, 2}) {
            ClickTab(tab);
            FocusEditor();
            Type(QStringLiteral("1"));
        }
        // Makes a, a changed document, the current one. The single question is about it, and c has
        // to follow the same answer unasked.
        ClickTab(0);
        const std::size_t shown = Script.Shown().size();
        Script.QuestionForAll(forAll);
        EXPECT_TRUE(Close());
        EXPECT_EQ(Script.Shown().size(), shown + 1);
        const bool saved = forAll == TMsgAnswer::YesToAll;
        EXPECT_EQ(ReadFile(PathOf("a.html")), saved ? "1a\r\n" : "a\r\n");
        EXPECT_EQ(ReadFile(PathOf("b.html")), "b\r\n");
        EXPECT_EQ(ReadFile(PathOf("c.html")), saved ? "1c\r\n" : "c\r\n");
        Stop();
    }
}

TEST_F(DocumentsTest, ExitClosesWithoutAQuestionWhenNothingChanged) {
    Start();
    Press(Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(Script.Shown().empty());
    EXPECT_NE(SettingsText().find("Varen\\Tovu\\2.0\\Font\\Name=str:Courier New"), std::string::npos) << SettingsText();
}

TEST_F(DocumentsTest, AFailureToWriteTheSettingsAtCloseIsToldBeforeTheWindowGoes) {
    Start();
    // A folder where the settings file should be: nothing can be written there.
    const std::string file = SettingsFile().toStdString();
    // The file has to go first: create_directories can't make a folder where a regular file has
    // the name.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file);
    bool shownWhileOpen = false;
    Script.Error();
    // The window is hidden by the time Close() returns, so whether it was still open when the
    // error came up can only be recorded from inside this callback.
    Script.OnShown = [&] { shownWhileOpen = Form().isVisible(); };
    // The failure is reported but doesn't hold the window: Close() still returns true.
    EXPECT_TRUE(Close());
    ASSERT_EQ(Script.Shown().size(), 1u);
    EXPECT_EQ(Script.Shown()[0].Message, "Не удалось записать файл настроек '" + file + "': это папка, а не файл.");
    EXPECT_TRUE(shownWhileOpen);
    EXPECT_FALSE(Form().isVisible());
}

TEST_F(DocumentsTest, ThePreviewCopyIsDeletedWhenTheWindowGoes) {
    Start();
    // Where the preview writes an untitled page's copy.
    const std::string copy = Preview().TempCopyPath();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before its existence is checked.
    std::ofstream(copy) << "x";
    ASSERT_TRUE(std::filesystem::exists(copy));
    EXPECT_TRUE(Close());
    Stop();
    EXPECT_FALSE(std::filesystem::exists(copy));
    // The folder that held the copy has to go as well, not just the file.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(copy).parent_path()));
}

}  // namespace
}  // namespace tovu::testing
