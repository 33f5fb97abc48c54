// A tab's document state: what leaving and entering a tab must bring back exactly.
#include <gtest/gtest.h>

#include "WindowDocuments.h"
#include "ztDocumentFile.h"
#include "ztDocumentText.h"
#include "ztEditorDocument.h"

namespace zt::test {
namespace {

using TabState = WindowDocuments;

TEST_F(TabState, LeavingAndEnteringBringsBackTextCaretFlagsAndHistory) {
    // LF breaks, and none after the last line.
    const std::string file = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\nsecond line\nthird";
    ASSERT_TRUE(OpenNew("u.html", file));
    Place(12, 0);  // after the word: a UTF-8 document's positions are its bytes
    editor.InsertText(" one");
    Place(0, 2);
    editor.InsertText("two ");
    editor.InsertText("\r\n");
    editor.Undo();
    editor.MoveCaret(25, 1);  // past the line's end: the caret rules pad it
    editor.SetSelection({0, 0}, {3, 1});
    editor.TopLine = 1;
    const std::string text = Text();
    const TCaretPos caret = editor.Caret();
    TztTextDocument* document = &editor.Document();
    ASSERT_TRUE(editor.CanUndo());
    ASSERT_TRUE(editor.CanRedo());
    ASSERT_EQ(modifiedMark, "*");

    h().NewBtnClick();
    EXPECT_EQ(Text(), "\r\n");
    EXPECT_FALSE(h().IsUtf8());
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(modifiedMark, "");
    Type("other");

    tabs.SelectByUser(0);
    EXPECT_EQ(&editor.Document(), document);  // the same document, not a copy of it
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(editor.Caret(), caret);
    EXPECT_EQ(editor.SelRange(), (TTextRange{{0, 0}, {3, 1}}));  // the selection and the view as they were
    EXPECT_EQ(editor.TopLine, 1);
    EXPECT_TRUE(h().IsUtf8());
    EXPECT_EQ(h().Format().LineBreak, TLineBreak::Lf);
    EXPECT_FALSE(h().Format().FinalBreak);
    EXPECT_TRUE(fm.Modified());
    EXPECT_EQ(modifiedMark, "*");
    EXPECT_EQ(fm.FileName(), dir / "u.html");
    EXPECT_EQ(h().PageFileName(), dir / "u.html");
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_TRUE(editor.CanRedo());

    // Saved in its own encoding and line breaks, without the blanks that stand only for the caret.
    h().SaveBtnClick();
    TDocumentText saved;
    ASSERT_TRUE(ReadDocumentFile(dir / "u.html", saved));
    EXPECT_EQ(JoinLines(SplitLines(saved.Text)), "Привет one\r\nsecond line\r\ntwo third\r\n");
    EXPECT_TRUE(saved.IsUtf8);
    EXPECT_EQ(saved.Format.LineBreak, TLineBreak::Lf);
    EXPECT_FALSE(saved.Format.FinalBreak);

    // The history is this document's: redo and undo walk its own edits.
    editor.Redo();
    EXPECT_EQ(VisibleText(), "Привет one\r\nsecond line\r\ntwo\r\nthird\r\n");
    editor.Undo();
    editor.Undo();
    editor.Undo();
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_EQ(VisibleText(), "Привет\r\nsecond line\r\nthird\r\n");

    tabs.SelectByUser(1);
    EXPECT_EQ(Text(), "other\r\n");
    EXPECT_FALSE(h().IsUtf8());
    editor.Undo();
    EXPECT_EQ(VisibleText(), "\r\n");
}

TEST_F(TabState, TrailingBlanksOfTheRestoredTextSurviveTheCaret) {
    // Line 1 keeps blanks the caret rules would trim if the caret left it: the caret of the other
    // document stands on line 1 when this one comes back.
    ASSERT_TRUE(OpenNew("a.html", "a\r\nb  \r\nc\r\n"));
    Place(1, 2);
    ASSERT_TRUE(OpenNew("b.html", "x\r\ny\r\n"));
    Place(0, 1);
    tabs.SelectByUser(0);
    EXPECT_EQ(Text(), "a\r\nb  \r\nc\r\n");
    EXPECT_EQ(editor.Caret(), (TCaretPos{1, 2}));
    tabs.SelectByUser(1);
    EXPECT_EQ(Text(), "x\r\ny\r\n");
    EXPECT_EQ(editor.Caret(), (TCaretPos{0, 1}));
}

TEST_F(TabState, NewPagesFollowTheNewFileEncoding) {
    newFileEncoding = "UTF8";
    Type("x");
    h().NewBtnClick();
    EXPECT_TRUE(h().IsUtf8());
    EXPECT_EQ(caption, "Редактор HTML-файлов (UTF-8)");
    Type("П");  // a UTF-8 document takes it as it is
    dialogs.saveAnswers = {dir / "n.html"};
    h().SaveBtnClick();
    EXPECT_EQ(ReadBytes(dir / "n.html"), "\xD0\x9F\r\n");
    // Only an exact "UTF8" counts, and the first page keeps its own flag.
    newFileEncoding = "utf8";
    tabs.SelectByUser(0);
    EXPECT_FALSE(h().IsUtf8());
}

TEST_F(TabState, ATabOwnsItsDocumentWhichTheEditorShowsWhileTheTabIsCurrent) {
    ASSERT_TRUE(OpenNew("a.html", "one\r\ntwo\r\n"));
    ASSERT_EQ(Current(), 0);
    const TztTextDocument* first = fm.Record(0).State.Text.get();
    EXPECT_EQ(&editor.Document(), first);
    EXPECT_EQ(Text(), "one\r\ntwo\r\n");
    Place(2, 1);
    Type("!");
    ASSERT_TRUE(OpenNew("b.html", "x\r\n"));
    EXPECT_EQ(&editor.Document(), fm.Record(1).State.Text.get());
    EXPECT_EQ(fm.Record(0).State.Text.get(), first);
    EXPECT_EQ(first->Text(), "one\r\ntwo!\r\n");

    // Entered again, the editor shows it; left again, its text and history are where they were.
    tabs.SelectByUser(0);
    EXPECT_EQ(&editor.Document(), first);
    EXPECT_EQ(Text(), "one\r\ntwo!\r\n");
    EXPECT_TRUE(fm.Modified());
    editor.Undo();
    EXPECT_EQ(VisibleText(), "one\r\ntwo\r\n");
    tabs.SelectByUser(1);
    EXPECT_EQ(first->Text(), "one\r\ntwo\r\n");
    EXPECT_TRUE(first->CanRedo());
    EXPECT_EQ(Text(), "x\r\n");
    tabs.SelectByUser(0);
    EXPECT_TRUE(editor.CanRedo());
}

TEST_F(TabState, ASwitchKeepsTheColouringOfTheLines) {
    ASSERT_TRUE(OpenNew("a.html", "<p>one</p>\r\n"));
    editor.OnGetLineAttrs = [](TztCustomMemo&, int, std::string& attrs) { attrs.assign(3, '\4'); };
    EXPECT_EQ(editor.UpdateLineAttrs(), 1);
    ASSERT_TRUE(OpenNew("b.html", "x\r\n"));
    EXPECT_EQ(editor.UpdateLineAttrs(), 1);
    tabs.SelectByUser(0);
    EXPECT_EQ(editor.UpdateLineAttrs(), 0);  // nothing to colour again
    EXPECT_EQ(editor.GetLineAttrs(0), std::string(3, '\4'));
}

TEST_F(TabState, AFailedOpenGivesTheCurrentDocumentBack) {
    ASSERT_TRUE(OpenNew("a.html", "one\r\n"));
    Type("two");
    const std::string text = Text();
    EXPECT_FALSE(fm.OpenFile(dir / "missing.html"));
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(&editor.Document(), fm.Record(0).State.Text.get());
    EXPECT_TRUE(editor.CanUndo());
    EXPECT_EQ(modifiedMark, "*");
}

}  // namespace
}  // namespace zt::test
