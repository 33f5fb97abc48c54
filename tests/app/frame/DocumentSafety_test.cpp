// What a save must never destroy: a binary file the editor shows only in part, and a file that
// another tab holds.
#include <gtest/gtest.h>

#include <filesystem>

#include "WindowDocuments.h"
#include "ztDocumentMessages.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

using BinaryFile = WindowDocuments;
using SaveAsOntoAnOpenFile = WindowDocuments;

// 3,000 bytes of a picture: a header, a NUL, and bytes of every value after it.
std::string PictureBytes() {
    std::string bytes = "GIF89a";
    // Appended as a char: a NUL inside the literal would be lost, as std::string reads a C string
    // only up to its first NUL.
    bytes += '\0';
    // 7 and 256 share no factor, so i * 7 % 256 takes all 256 values before it repeats: 0, 7, 14
    // and so on to 252, then 3. The 2,993 bytes after the header and its NUL hold more than eleven
    // such rounds.
    for (int i = 0; bytes.size() < 3000; ++i) bytes += static_cast<char>(i * 7 % 256);
    return bytes;
}

// The text shown ends before the first NUL, so of 3,000 bytes the editor holds only "GIF89a" and a
// line break. Opening must neither mark the document modified nor touch the file.
TEST_F(BinaryFile, OpensWithAWarningAndAMarkedTab) {
    const std::string bytes = PictureBytes();
    ASSERT_TRUE(OpenNew("logo.gif", bytes));
    h().UpdateCaption();
    EXPECT_EQ(Text(), "GIF89a\r\n");
    EXPECT_EQ(warnings, std::vector<std::string>{BinaryFileWarning(dir / "logo.gif")});
    EXPECT_EQ(tabs.hints, std::vector<std::string>{BinaryTabHint()});
    EXPECT_FALSE(fm.Modified());
    EXPECT_EQ(ReadBytes(dir / "logo.gif"), bytes);

    // A text file beside it gets no mark.
    ASSERT_TRUE(OpenNew("a.html", "a\r\n"));
    h().UpdateCaption();
    EXPECT_EQ(tabs.hints, (std::vector<std::string>{BinaryTabHint(), ""}));
    // The list still holds the picture's warning, so a count of one shows that the text file added
    // none.
    EXPECT_EQ(warnings.size(), 1u);
}

// A plain save here would replace 3,000 bytes with the one line shown, so each way of saving has
// to go through the dialog, and a cancelled dialog has to leave the file, the tab and the modified
// state alone.
TEST_F(BinaryFile, SaveActsAsSaveAsAndTheFileStaysAsItWas) {
    const std::string bytes = PictureBytes();
    ASSERT_TRUE(OpenNew("logo.gif", bytes));
    Type("x");

    // Ctrl+S, F2 and the close question's Yes all ask for a name; cancelled, nothing is written.
    dialogs.saveAnswers = {std::nullopt};
    h().SaveBtnClick();
    ASSERT_EQ(dialogs.saveRuns.size(), 1u);
    EXPECT_EQ(dialogs.saveRuns[0].FileName, dir / "logo.gif");
    EXPECT_TRUE(fm.Modified());
    EXPECT_EQ(ReadBytes(dir / "logo.gif"), bytes);

    boxes.answers = {TMsgAnswer::Yes};
    dialogs.saveAnswers = {std::nullopt};
    EXPECT_FALSE(fm.CloseFile());
    // The runs add up over the test: one from the Save above and one from this close.
    EXPECT_EQ(dialogs.saveRuns.size(), 2u) << "one dialog, not a second after the first was cancelled";
    EXPECT_EQ(ReadBytes(dir / "logo.gif"), bytes);
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"logo.gif"});

    // The flag goes with the document when its tab is left and entered again.
    h().NewBtnClick();
    tabs.SelectByUser(0);
    dialogs.saveAnswers = {std::nullopt};
    h().SaveBtnClick();
    EXPECT_EQ(dialogs.saveRuns.size(), 3u);
    EXPECT_EQ(ReadBytes(dir / "logo.gif"), bytes);
    EXPECT_TRUE(fm.Modified());
}

// Only the part shown goes to the new name, and the picture keeps its bytes. From then on the
// document belongs to logo.txt, which holds its whole text, so the tab's mark goes.
TEST_F(BinaryFile, SavedUnderAnotherNameItIsAnOrdinaryDocument) {
    const std::string bytes = PictureBytes();
    ASSERT_TRUE(OpenNew("logo.gif", bytes));
    h().UpdateCaption();
    Type("x");
    dialogs.saveAnswers = {dir / "logo.txt"};
    h().SaveBtnClick();
    EXPECT_EQ(ReadBytes(dir / "logo.txt"), "GIF89ax\r\n");
    EXPECT_EQ(ReadBytes(dir / "logo.gif"), bytes);
    EXPECT_EQ(fm.FileName(), dir / "logo.txt");
    EXPECT_EQ(tabs.hints, std::vector<std::string>{""});
    EXPECT_TRUE(boxes.questions.empty());

    // Its file holds all of its text now: the next Save writes it without a dialog.
    Type("y");
    h().SaveBtnClick();
    EXPECT_EQ(dialogs.saveRuns.size(), 1u);
    EXPECT_EQ(ReadBytes(dir / "logo.txt"), "GIF89axy\r\n");
}

// Choosing the file's own name is the one way to lose the hidden bytes, so it takes a Yes: the
// 3,000 bytes then become the nine of "GIF89ax" and its line break. After a No the edit is still
// unsaved and the same save can be tried again.
TEST_F(BinaryFile, ItsOwnNameChosenInTheDialogIsConfirmedFirst) {
    const std::string bytes = PictureBytes();
    ASSERT_TRUE(OpenNew("data.bin", bytes));
    Type("x");
    dialogs.saveAnswers = {dir / "data.bin"};
    boxes.answers = {TMsgAnswer::No};
    h().SaveBtnClick();
    EXPECT_EQ(boxes.questions, std::vector<std::string>{BinaryOverwriteQuestion(dir / "data.bin")});
    EXPECT_EQ(ReadBytes(dir / "data.bin"), bytes);
    EXPECT_TRUE(fm.Modified());

    dialogs.saveAnswers = {dir / "data.bin"};
    boxes.answers = {TMsgAnswer::Yes};
    h().SaveBtnClick();
    EXPECT_EQ(ReadBytes(dir / "data.bin"), "GIF89ax\r\n");
    EXPECT_FALSE(fm.Modified());
}

// Two tabs must not hold one file, or a save from either would overwrite the other's text. A No
// leaves both tabs and both files as they were.
TEST_F(SaveAsOntoAnOpenFile, AsksAndClosesTheOtherUnchangedTab) {
    ASSERT_TRUE(OpenNew("a.html", "old a\r\n"));
    ASSERT_TRUE(OpenNew("b.html", "b\r\n"));
    Type(" new");

    dialogs.saveAnswers = {dir / "a.html"};
    boxes.answers = {TMsgAnswer::No};
    h().SaveAsBtnClick();
    EXPECT_EQ(boxes.questions, std::vector<std::string>{OpenInAnotherTabQuestion(dir / "a.html")});
    EXPECT_EQ(ReadBytes(dir / "a.html"), "old a\r\n");
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"a.html", "b.html"}));
    EXPECT_EQ(fm.FileName(), dir / "b.html");
    EXPECT_TRUE(fm.Modified());

    dialogs.saveAnswers = {dir / "a.html"};
    boxes.answers = {TMsgAnswer::Yes};
    h().SaveAsBtnClick();
    EXPECT_EQ(ReadBytes(dir / "a.html"), "b new\r\n");
    // Save As writes only the chosen file; the one the document came from keeps its old text.
    EXPECT_EQ(ReadBytes(dir / "b.html"), "b\r\n");
    EXPECT_EQ(tabs.captions, std::vector<std::string>{"a.html"});
    // The closed tab stood before this one, so the saved document moves from index 1 to 0, and its
    // record must move along with it.
    EXPECT_EQ(Current(), 0);
    EXPECT_EQ(fm.RecordCount(), 1);
    EXPECT_EQ(fm.Record(0).Path, dir / "a.html");
    EXPECT_EQ(Text(), "b new\r\n");
    EXPECT_FALSE(fm.Modified());
}

// The other tab can't simply be closed here, as its edit exists nowhere on disk. It gives up its
// path instead and lives on as a page without a file, while style.css becomes a.html.
TEST_F(SaveAsOntoAnOpenFile, TheOtherTabsUnsavedTextStaysAsAnUntitledPage) {
    ASSERT_TRUE(OpenNew("a.html", "a\r\n"));
    Type(" edited");
    ASSERT_TRUE(OpenNew("b.html", "b\r\n"));
    ASSERT_TRUE(OpenNew("style.css", "p{}\r\n"));
    Type(" i{}");
    // The page that loses its file keeps that file's extension.
    dialogs.saveAnswers = {dir / "a.html"};
    boxes.answers = {TMsgAnswer::Yes};
    h().SaveAsBtnClick();
    EXPECT_EQ(ReadBytes(dir / "a.html"), "p{} i{}\r\n");
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"Страница1.html", "b.html", "a.html"}));
    // No tab was closed, so the saved document keeps its index, unlike in the test above.
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(fm.Record(0).Path, "");
    // The path must lead to the document just saved, at 2, and no longer to the page at 0 that
    // held it before.
    EXPECT_EQ(fm.IndexOfFile(dir / "a.html"), 2);

    // Nothing of it is lost, and closing it asks.
    tabs.SelectByUser(0);
    EXPECT_EQ(Text(), "a edited\r\n");
    EXPECT_TRUE(fm.Modified());
    EXPECT_EQ(fm.FileName(), "");
    boxes.answers = {TMsgAnswer::Cancel};
    EXPECT_FALSE(fm.CloseFile());
    EXPECT_EQ(boxes.questions.back(), "Текст Web-страницы ''Страница1.html'' не был записан на диск. Записать?");
}

// The chosen file is open, but in the very tab being saved, so there is no other document to ask
// about or close.
TEST_F(SaveAsOntoAnOpenFile, ItsOwnFileAsksNothing) {
    ASSERT_TRUE(OpenNew("a.html", "a\r\n"));
    ASSERT_TRUE(OpenNew("b.html", "b\r\n"));
    Type("x");
    dialogs.saveAnswers = {dir / "b.html"};
    h().SaveAsBtnClick();
    EXPECT_TRUE(boxes.questions.empty());
    EXPECT_EQ(ReadBytes(dir / "b.html"), "bx\r\n");
    EXPECT_EQ(tabs.captions, (std::vector<std::string>{"a.html", "b.html"}));
}

}  // namespace
}  // namespace zt::test
