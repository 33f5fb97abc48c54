// The control as a view of a document: showing another document and coming back, changes made to
// the document shown by anyone but the control, and a document that goes while it is shown.
#include <gtest/gtest.h>

#include <memory>

#include "MemoFixture.h"
#include "TestHost.h"

using namespace zt;
using zt::test::EventCounter;
using zt::test::LinesOf;
using Lines = std::vector<std::string>;

TEST(DocumentView, AnotherDocumentShownAndTheFirstShownAgainAsItWas) {
    test::TestHost host;
    TztCustomMemo m;
    m.SetHost(&host);
    m.CharWidth = 8;
    m.LineHeight = 16;
    TztTextDocument first;
    std::vector<std::string> many(100, "text");
    first.Reset(many);
    m.SetDocument(&first);
    m.MoveCaret(2, 50);
    m.ResetSelection();
    m.MoveCaret(9, 60);  // beyond the line's end: padded for the caret
    m.ExtendSelection();
    const TViewState view = m.ViewState();
    ASSERT_GT(view.TopLine, 0);
    EXPECT_EQ(first.Line(60), "text     ");

    TztTextDocument second;
    m.SetDocument(&second);
    EXPECT_EQ(&m.Document(), &second);
    EXPECT_EQ(first.Line(60), "text");  // the blanks stood only for the caret
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
    EXPECT_TRUE(m.SelectionEmpty());
    EXPECT_EQ(m.TopLine, 0);

    EventCounter ev(m);
    m.SetDocument(&first, view);
    EXPECT_EQ(m.Caret(), (TCaretPos{9, 60}));
    EXPECT_EQ(m.SelRange(), (TTextRange{{2, 50}, {9, 60}}));
    EXPECT_EQ(m.TopLine, view.TopLine);
    EXPECT_EQ(first.Line(60), "text     ");
    EXPECT_EQ(m.TextWithoutPadding(), first.Text().replace(first.Text().find("text     "), 9, "text"));
    // The window hears of the caret, the selection and the history; the text did not change.
    EXPECT_EQ(ev.change, 0);
    EXPECT_GE(ev.move, 1);
    EXPECT_EQ(ev.selection, 1);
    EXPECT_EQ(ev.undo, 1);

    // A view kept for a text that has since got shorter stands inside it.
    m.SetDocument(&second, {{3, 40}, TSelection::At({3, 40}), 30, 0});
    EXPECT_EQ(m.Caret(), (TCaretPos{3, 0}));
    EXPECT_EQ(m.TopLine, 0);
    m.SetDocument(nullptr);
}

TEST(DocumentView, ChangesFromOutsideMoveTheCaretAndTheSelectionWithTheText) {
    TztCustomMemo m;
    test::Load(m, {"one", "two", "three", "four"});
    m.MoveCaret(1, 2);
    m.ResetSelection();
    m.MoveCaret(3, 3);
    m.ExtendSelection();
    EventCounter ev(m);
    m.Document().Replace({{0, 0}, {0, 0}}, TLinesText::FromCrLf("new\r\n"));  // a line above
    EXPECT_EQ(m.Caret(), (TCaretPos{3, 4}));
    EXPECT_EQ(m.SelRange(), (TTextRange{{1, 3}, {3, 4}}));
    EXPECT_EQ(ev.change, 1);
    m.Document().Replace({{0, 4}, {2, 4}}, TLinesText::OneLine("FOUR!"));  // before the caret on its line
    EXPECT_EQ(m.Caret(), (TCaretPos{6, 4}));
    m.Document().Replace({{0, 3}, {2, 3}}, TLinesText::OneLine("TH"));  // around the anchor: it goes to the start
    EXPECT_EQ(m.SelRange(), (TTextRange{{0, 3}, {6, 4}}));
    m.Document().Replace({{3, 2}, {7, 4}}, TLinesText::OneLine({}));  // the lines the selection is on
    EXPECT_EQ(m.SelRange(), (TTextRange{{3, 2}, {3, 2}}));
    EXPECT_EQ(m.Caret(), (TCaretPos{3, 2}));
    EXPECT_EQ(LinesOf(m), (Lines{"new", "one", "two"}));
}

TEST(DocumentView, ADocumentThatGoesWhileShownLeavesTheControlsOwnShown) {
    TztCustomMemo m;
    test::Load(m, {"own"});
    auto doc = std::make_unique<TztTextDocument>();
    doc->Reset(std::vector<std::string>{"a", "b"});
    m.SetDocument(doc.get());
    m.MoveCaret(5, 1);
    doc.reset();
    EXPECT_EQ(&m.Document(), &m.OwnDocument());
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
    EXPECT_EQ(LinesOf(m), (Lines{"own"}));
    m.InsertChar('x');
    EXPECT_EQ(LinesOf(m), (Lines{"xown"}));
}
