// Keyboard and mouse input of the control: clicks, drags, Shift-click, the double-click word
// selection, typing with and without DelErase, read-only keys, handlers, focus, pointer and resize.
#include <gtest/gtest.h>

#include <stdexcept>

#include "DisplayFixture.h"

using namespace zt;
using zt::test::HostedMemo;
using zt::test::LinesOf;
using Lines = std::vector<std::string>;

namespace {

// The middle of the cell at view column col, view row row.
int X(int col) { return 4 + col * 8 + 3; }
// A point inside the given row: the text starts 2 pixels down and a row is 16 high, so row 1
// covers 18 to 33 and Y(1) is 23.
int Y(int row) { return 2 + row * 16 + 5; }

// GoogleTest builds a new fixture for each test, so no caret, selection or handler is carried from
// one test to the next.
struct Input : ::testing::Test {
    HostedMemo h{400, 300};
    TztCustomMemo& m() { return h.memo; }
    // The press carries the Left flag and the release does not, as the button is already up by
    // then. Shift, when given, is held through both.
    void Click(int col, int row, TShiftState shift = TShiftState::None) {
        m().MouseDown(TMouseButton::mbLeft, shift | TShiftState::Left, X(col), Y(row));
        m().MouseUp(TMouseButton::mbLeft, shift, X(col), Y(row));
    }
    // Press, release, double-click notification, second press, second release.
    void DoubleClick(int col, int row) {
        Click(col, row);
        m().DblClick();
        Click(col, row);
    }
    // The anchor comes first and the moving end second, in the order they were made and not in
    // text order: a selection made upwards has its later position first.
    [[nodiscard]] std::pair<TCaretPos, TCaretPos> Selection() {
        return {{m().AnchorCol(), m().AnchorLine()}, {m().SelEndCol(), m().SelEndLine()}};
    }
};

TEST_F(Input, AClickBeyondALinesEndPadsItUntilTheCaretLeaves) {
    h.Load({"abc", "defgh"});
    int moves = 0;
    m().OnMoveCursor = [&](TztCustomMemo&) { ++moves; };
    // 40 pixels right of the end of "abc" is five columns further.
    m().MouseDown(TMouseButton::mbLeft, TShiftState::Left, 4 + 3 * 8 + 40 + 1, Y(0));
    EXPECT_EQ(m().Caret(), (TCaretPos{8, 0}));
    EXPECT_EQ(m().Lines()[0], "abc     ");
    EXPECT_EQ(moves, 2);  // once when placed, once by ResetSelection
    EXPECT_TRUE(m().MouseSelecting);
    EXPECT_FALSE(h.host.caretShown);  // hidden until the release
    m().MouseUp(TMouseButton::mbLeft, TShiftState::None, 4 + 3 * 8 + 40 + 1, Y(0));
    EXPECT_TRUE(h.host.caretShown);
    EXPECT_FALSE(m().MouseSelecting);
    Click(1, 1);
    EXPECT_EQ(m().Lines()[0], "abc");
}

TEST_F(Input, AClickBelowTheLastLineLandsOnTheLastLine) {
    h.Load({"one", "two"});
    Click(2, 10);
    EXPECT_EQ(m().Caret(), (TCaretPos{2, 1}));
}

// A right click inside the selection keeps it for the context menu; outside, it first puts the
// caret where it was made, so that the menu acts there. A middle click moves nothing.
TEST_F(Input, RightClicksMoveTheCaretOutsideTheSelectionMiddleClicksNever) {
    using Sel = std::pair<TCaretPos, TCaretPos>;
    struct Case {
        const char* name;
        TMouseButton button;
        int col, row;
        Sel selection;
        TCaretPos caret;
    };
    const Case cases[] = {
        {"right inside", TMouseButton::mbRight, 2, 0, {{1, 0}, {4, 1}}, {4, 1}},
        {"middle inside", TMouseButton::mbMiddle, 2, 0, {{1, 0}, {4, 1}}, {4, 1}},
        {"middle outside", TMouseButton::mbMiddle, 5, 1, {{1, 0}, {4, 1}}, {4, 1}},
        {"right outside", TMouseButton::mbRight, 5, 1, {{5, 1}, {5, 1}}, {5, 1}},
        {"right at the selection's end", TMouseButton::mbRight, 4, 1, {{4, 1}, {4, 1}}, {4, 1}},
        {"right before its start", TMouseButton::mbRight, 0, 0, {{0, 0}, {0, 0}}, {0, 0}},
        {"right beyond a selected line's end", TMouseButton::mbRight, 9, 0, {{9, 0}, {9, 0}}, {9, 0}},
        {"right below the last line", TMouseButton::mbRight, 1, 5, {{1, 1}, {1, 1}}, {1, 1}},
    };
    for (const Case& c : cases) {
        // Loaded anew for each case, as a click outside moves the caret, drops the selection and
        // may pad a line. The selection then runs from the loaded caret {1, 0} to {4, 1}.
        h.Load({"abcdef", "ghijkl"}, 1, 0);
        m().SetCaretCol(4);
        m().SetCaretLine(1);
        m().ExtendSelection();
        m().MouseDown(c.button, TShiftState::Right, X(c.col), Y(c.row));
        m().MouseUp(c.button, TShiftState::None, X(c.col), Y(c.row));
        EXPECT_EQ(Selection(), c.selection) << c.name;
        EXPECT_EQ(m().Caret(), c.caret) << c.name;
        EXPECT_FALSE(m().MouseSelecting) << c.name;
    }
}

TEST_F(Input, ShiftClickExtendsAndAFurtherShiftClickMovesOnlyTheSecondEnd) {
    h.Load({"0123456789", "0123456789", "0123456789"});
    Click(3, 1);
    Click(7, 2, TShiftState::Shift);
    EXPECT_EQ(Selection(), (std::pair<TCaretPos, TCaretPos>{{3, 1}, {7, 2}}));
    Click(5, 0, TShiftState::Shift);
    EXPECT_EQ(Selection(), (std::pair<TCaretPos, TCaretPos>{{3, 1}, {5, 0}}));
    EXPECT_EQ(m().GetSelText(), "56789\r\n012");
}

TEST_F(Input, DraggingSelectsAcrossLinesAndAReleaseAnywhereEndsIt) {
    h.Load({"hello world", "second line"});
    m().MouseDown(TMouseButton::mbLeft, TShiftState::Left, X(2), Y(0));
    m().MouseMove(TShiftState::Left, X(5), Y(0));
    m().MouseMove(TShiftState::Left, X(3), Y(1));
    EXPECT_EQ(m().GetSelText(), "llo world\r\nsec");
    // Outside the text area a drag does nothing.
    m().MouseMove(TShiftState::Left, 1, Y(0));
    EXPECT_EQ(m().GetSelText(), "llo world\r\nsec");
    // The release lies outside the 400 by 300 window and must still end the drag, or the next move
    // would go on selecting.
    m().MouseUp(TMouseButton::mbLeft, TShiftState::None, -50, 400);
    EXPECT_EQ(m().LastMouseUpX, -50);
    // The move still reports the left button as held, yet selects nothing: the release has ended
    // the drag, and the flag alone does not start another.
    m().MouseMove(TShiftState::Left, X(8), Y(1));
    EXPECT_EQ(m().GetSelText(), "llo world\r\nsec");
    // A move without the button held selects nothing either.
    Click(0, 0);
    m().MouseMove(TShiftState::None, X(4), Y(0));
    EXPECT_TRUE(m().SelectionEmpty());
}

TEST_F(Input, DoubleClickSelectsTheWordAndTheSecondPressLeavesItSelected) {
    h.Load({"<a href=\"x.htm\">link</a> end"});
    int selections = 0;
    m().OnSelectionChange = [&](TztCustomMemo&) { ++selections; };
    DoubleClick(5, 0);  // inside href
    EXPECT_EQ(m().GetSelText(), "href");
    EXPECT_EQ(m().Caret(), (TCaretPos{5, 0}));  // the caret stays where the click was
    // One notification for the whole gesture: the first click leaves the selection empty, as it
    // was, and the second press is swallowed, so only the word selection counts.
    EXPECT_EQ(selections, 1);
    EXPECT_FALSE(m().IgnoreNextMouseDown);
    // The next click is not swallowed any more.
    Click(1, 0);
    EXPECT_EQ(m().Caret(), (TCaretPos{1, 0}));
    EXPECT_TRUE(m().SelectionEmpty());
}

struct WordCase {
    int col;
    std::string selected;
};

class WordTest : public ::testing::TestWithParam<WordCase> {};

// The second press is left out, so that IgnoreNextMouseDown can be read while it is still set. It
// is set exactly when the double click selected something; were it set after a blank, the next
// press would be lost.
TEST_P(WordTest, WhatADoubleClickSelects) {
    HostedMemo h;
    zt::test::Load(h.memo, {"<a href=\"x_1.htm\">it's</a>  caf\xE9~ !"});
    h.memo.MouseDown(TMouseButton::mbLeft, TShiftState::Left, X(GetParam().col), Y(0));
    h.memo.MouseUp(TMouseButton::mbLeft, TShiftState::None, X(GetParam().col), Y(0));
    h.memo.DblClick();
    EXPECT_EQ(h.memo.GetSelText(), GetParam().selected);
    EXPECT_EQ(h.memo.IgnoreNextMouseDown, !GetParam().selected.empty());
}

// Columns count from 0 in the loaded line. Column 9 is the x of "x_1": the underscore belongs to
// the word, while the dot ends it. The apostrophe splits "it's" into "it" and "s", and the byte E9
// and the tilde stay in their word. Marks such as = and ! are selected alone. The text ends at
// column 35, so 37 and 40 find no word.
INSTANTIATE_TEST_SUITE_P(Words, WordTest,
                         ::testing::Values(WordCase{4, "href"}, WordCase{7, "="}, WordCase{6, "href"},
                                           WordCase{9, "x_1"}, WordCase{8, "\""}, WordCase{19, "it"}, WordCase{21, "s"},
                                           WordCase{27, ""},  // a blank
                                           WordCase{30, "caf\xE9~"}, WordCase{34, "!"}, WordCase{37, ""},
                                           WordCase{40, ""}));  // past the end after a break

TEST_F(Input, ADoubleClickOnABlankSelectsNothingAndTheSecondPressActs) {
    h.Load({"ab  cd"});
    Click(2, 0);
    m().DblClick();
    EXPECT_FALSE(m().IgnoreNextMouseDown);
    // Nothing was selected, so this press is not swallowed: it places the caret and starts a drag
    // like a first press.
    m().MouseDown(TMouseButton::mbLeft, TShiftState::Left, X(5), Y(0));
    EXPECT_EQ(m().Caret(), (TCaretPos{5, 0}));
    EXPECT_TRUE(m().MouseSelecting);
}

TEST_F(Input, TheSwallowedPressIsAnyButtonsAndADoubleClickOutsideDoesNothing) {
    h.Load({"word here"});
    Click(1, 0);
    m().DblClick();
    ASSERT_EQ(m().GetSelText(), "word");
    // Without the swallowing, a right press at column 6 would lie outside the selection and move
    // the caret there. The flag is spent by this one press, whichever button it was.
    m().MouseDown(TMouseButton::mbRight, TShiftState::Right, X(6), Y(0));
    EXPECT_FALSE(m().IgnoreNextMouseDown);
    EXPECT_EQ(m().GetSelText(), "word");

    // The release of the first click was on the scroll bar: nothing is selected.
    Click(6, 0);
    // DblClick is given no position and goes by the last release, so a release on the scroll bar
    // keeps it from selecting "here".
    m().MouseUp(TMouseButton::mbLeft, TShiftState::None, 390, 100);
    m().DblClick();
    EXPECT_TRUE(m().SelectionEmpty());
    EXPECT_EQ(m().Caret(), (TCaretPos{6, 0}));
}

TEST_F(Input, TypingReplacesTheSelectionOnlyWithDelErase) {
    for (bool delErase : {true, false}) {
        // A control of its own for each setting, hiding the fixture's h. Columns 1 to 4 are
        // selected with the caret at 4: with DelErase the X takes the place of "bcd", without it
        // the X goes in at column 4 and the selection is merely dropped.
        HostedMemo h;
        h.memo.DelErase = delErase;
        zt::test::Load(h.memo, {"abcdef"}, 1, 0);
        h.memo.SetCaretCol(4);
        h.memo.ExtendSelection();
        h.memo.KeyPress('X');
        // The deletion pads the line to the old caret column until the caret leaves it.
        EXPECT_EQ(TrimRight(h.memo.Lines()[0]), delErase ? "aXef" : "abcdXef");
        EXPECT_TRUE(h.memo.SelectionEmpty());
        EXPECT_TRUE(h.host.caretShown);
    }
}

TEST_F(Input, ControlCharactersRunTheirCommandsAndTabInsertsBlanks) {
    h.Load({"ab"}, 2, 0);
    m().KeyPress('\t');
    EXPECT_EQ(m().Lines()[0], "ab  ");
    // Enter at the end of "ab  " leaves "ab" behind: the blanks typed by Tab go when the caret
    // leaves the line. Backspace then joins the empty line back on.
    m().KeyPress('\r');
    EXPECT_EQ(LinesOf(m()), (Lines{"ab", ""}));
    m().KeyPress('\b');
    EXPECT_EQ(LinesOf(m()), (Lines{"ab"}));
    m().KeyPress(CharOf(TCtrlChar::Escape));  // does nothing
    m().KeyPress(1);
    EXPECT_EQ(LinesOf(m()), (Lines{"ab"}));
    EXPECT_EQ(m().Caret(), (TCaretPos{2, 0}));
}

TEST_F(Input, OnAReadOnlyControlNavigationWorksAndEditingDoesNot) {
    h.Load({"abc def", "ghi"}, 0, 0);
    m().ReadOnly = true;
    int pressed = 0;
    m().OnKeyPress = [&](TztCustomMemo&, char&) { ++pressed; };
    m().KeyDown(TKey::Right, TShiftState::None);
    m().KeyDown(TKey::End, TShiftState::None);
    EXPECT_EQ(m().Caret(), (TCaretPos{7, 0}));
    m().KeyDown(TKey::Home, TShiftState::None);
    m().KeyDown(TKey::Down, TShiftState::None);
    EXPECT_EQ(m().Caret(), (TCaretPos{0, 1}));
    m().KeyDown(TKey::PageUp, TShiftState::None);
    EXPECT_EQ(m().CaretLine(), 0);
    for (char ch : {'x', '\r', '\b', CharOf(TCtrlChar::CtrlV), CharOf(TCtrlChar::CtrlX), CharOf(TCtrlChar::CtrlY)})
        m().KeyPress(ch);
    m().KeyDown(TKey::Delete, TShiftState::None);
    // Filled just before Shift+Insert, so that an unwanted paste would show up in the text instead
    // of passing for an empty clipboard.
    h.host.clipboard = "pasted";
    m().KeyDown(TKey::Insert, TShiftState::Shift);
    EXPECT_EQ(LinesOf(m()), (Lines{"abc def", "ghi"}));
    // On a read-only control the character handler is not asked at all, so it gets no chance to
    // act on a key that cannot edit.
    EXPECT_EQ(pressed, 0);
    m().KeyDown(TKey::Right, TShiftState::Shift);
    m().KeyDown(TKey::Right, TShiftState::Shift);
    m().KeyDown(TKey::Insert, TShiftState::Ctrl);  // Ctrl+Insert still copies
    EXPECT_EQ(h.host.clipboard, "ab");
}

TEST_F(Input, KeyDownAnswersWhetherTheControlTookTheKey) {
    h.Load({"abc"}, 1, 0);
    // The command table's keys are the control's, where they cannot act too (Delete on a
    // read-only control); every other key goes on to the window.
    for (const bool readOnly : {false, true}) {
        m().ReadOnly = readOnly;
        for (const TKey key : {TKey::Left, TKey::Up, TKey::Right, TKey::Down, TKey::PageUp, TKey::PageDown, TKey::Home,
                               TKey::End, TKey::Insert, TKey::Delete})
            EXPECT_TRUE(m().KeyDown(key, TShiftState::None)) << static_cast<int>(key) << " " << readOnly;
        for (const TKey key : {TKey::None, TKey::A, TKey::F5, TKey::Enter, TKey::Escape, TKey::Numpad4})
            EXPECT_FALSE(m().KeyDown(key, TShiftState::Ctrl)) << static_cast<int>(key) << " " << readOnly;
    }
    // A key the handler suppresses is not taken; one it turns into a key of the table is.
    m().OnKeyDown = [](TztCustomMemo&, TKey& key, TShiftState) { key = key == TKey::Delete ? TKey::None : TKey::Left; };
    // The answer goes by the key as the handler leaves it: Delete turned into None is not taken,
    // while A turned into Left is. ReadOnly is still true here, from the last round of the loop.
    EXPECT_FALSE(m().KeyDown(TKey::Delete, TShiftState::None));
    EXPECT_TRUE(m().KeyDown(TKey::A, TShiftState::None));
}

TEST_F(Input, HandlersMayChangeOrSuppressKeysAndCharacters) {
    h.Load({"abc"}, 1, 0);
    m().OnKeyDown = [](TztCustomMemo&, TKey& key, TShiftState) {
        if (key == TKey::Delete) key = TKey::None;
        if (key == TKey::A) key = TKey::Right;  // the handler may also turn a key into another
    };
    m().KeyDown(TKey::Delete, TShiftState::None);
    EXPECT_EQ(m().Lines()[0], "abc");
    m().KeyDown(TKey::A, TShiftState::None);
    EXPECT_EQ(m().CaretCol(), 2);
    // A character set to 0 is suppressed. Others lose 32, which turns a lowercase ASCII letter
    // into its capital: z, 122, becomes Z, 90, and goes in at column 2.
    m().OnKeyPress = [](TztCustomMemo&, char& ch) { ch = ch == 'q' ? 0 : static_cast<char>(ch - 32); };
    m().KeyPress('q');
    EXPECT_EQ(m().Lines()[0], "abc");
    m().KeyPress('z');
    EXPECT_EQ(m().Lines()[0], "abZc");
}

TEST_F(Input, TheBarsTakeTheirPressesBeforeTheTextArea) {
    h.Load(zt::test::NumberedLines(100), 0, 0);
    const TztIntScrollBar& v = m().VertScrollBar();
    const TRect down = v.SecondButtonRect();
    m().MouseDown(TMouseButton::mbLeft, TShiftState::Left, down.Left + 5, down.Top + 5);
    EXPECT_EQ(m().TopLine, 0);
    m().MouseUp(TMouseButton::mbLeft, TShiftState::None, down.Left + 5, down.Top + 5);
    EXPECT_EQ(m().TopLine, 1);
    EXPECT_EQ(m().CaretLine(), 1);  // pulled into the view
    EXPECT_FALSE(m().MouseSelecting);
    // Dragging the thumb moves the view; the text is not selected meanwhile.
    const TRect thumb = v.ThumbRect();
    m().MouseDown(TMouseButton::mbLeft, TShiftState::Left, thumb.Left + 3, thumb.Top + 2);
    m().MouseMove(TShiftState::Left, thumb.Left + 3, thumb.Top + 2 + 50);
    EXPECT_GT(m().TopLine, 5);
    m().MouseUp(TMouseButton::mbLeft, TShiftState::None, 0, 0);
    EXPECT_TRUE(m().SelectionEmpty());
}

TEST_F(Input, GutterClicksReportTheLineBesideThePointer) {
    h.Load(zt::test::NumberedLines(5));
    m().SetGutterWidth(30);
    std::vector<int> clicked;
    m().OnGutterClick = [&](TztCustomMemo&, int line) { clicked.push_back(line); };
    // Presses alone are enough, as the click is reported without waiting for a release. Of the
    // five presses two count: the one beside row 3, and the one at (2, 2), which lies beside row
    // 0.
    m().MouseDown(TMouseButton::mbLeft, TShiftState::Left, 10, Y(3));
    m().MouseDown(TMouseButton::mbLeft, TShiftState::Left, 2, 2);      // the strip's corner counts
    m().MouseDown(TMouseButton::mbLeft, TShiftState::Left, 10, Y(8));  // beside the blank rows
    m().MouseDown(TMouseButton::mbLeft, TShiftState::Left, 33, Y(1));  // the margin is not the strip
    m().MouseDown(TMouseButton::mbRight, TShiftState::Right, 10, Y(1));
    EXPECT_EQ(clicked, (std::vector<int>{3, 0}));
    EXPECT_EQ(m().Caret(), (TCaretPos{0, 0}));  // the text area was never clicked
}

TEST_F(Input, FocusCreatesAndShowsTheCaretAndItsLossDestroysIt) {
    zt::test::Load(m(), {"abc"}, 2, 0);
    ASSERT_EQ(m().LineHeight, 16);
    m().FocusGained();
    EXPECT_TRUE(h.host.caretExists);
    EXPECT_EQ(h.host.caretWidth, 2);
    // The caret is 2 pixels shorter than the 16 pixel row and starts 1 pixel below its top: the
    // row begins at y 2, so the caret stands at 3. Its x is the margin of 4 plus two columns of 8.
    EXPECT_EQ(h.host.caretHeight, 14);
    EXPECT_TRUE(m().CaretVisible());
    EXPECT_EQ(h.host.caretPos, (TPoint{4 + 16, 3}));
    m().FocusLost();
    EXPECT_FALSE(h.host.caretExists);
    EXPECT_FALSE(m().CaretVisible());

    // Gaining the focus measures a font that never was.
    HostedMemo fresh;
    ASSERT_EQ(fresh.memo.LineHeight, 0);
    fresh.memo.FocusGained();
    EXPECT_EQ(fresh.memo.LineHeight, 16);
    EXPECT_EQ(fresh.host.caretHeight, 14);
}

TEST_F(Input, ThePointerIsAnIBeamOverTheTextAreaEdgesIncluded) {
    h.Load({"abc"});
    m().SetGutterWidth(30);
    const TRect tr = m().TextRect();
    struct Case {
        int x, y;
        TCursorKind kind;
    };
    // Right and Bottom themselves still count as inside, unlike in the usual half-open rectangle;
    // the arrow begins one pixel further on.
    const Case cases[] = {{tr.Left, tr.Top, TCursorKind::crIBeam},
                          {tr.Right, tr.Bottom, TCursorKind::crIBeam},
                          {tr.Right - 1, tr.Bottom - 1, TCursorKind::crIBeam},
                          {tr.Left - 1, 50, TCursorKind::crArrow},
                          {10, 50, TCursorKind::crArrow},
                          {tr.Right + 1, 50, TCursorKind::crArrow},
                          {50, tr.Bottom + 1, TCursorKind::crArrow},
                          {0, 0, TCursorKind::crArrow}};
    for (const Case& c : cases) EXPECT_EQ(m().CursorAt(c.x, c.y), c.kind) << c.x << "," << c.y;
}

TEST_F(Input, ResizeLaysOutThenReportsAndSwallowsErrors) {
    h.Load(zt::test::NumberedLines(100), 0, 50);
    int resized = 0;
    m().OnResize = [&](TztCustomMemo&) {
        ++resized;
        throw std::runtime_error("handler failed");
    };
    // Changing the host's height does not reach the control by itself; the new size takes effect
    // in the call to Resize.
    h.host.height = 600;
    EXPECT_NO_THROW(m().Resize());
    EXPECT_EQ(resized, 1);
    // The bar has its new height of 581 although the handler threw, because the layout is done
    // before the handler is called. The count of 1 above shows that the handler did run and that
    // its exception was caught inside Resize.
    EXPECT_EQ(m().VertScrollBar().Height, 600 - 20 + 1);
    EXPECT_GT(h.host.invalidatedAll, 0);
}

}  // namespace
