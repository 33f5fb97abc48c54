// The caret rules (virtual space is real, a line left behind is trimmed), the selection and the
// text queries of the control.
#include <gtest/gtest.h>

#include "MemoFixture.h"

using namespace zt;
using zt::test::EventCounter;
using zt::test::LinesOf;
using zt::test::Load;

TEST(CaretRules, PaddingBeyondTheEndFiresNoChange) {
    TztCustomMemo m;
    Load(m, {"abc", "de"});
    EventCounter ev(m);
    m.SetCaretCol(6);
    EXPECT_EQ(m.Lines()[0], "abc   ");
    EXPECT_EQ(m.CaretCol(), 6);
    EXPECT_EQ(ev.change, 0);
    EXPECT_EQ(ev.status, 1);
    EXPECT_FALSE(m.CanUndo());
}

TEST(CaretRules, LeavingALineTrimsItAndTheNewLineIsPadded) {
    TztCustomMemo m;
    Load(m, {"abc", "de", "  x\t "});
    m.SetCaretCol(6);
    m.SetCaretLine(1);
    EXPECT_EQ(LinesOf(m), (std::vector<std::string>{"abc", "de    ", "  x\t "}));
    m.SetCaretLine(2);  // x followed by a tab and a blank loses both; leading blanks stay
    m.SetCaretLine(0);
    EXPECT_EQ(LinesOf(m), (std::vector<std::string>{"abc   ", "de", "  x"}));
}

TEST(CaretRules, NegativeColumnsAndClampedLines) {
    struct Case {
        int line, col;
        TCaretPos expected;
    };
    const Case cases[] = {
        {0, -1, {0, 0}},  // on line 0: column 0
        {3, -1, {4, 2}},  // elsewhere: the end of the line above
        {-5, 0, {0, 0}},  // below 0: line 0
        {40, 0, {0, 4}},  // past the end: the last line
    };
    for (const Case& c : cases) {
        TztCustomMemo m;
        Load(m, {"zero", "one", "two2", "three", "four"});
        m.SetCaretLine(c.line);
        m.SetCaretCol(c.col);
        EXPECT_EQ(m.Caret(), c.expected) << c.line << "," << c.col;
    }
}

TEST(Selection, TextOfABackwardSelectionAcrossLines) {
    TztCustomMemo m;
    Load(m, {"abcdef", "gh", "ijklmnop"});
    m.MoveCaret(5, 2);
    m.ResetSelection();
    m.MoveCaret(1, 0);
    m.ExtendSelection();  // anchor after the moving end
    EXPECT_EQ(m.GetSelText(), "bcdef\r\ngh\r\nijklm");
    EXPECT_EQ(m.SelLength(), 16);
}

TEST(Selection, VirtualSpaceContributesNothing) {
    TztCustomMemo m;
    Load(m, {"ab", "cd"});
    m.MoveCaret(1, 0);
    m.ResetSelection();
    m.MoveCaret(9, 1);  // line 0 is trimmed again, line 1 padded
    m.ExtendSelection();
    EXPECT_EQ(m.GetSelText(), "b\r\ncd       ");
    m.SetSelection({4, 0}, {6, 0});
    EXPECT_EQ(m.GetSelText(), "");
}

TEST(Selection, ResetFiresSelectionChangeOnlyWhenSomethingWasSelected) {
    TztCustomMemo m;
    Load(m, {"abc"});
    EventCounter ev(m);
    m.ResetSelection();
    EXPECT_EQ(ev.move, 1);
    EXPECT_EQ(ev.selection, 0);
    m.SetCaretCol(2);
    m.ExtendSelection();
    EXPECT_EQ(ev.selection, 1);
    m.ResetSelection();
    EXPECT_EQ(ev.selection, 2);
    EXPECT_EQ(ev.move, 3);
    EXPECT_EQ(m.SelCaretCol(), 2);
}

TEST(TextQueries, LineIndentCountsBlanksUpToTheCaret) {
    struct Case {
        int col;
        bool autoIndent;
        std::string indent;
    };
    const Case cases[] = {{2, true, "  "}, {9, true, "    "}, {0, true, ""}, {9, false, ""}};
    for (const Case& c : cases) {
        TztCustomMemo m;
        Load(m, {"    if"});
        m.AutoIndent = c.autoIndent;
        m.SetCaretCol(c.col);
        EXPECT_EQ(m.GetLineIndent(), c.indent) << c.col;
    }
    TztCustomMemo tab;
    Load(tab, {"  \t  x"});
    tab.SetCaretCol(6);
    EXPECT_EQ(tab.GetLineIndent(), "  ");  // a tab ends the indentation
}

TEST(TextQueries, NormalizeRangeAndPointInRect) {
    int c1 = 5, l1 = 2, c2 = 1, l2 = 0;
    TztCustomMemo::NormalizeRange(c1, l1, c2, l2);
    EXPECT_EQ((std::vector<int>{c1, l1, c2, l2}), (std::vector<int>{1, 0, 5, 2}));
    c1 = 3, l1 = 1, c2 = 2, l2 = 1;
    TztCustomMemo::NormalizeRange(c1, l1, c2, l2);
    EXPECT_EQ(c1, 2);
    const TRect r{10, 10, 20, 20};
    EXPECT_TRUE(TztCustomMemo::PointInRect({10, 20}, r));  // edges included
    EXPECT_TRUE(TztCustomMemo::PointInRect({20, 10}, r));
    EXPECT_FALSE(TztCustomMemo::PointInRect({21, 15}, r));
    EXPECT_FALSE(TztCustomMemo::PointInRect({15, 9}, r));
}

TEST(TextQueries, TheSelectionReadsAsAnOrderedRangeWhicheverWayItWasMade) {
    TztCustomMemo m;
    Load(m, {"abcdef", "gh", "ijklmnop"}, 5, 2);
    m.ResetSelection();
    m.MoveCaret(1, 0);  // the caret alone moves; the selection follows with ExtendSelection
    m.ExtendSelection();
    EXPECT_EQ(m.Selection().Anchor, (TCaretPos{5, 2}));
    EXPECT_EQ(m.Selection().End, (TCaretPos{1, 0}));
    EXPECT_EQ(m.Selection().Caret, (TCaretPos{1, 0}));
    EXPECT_EQ(m.SelRange(), (TTextRange{{1, 0}, {5, 2}}));
    EXPECT_EQ(m.GetSelText(), "bcdef\r\ngh\r\nijklm");
    EXPECT_EQ(m.SelLength(), 16);
    EXPECT_TRUE(TCaretPos({9, 0}) < TCaretPos({0, 1}));  // line first, then column
    EXPECT_EQ(Ordered({3, 1}, {2, 1}), (TTextRange{{2, 1}, {3, 1}}));
}

TEST(TextQueries, ClearAllAndAssigningLines) {
    TztCustomMemo m;
    Load(m, {"a", "b"}, 1, 1);
    m.InsertChar('x');
    EventCounter ev(m);
    m.ClearAll();
    EXPECT_EQ(LinesOf(m), (std::vector<std::string>{""}));
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
    EXPECT_FALSE(m.CanUndo());

    Load(m, {"one", "two", "three"}, 2, 2);
    ev.Reset();
    m.SetLines(std::vector<std::string>{"x"});
    EXPECT_EQ(ev.change, 1);
    EXPECT_EQ(ev.selection, 1);
    EXPECT_EQ(m.CaretLine(), 0);  // kept on a line that exists
    m.SetLines(std::vector<std::string>{});
    EXPECT_EQ(m.Lines().Count(), 1);                          // the control keeps one line to stand on
    m.SetLines(static_cast<const TztMemoStrings*>(nullptr));  // ignored
    EXPECT_EQ(m.Lines().Count(), 1);
}
