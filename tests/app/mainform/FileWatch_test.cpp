// Another program changes or deletes an open file while the window runs: the window finds it
// when it becomes active, when the file changes while it is active, and when the tab is entered.
#include "DocumentsFixture.h"

#include "QtWait.h"
#include "ztDocumentMessages.h"
#include "ztSyntaxMemo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

namespace tovu::testing {
namespace {

namespace fs = std::filesystem;
using zt::TMsgAnswer;

// Another program's write, with a time of its own so that the change shows whatever the clock.
void WriteBehind(const std::string& path, const std::string& bytes) {
    const auto before = fs::last_write_time(path);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    fs::last_write_time(path, before + std::chrono::seconds(2));
}

bool WaitFor(const std::function<bool()>& done) { return QTest::qWaitFor(done, test::kWindowWaitMs); }

void Activate(QWidget& window) {
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    QTest::qWait(10);
}

TEST_F(DocumentsTest, AFileChangedWhileTheWindowIsActiveIsReadAgainAtOnce) {
    const std::string path = WriteFile("page.html", "<p>old</p>\r\n<p>second</p>\r\n");
    Start({path});
    Press(Qt::Key_Down);
    WriteBehind(path, "<p>new</p>\r\n<p>second</p>\r\n<p>third</p>\r\n");
    EXPECT_TRUE(WaitFor([&] { return EditorText() == "<p>new</p>\r\n<p>second</p>\r\n<p>third</p>\r\n"; }))
        << EditorText();
    EXPECT_EQ(Form().Editor().CaretLine(), 1) << "the caret stays on its line";
    EXPECT_TRUE(Script.Shown().empty());
    EXPECT_FALSE(FileMan().Modified());

    // Once more: the watch goes on after the file was replaced.
    WriteBehind(path, "<p>third time</p>\r\n");
    EXPECT_TRUE(WaitFor([&] { return EditorText() == "<p>third time</p>\r\n"; })) << EditorText();
}

TEST_F(DocumentsTest, AFileReplacedByARenameOrDeletedAndWrittenAgainIsReadAgain) {
    // A second editor saves by renaming a new file over the old one; git checkout deletes the file
    // and writes it anew. Either way the file is another one, and the watch must follow the name.
    const std::string path = WriteFile("page.html", "old\r\n");
    Start({path});
    for (const char* text : {"renamed over\r\n", "renamed again\r\n"}) {
        WriteFile("new.html", text);
        fs::rename(PathOf("new.html"), path);
        EXPECT_TRUE(WaitFor([&] { return EditorText() == text; })) << EditorText();
    }
    const auto before = fs::last_write_time(path);
    fs::remove(path);
    QTest::qWait(20);
    WriteFile("page.html", "written anew\r\n");
    fs::last_write_time(path, before + std::chrono::seconds(2));
    EXPECT_TRUE(WaitFor([&] { return EditorText() == "written anew\r\n"; })) << EditorText();
    EXPECT_TRUE(Script.Shown().empty()) << "a file that is back is no deleted file";
    EXPECT_FALSE(FileMan().Modified());
}

TEST_F(DocumentsTest, AFileChangedUnderChangesAsksWhenTheWindowIsActivated) {
    const std::string path = WriteFile("page.html", "old\r\n");
    Start({path});
    Type(QStringLiteral("mine "));
    Script.Confirmation(TMsgAnswer::No);
    WriteBehind(path, "theirs\r\n");
    Activate(Form());
    ASSERT_EQ(Script.Shown().size(), 1u);
    EXPECT_EQ(Script.Shown()[0].Message, zt::FileChangedQuestion(path));
    EXPECT_EQ(EditorText(), "mine old\r\n");
    EXPECT_TRUE(FileMan().Modified());
    // The watcher's own notice finds nothing more to ask.
    QTest::qWait(400);
    Activate(Form());
    EXPECT_EQ(Script.Shown().size(), 1u);

    WriteBehind(path, "theirs again\r\n");
    Script.Confirmation(TMsgAnswer::Yes);
    Activate(Form());
    EXPECT_EQ(EditorText(), "theirs again\r\n");
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString());
}

TEST_F(DocumentsTest, ADeletedFileKeepsItsTextAndClosingTheWindowAsks) {
    const std::string path = WriteFile("page.html", "text\r\n");
    Start({path});
    Script.Warning();
    fs::remove(path);
    Activate(Form());
    ASSERT_EQ(Script.Shown().size(), 1u);
    EXPECT_EQ(Script.Shown()[0].Message, zt::FileDeletedWarning(path));
    EXPECT_EQ(EditorText(), "text\r\n");
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*"));

    Script.Question(TMsgAnswer::Cancel);
    EXPECT_FALSE(Close());
    EXPECT_EQ(Script.Shown().back().Message, "Текст Web-страницы ''page.html'' не был записан на диск. Записать?");
}

TEST_F(DocumentsTest, AFileChangedBehindAnotherTabIsReadAgainWhenItsTabIsEntered) {
    const std::string a = WriteFile("a.html", "a\r\n");
    const std::string b = WriteFile("b.html", "b\r\n");
    Start({a});
    Script.Open(b);
    Press(Qt::Key_O, Qt::ControlModifier);
    WriteBehind(a, "a changed\r\n");
    QTest::qWait(400);
    EXPECT_EQ(EditorText(), "b\r\n");
    ClickTab(0);
    EXPECT_TRUE(WaitFor([&] { return EditorText() == "a changed\r\n"; })) << EditorText();
}

}  // namespace
}  // namespace tovu::testing
