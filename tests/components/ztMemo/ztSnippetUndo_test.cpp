// A snippet that replaces the selection is one step of the history.
#include <gtest/gtest.h>

#include "MemoFixture.h"
#include "ztUndoList.h"

using namespace zt;
using zt::test::Load;
using zt::test::VisibleLinesOf;
using Lines = std::vector<std::string>;

namespace {

// Puts the anchor down by moving the caret there and resetting the selection, then moves the caret
// alone and stretches the selection to it. The anchor may lie after the caret: {5, 1} to {0, 0}
// selects two lines upwards.
void Select(TztCustomMemo& m, TCaretPos anchor, TCaretPos caret) {
    m.MoveCaret(anchor.Col, anchor.Line);
    m.ResetSelection();
    m.SetCaretLine(caret.Line);
    m.SetCaretCol(caret.Col);
    m.ExtendSelection();
}

}  // namespace

TEST(SnippetUndo, OneUndoTakesTheSnippetAndGivesTheSelectionBack) {
    struct Case {
        const char* name;
        Lines before;
        TCaretPos anchor, caret;
        std::string snippet;
        Lines after;
        TCaretPos caretAfter;
    };
    // The \a in a snippet marks where the caret goes and does not enter the text. In the first
    // case the selection starts at column 4 and the snippet is 12 characters long without its
    // mark, so the caret ends at 16. A lone \r breaks the line just as \r\n does.
    const Case cases[] = {
        {"inline, on one line", {"say Hello now"}, {4, 0}, {9, 0}, "<b>Hello</b>\a", {"say <b>Hello</b> now"}, {16, 0}},
        {"block around lines, selected upwards",
         {"  one", "  two", "three"},
         {5, 1},
         {0, 0},
         "<p>\r  one\r\n  two\r</p>\a",
         {"<p>", "  one", "  two", "</p>", "three"},
         {4, 3}},
        {"caret mark inside",
         {"x Hello y"},
         {2, 0},
         {7, 0},
         "<a href=\"\a\">Hello</a>",
         {"x <a href=\"\">Hello</a> y"},
         {11, 0}},
        {"selection deleted, nothing of it kept",
         {"  abc", "def"},
         {2, 0},
         {1, 1},
         "color: \a;",
         {"  color: ;ef"},
         {9, 0}},
    };
    for (const Case& c : cases) {
        TztCustomMemo m;
        Load(m, c.before);
        Select(m, c.anchor, c.caret);
        const std::string selected = m.GetSelText();
        m.InsertSnippet(c.snippet);
        ASSERT_EQ(VisibleLinesOf(m), c.after) << c.name;
        EXPECT_EQ(m.Caret(), c.caretAfter) << c.name;
        // Removing the selection and inserting the snippet share one entry, otherwise the single
        // Undo below would give back only half.
        EXPECT_EQ(m.UndoList().Count(), 1) << c.name;

        m.Undo();
        EXPECT_EQ(VisibleLinesOf(m), c.before) << c.name;
        // This is the moving end of the selection, not its anchor: {0, 0} in the case selected
        // upwards.
        EXPECT_EQ(m.Caret(), c.caret) << c.name << ": the caret goes back where it stood";
        EXPECT_FALSE(m.CanUndo()) << c.name;

        m.Redo();
        EXPECT_EQ(VisibleLinesOf(m), c.after) << c.name;
        EXPECT_EQ(m.Caret(), c.caretAfter) << c.name << ": the caret comes back to the snippet's mark";
        // An entry that was redone must be undoable again. With the old text back, the same two
        // positions have to select the same text as before.
        m.Undo();
        EXPECT_EQ(VisibleLinesOf(m), c.before) << c.name;
        // The text given back is the selected text, whole.
        Select(m, c.anchor, c.caret);
        EXPECT_EQ(m.GetSelText(), selected) << c.name;
    }
}

TEST(SnippetUndo, WithoutASelectionTheSnippetIsOneEntryAndTypingAfterItIsAnother) {
    TztCustomMemo m;
    Load(m, {"ab"}, 1, 0);
    m.InsertSnippet("<i>\a</i>");
    m.InsertChar('x');
    // The 'x' lands at the mark between the tags but does not merge into the snippet's entry, so
    // the first Undo leaves the snippet in place.
    EXPECT_EQ(m.UndoList().Count(), 2);
    m.Undo();
    EXPECT_EQ(VisibleLinesOf(m), (Lines{"a<i></i>b"}));
    m.Undo();
    EXPECT_EQ(VisibleLinesOf(m), (Lines{"ab"}));
    EXPECT_EQ(m.Caret(), (TCaretPos{1, 0}));
}

TEST(SnippetUndo, ASnippetAfterTypingLeavesTheTypingItsOwnStep) {
    TztCustomMemo m;
    Load(m, {""});
    m.InsertChar('a');
    m.InsertChar('b');
    Select(m, {0, 0}, {2, 0});
    m.InsertSnippet("<u>ab</u>");
    // The two typed characters merged into one entry and the snippet added the second.
    EXPECT_EQ(m.UndoList().Count(), 2);
    m.Undo();
    EXPECT_EQ(VisibleLinesOf(m), (Lines{"ab"}));
    m.Undo();
    EXPECT_EQ(VisibleLinesOf(m), (Lines{""}));
}

TEST(SnippetUndo, InAnotherDocumentItIsRecordedInThatDocumentsHistory) {
    TztCustomMemo m;
    Load(m, {"own"});
    TztTextDocument other;
    other.Reset(std::vector<std::string>{"abc"});
    m.SetDocument(&other);
    Select(m, {0, 0}, {3, 0});
    m.InsertSnippet("<b>abc</b>");
    EXPECT_EQ(VisibleLinesOf(m), (Lines{"<b>abc</b>"}));
    EXPECT_EQ(other.History().Count(), 1);
    // Locals are destroyed in reverse order, so other goes before m; m has to be back on its own
    // document by then.
    m.SetDocument(nullptr);
    EXPECT_EQ(m.UndoList().Count(), 0);
    EXPECT_EQ(VisibleLinesOf(m), (Lines{"own"}));
}
