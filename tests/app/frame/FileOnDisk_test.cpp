// Another program changes or deletes an open document's file: the check when the window or the
// tab becomes active again.
#include <gtest/gtest.h>

#include <filesystem>

#include "WindowDocuments.h"
#include "ztDocumentMessages.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

using FileOnDisk = WindowDocuments;

// Another program's write, with a time of its own so that even bytes of the same length count.
void WriteBehind(const std::string& path, const std::string& bytes) {
    const auto before = fs::exists(path) ? fs::last_write_time(path) : fs::file_time_type::clock::now();
    WriteBytes(path, bytes);
    fs::last_write_time(path, before + std::chrono::seconds(2));
}

TEST_F(FileOnDisk, AnUnchangedDocumentIsReadAgainWithTheCaretKept) {
    ASSERT_TRUE(OpenNew("a.html", "one\r\ntwo\r\nthree\r\n"));
    Place(1, 2);
    h().CheckFileOnDisk();
    EXPECT_TRUE(boxes.questions.empty());
    EXPECT_EQ(Text(), "one\r\ntwo\r\nthree\r\n");

    WriteBehind(dir / "a.html", "ONE\r\nTWO\r\nTHREE\r\nFOUR\r\n");
    h().CheckFileOnDisk();
    EXPECT_TRUE(boxes.questions.empty());
    EXPECT_EQ(Text(), "ONE\r\nTWO\r\nTHREE\r\nFOUR\r\n");
    EXPECT_EQ(editor.CaretLine(), 2);
    EXPECT_EQ(editor.CaretCol(), 1);
    EXPECT_FALSE(fm.Modified());
    EXPECT_FALSE(editor.CanUndo());

    // The same length and another time is a change too; a shorter file keeps the caret inside.
    WriteBehind(dir / "a.html", "x\r\n");
    h().CheckFileOnDisk();
    EXPECT_EQ(VisibleText(), "x\r\n");
    EXPECT_EQ(editor.CaretLine(), 0);
}

TEST_F(FileOnDisk, ADocumentWithChangesIsReadAgainOnlyWhenTheUserSaysSo) {
    ASSERT_TRUE(OpenNew("a.html", "old\r\n"));
    Type(" mine");
    WriteBehind(dir / "a.html", "theirs\r\n");
    boxes.answers = {TMsgAnswer::No};
    h().CheckFileOnDisk();
    EXPECT_EQ(boxes.questions, std::vector<std::string>{FileChangedQuestion(dir / "a.html")});
    EXPECT_EQ(Text(), "old mine\r\n");
    EXPECT_TRUE(fm.Modified());
    // Told once for one change.
    h().CheckFileOnDisk();
    EXPECT_EQ(boxes.questions.size(), 1u);

    WriteBehind(dir / "a.html", "theirs again\r\n");
    boxes.answers = {TMsgAnswer::Yes};
    h().CheckFileOnDisk();
    EXPECT_EQ(boxes.questions.size(), 2u);
    EXPECT_EQ(VisibleText(), "theirs again\r\n");
    EXPECT_FALSE(fm.Modified());
    EXPECT_EQ(modifiedMark, "");
}

TEST_F(FileOnDisk, ADeletedFileKeepsItsTextAndClosingAsks) {
    ASSERT_TRUE(OpenNew("a.html", "text\r\n"));
    fs::remove(dir / "a.html");
    h().CheckFileOnDisk();
    EXPECT_EQ(boxes.warnings, std::vector<std::string>{FileDeletedWarning(dir / "a.html")});
    EXPECT_EQ(Text(), "text\r\n");
    EXPECT_TRUE(fm.Modified());
    EXPECT_EQ(modifiedMark, "*");
    h().CheckFileOnDisk();
    EXPECT_EQ(boxes.warnings.size(), 1u);

    boxes.answers = {TMsgAnswer::Cancel};
    h().CloseBtnClick();
    EXPECT_EQ(boxes.questions.size(), 1u);
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"a.html"});

    // Put back (git checkout): the document has changes now, so it asks.
    WriteBytes(dir / "a.html", "restored\r\n");
    boxes.answers = {TMsgAnswer::Yes};
    h().CheckFileOnDisk();
    EXPECT_EQ(boxes.questions.back(), FileChangedQuestion(dir / "a.html"));
    EXPECT_EQ(Text(), "restored\r\n");
    EXPECT_FALSE(fm.Modified());
}

TEST_F(FileOnDisk, OwnSavesAndOtherTabsAreNoChange) {
    ASSERT_TRUE(OpenNew("a.html", "a\r\n"));
    Type("1");
    h().SaveBtnClick();
    h().CheckFileOnDisk();
    EXPECT_TRUE(boxes.questions.empty());
    EXPECT_EQ(Text(), "a1\r\n");

    // A file changed while its tab was not current is found when the tab is entered.
    ASSERT_TRUE(OpenNew("b.html", "b\r\n"));
    entered = 0;
    WriteBehind(dir / "a.html", "a changed\r\n");
    h().CheckFileOnDisk();
    EXPECT_EQ(Text(), "b\r\n");
    tabs.SelectByUser(0);
    EXPECT_EQ(entered, 1);
    h().CheckFileOnDisk();
    EXPECT_EQ(Text(), "a changed\r\n");

    // Untitled pages have no file to look at.
    h().NewBtnClick();
    h().CheckFileOnDisk();
    EXPECT_TRUE(boxes.questions.empty());
    EXPECT_TRUE(boxes.warnings.empty());
}

}  // namespace
}  // namespace zt::test
