// The current tab's document in the editor: a file read becomes a document it shows, and a tab's
// document is shown where its view stood.
#include <gtest/gtest.h>

#include "ztEditorDocument.h"
#include "ztTextUtil.h"

namespace zt::test {
namespace {

TEST(EditorDocument, LoadMakesADocumentOfTheFileAndShowsIt) {
    TztCustomMemo editor;
    TztEditorDocument doc(editor);
    TDocumentText file;
    file.Text = "a\n\xCF\n\n";
    file.IsUtf8 = true;
    file.Format.LineBreak = TLineBreak::Lf;
    const DocumentState s = doc.Load(std::move(file));
    ASSERT_TRUE(s.Text);
    EXPECT_EQ(&editor.Document(), s.Text.get());
    EXPECT_EQ(editor.Lines().Text(), "a\r\n\xCF\r\n\r\n");
    EXPECT_TRUE(s.Text->IsUtf8);
    EXPECT_EQ(s.Format.LineBreak, TLineBreak::Lf);
    EXPECT_EQ(editor.Caret(), (TCaretPos{0, 0}));
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_TRUE(doc.IsUtf8());
    doc.Drop();
    EXPECT_EQ(&editor.Document(), &editor.OwnDocument());
}

TEST(EditorDocument, LeaveKeepsTheViewAndShowOfNothingIsANewPage) {
    TztCustomMemo editor;
    editor.SetUndoLimit(20);
    TztEditorDocument doc(editor);
    DocumentState page;
    doc.Show(page, true);
    ASSERT_TRUE(page.Text);
    EXPECT_TRUE(doc.IsUtf8());
    EXPECT_EQ(page.Text->History().Limit(), 20);
    editor.InsertText("abc");
    editor.MoveCaret(5, 0);  // padded for the caret
    doc.Leave(page);
    EXPECT_EQ(page.View.Caret, (TCaretPos{5, 0}));

    DocumentState other;
    doc.Show(other, false);
    EXPECT_EQ(editor.Lines().Text(), "\r\n");
    EXPECT_FALSE(editor.CanUndo());
    EXPECT_FALSE(doc.IsUtf8());
    EXPECT_EQ(page.Text->Text(), "abc\r\n");  // the blanks stood only for the caret

    doc.Show(page, false);
    EXPECT_EQ(editor.Lines().Text(), "abc  \r\n");
    EXPECT_EQ(editor.Caret(), (TCaretPos{5, 0}));
    EXPECT_TRUE(doc.IsUtf8());
    editor.Undo();
    EXPECT_EQ(TrimRight(editor.Lines()[0]), "");
}

}  // namespace
}  // namespace zt::test
