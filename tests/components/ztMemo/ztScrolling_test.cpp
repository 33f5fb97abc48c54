// Scrolling: ranges and bounds of the bars, the view moved by bars and wheel with the caret pulled
// back into it, the caret kept in view, and the pixel move that repaints only the uncovered strip.
#include <gtest/gtest.h>

#include "DisplayFixture.h"

using namespace zt;
using zt::test::HostedMemo;
using zt::test::NumberedLines;

namespace {

// 100 lines in a view of 20 whole rows (text area 378 by 325) and 47 whole columns.
struct HundredLines : ::testing::Test {
    // A 400 by 345 control leaves the text from x 4 to 382 and from y 2 to 327. At 16 pixels a
    // row, 325 pixels hold 20 whole rows with 5 pixels to spare, so a cut row shows below the last
    // whole one.
    HostedMemo h{400, 345};
    // The wheel's line count and remainder are static, shared by all memos, so a test that left
    // part of a notch behind would shift the next one's scrolling. Both are set here before wheel
    // messages are sent.
    void SetUp() override {
        h.Load(NumberedLines(100));
        TztCustomMemo::SetWheelLines(3);
        TztCustomMemo::ClearWheelRemainder();
    }
    void TearDown() override { TztCustomMemo::ClearWheelRemainder(); }
    TztCustomMemo& m() { return h.memo; }
    TztIntScrollBar& vbar() { return h.memo.VertScrollBar(); }
};

TEST_F(HundredLines, VerticalRangeIsTheLinesBelowAFullPage) {
    ASSERT_EQ(m().PageRows(), 20);
    // 100 lines less a page of 20: Range is the highest TopLine, while Max holds the line count
    // itself. ScrollBy stops at Range, so 1000 lands on 80.
    EXPECT_EQ(vbar().Range, 80);
    EXPECT_EQ(vbar().Max, 100);
    EXPECT_EQ(vbar().Position, 0);
    EXPECT_EQ(vbar().BoundsRect(), (TRect{382, 2, 398, 328}));
    m().ScrollBy(vbar(), 1000);
    EXPECT_EQ(m().TopLine, 80);  // lines 80 to 99 fill rows 0 to 19
    EXPECT_EQ(m().LastVisibleLine(), 99);
    m().ScrollBy(vbar(), -1000);
    EXPECT_EQ(m().TopLine, 0);
    m().ScrollPages(vbar(), 1);
    EXPECT_EQ(m().TopLine, 20);
    m().ScrollPages(vbar(), -1);
    EXPECT_EQ(m().TopLine, 0);
}

TEST_F(HundredLines, TheCaretIsPulledBackIntoAScrolledView) {
    m().MoveCaret(10, 0);  // "line 0" padded to ten columns
    m().ResetSelection();
    ASSERT_EQ(m().Lines()[0].size(), 10u);
    m().ScrollBy(vbar(), 30);
    // The caret keeps its column and takes the nearest visible line: scrolling down puts it on the
    // new top line, 30, and scrolling back to TopLine 5 puts it on the last whole row, 5 + 19 =
    // 24.
    EXPECT_EQ(m().Caret(), (TCaretPos{10, 30}));
    EXPECT_EQ(m().Lines()[0], "line 0");  // given back when the caret left it
    EXPECT_EQ(m().Lines()[30], "line 30   ");
    m().ScrollBy(vbar(), -25);
    EXPECT_EQ(m().TopLine, 5);
    EXPECT_EQ(m().Caret(), (TCaretPos{10, 24}));
}

TEST_F(HundredLines, ScrollingOneLineMovesPixelsAndRepaintsOnlyTheUncoveredRow) {
    const TRect tr = m().TextRect();
    m().ScrollBy(vbar(), 1);
    ASSERT_EQ(h.host.moves.size(), 1u);
    EXPECT_EQ(h.host.moves[0].r, tr);
    EXPECT_EQ(h.host.moves[0].dx, 0);
    EXPECT_EQ(h.host.moves[0].dy, -16);
    // Adds up the repainted area clipped to the text. Overlapping rectangles would count twice, so
    // a sum of exactly one row's area, together with the strip check below, shows that nothing
    // else in the text was repainted.
    long long inText = 0;
    for (const TRect& r : h.host.invalidated) {
        const TRect in{std::max(r.Left, tr.Left), std::max(r.Top, tr.Top), std::min(r.Right, tr.Right),
                       std::min(r.Bottom, tr.Bottom)};
        if (!in.IsEmpty()) inText += static_cast<long long>(in.Width()) * in.Height();
    }
    EXPECT_EQ(inText, static_cast<long long>(tr.Width()) * 16);
    EXPECT_TRUE(h.host.WasInvalidated({tr.Left, tr.Bottom - 16, tr.Right, tr.Bottom}));
    EXPECT_TRUE(h.host.WasInvalidated(vbar().BoundsRect()));
    EXPECT_EQ(h.host.invalidatedAll, 0);

    h.host.ClearRecords();
    m().ScrollBy(vbar(), -1);
    EXPECT_EQ(h.host.moves[0].dy, 16);
    EXPECT_TRUE(h.host.WasInvalidated({tr.Left, tr.Top, tr.Right, tr.Top + 16}));

    // A move of a whole view or more has nothing to keep.
    h.host.ClearRecords();
    // 40 rows of 16 pixels are 640, more than the 325 of the text area, so no pixels can be reused
    // and the whole area is repainted.
    m().ScrollBy(vbar(), 40);
    EXPECT_TRUE(h.host.moves.empty());
    EXPECT_TRUE(h.host.WasInvalidated(tr));
}

TEST_F(HundredLines, VerticalScrollingRepaintsTheGutterSoMarksFollowTheirLines) {
    m().SetGutterWidth(30);
    m().UpdateScrollBars();
    // Drops what the gutter change and the bar update recorded, so that the repaint found below
    // can only come from the scrolling.
    h.host.ClearRecords();
    m().ScrollBy(vbar(), 2);
    EXPECT_TRUE(h.host.WasInvalidated(m().Gutter().BoundsRect()));
    EXPECT_EQ(m().Gutter().BoundsRect(), (TRect{2, 2, 32, 327}));
}

TEST_F(HundredLines, WheelNotchesAccumulateInOneSharedRemainder) {
    m().ScrollBy(vbar(), 30);
    // 120 units make one notch and a notch moves three lines, so 240 takes TopLine from 30 to 24.
    // The first 60 only waits in the remainder; the second completes a notch and gives 21.
    m().MouseWheel(240);  // two notches towards the start
    EXPECT_EQ(m().TopLine, 24);
    m().MouseWheel(60);
    EXPECT_EQ(m().TopLine, 24);
    m().MouseWheel(60);
    EXPECT_EQ(m().TopLine, 21);
    m().MouseWheel(-120);  // towards the end
    EXPECT_EQ(m().TopLine, 24);
    m().MouseWheel(-119);
    EXPECT_EQ(TztCustomMemo::WheelRemainder(), -119);

    // Another editor carries on the same remainder.
    HostedMemo other(400, 345);
    other.Load(NumberedLines(100));
    // The -1 joins the -119 left by the first memo to make -120, a full notch: this memo scrolls
    // three lines and the remainder is used up.
    other.memo.MouseWheel(-1);
    EXPECT_EQ(other.memo.TopLine, 3);
    EXPECT_EQ(TztCustomMemo::WheelRemainder(), 0);
}

TEST(WheelLines, TheSystemValueIsTakenWhenItIsSensible) {
    // Values from 0 to 100 are taken, both ends included; outside that range the count falls back
    // to 3.
    const std::pair<int, int> cases[] = {{5, 5}, {0, 0}, {100, 100}, {-1, 3}, {101, 3}};
    for (auto [system, lines] : cases) {
        TztCustomMemo::SetWheelLines(system);
        EXPECT_EQ(TztCustomMemo::WheelLines(), lines) << system;
    }
    // The setting is static and outlives this test, so the value the other tests count on is put
    // back.
    TztCustomMemo::SetWheelLines(3);
}

TEST(VerticalRange, AShortTextHasNothingToScroll) {
    HostedMemo h(400, 345);
    h.Load(NumberedLines(5));
    EXPECT_EQ(h.memo.VertScrollBar().Range, 0);
    EXPECT_EQ(h.memo.VertScrollBar().ThumbRect(), TRect{});
    TztCustomMemo::ClearWheelRemainder();
    h.memo.MouseWheel(-360);
    EXPECT_EQ(h.memo.TopLine, 0);
}

TEST(VerticalRange, AHiddenBarKeepsRangeZeroAndTheWheelStill) {
    HostedMemo h(400, 345);
    h.memo.ScrollBars = TScrollStyle::ssHorizontal;
    h.Load(NumberedLines(100));
    TztCustomMemo::ClearWheelRemainder();
    // Three full notches towards the end, yet the view stays put: with the vertical bar hidden
    // Range is 0 despite the 100 lines, and the wheel has nowhere to go.
    h.memo.MouseWheel(-360);
    EXPECT_EQ(h.memo.TopLine, 0);
    EXPECT_EQ(h.memo.VertScrollBar().Range, 0);
}

TEST_F(HundredLines, BlankRowsBelowTheTextBringTheViewBack) {
    m().ScrollBy(vbar(), 80);
    m().MoveCaret(0, 99);
    m().ResetSelection();
    for (int i = 0; i < 10; ++i) m().DeleteLine(m().Lines().Count() - 1, true);
    m().UpdateScrollBars();
    EXPECT_EQ(m().Lines().Count(), 90);
    EXPECT_EQ(m().TopLine, 70);  // the last line sits on the last row again
    EXPECT_EQ(m().LastVisibleLine(), 89);
    EXPECT_EQ(vbar().Range, 70);
}

TEST(HorizontalRange, ALongLineScrollsTwoColumnsPastItsEnd) {
    HostedMemo h(400, 345);
    h.Load({std::string(100, 'x'), "short"});
    TztIntScrollBar& bar = h.memo.HorzScrollBar();
    ASSERT_EQ(h.memo.PageCols(), 47);
    EXPECT_EQ(bar.BoundsRect(), (TRect{2, 327, 382, 343}));
    EXPECT_EQ(bar.Max, 100);
    // 100 + 3 - 47 = 56: at that LeftCol the last whole column is 56 + 46 = 102, two past column
    // 100, where the caret stands at the line's end.
    EXPECT_EQ(bar.Range, 56);
    h.memo.ScrollBy(bar, 1000);
    EXPECT_EQ(h.memo.LeftCol, 56);
    EXPECT_EQ(h.memo.LastVisibleCol(), 102);
}

TEST(HorizontalRange, WhenEveryLineFitsTheViewComesHome) {
    HostedMemo h(400, 345);
    h.Load({"0123456789"});
    EXPECT_EQ(h.memo.HorzScrollBar().Range, 0);
    // Written straight to the field, so nothing is rearranged until UpdateScrollBars runs and
    // finds a view scrolled further than the range of 0 allows.
    h.memo.LeftCol = 5;
    h.memo.UpdateScrollBars();
    EXPECT_EQ(h.memo.LeftCol, 0);
    EXPECT_EQ(h.memo.HorzScrollBar().Range, 0);
    EXPECT_TRUE(h.host.WasInvalidated(h.memo.TextRect()));
    // A range that drops to 0 brings the view home as well.
    h.memo.HorzScrollBar().Range = 9;
    h.host.ClearRecords();
    h.memo.UpdateScrollBars();
    EXPECT_EQ(h.memo.HorzScrollBar().Range, 0);
    EXPECT_TRUE(h.host.WasInvalidated(h.memo.TextRect()));
}

// A window made narrower scrolls to the caret at a long line's end; made wide again, the start of
// every line shows once more. While the line does not fit, the view stays where it is.
TEST(HorizontalRange, AWindowNarrowedAndWidenedAgainShowsTheLinesFromTheirStart) {
    HostedMemo h(400, 345);
    h.Load({std::string(40, 'x'), "short"}, 40, 0);
    ASSERT_EQ(h.memo.LeftCol, 0);
    // The host only reports the new width; the memo takes it up when Resize is called.
    h.host.width = 200;
    h.memo.Resize();
    const int scrolled = h.memo.LeftCol;
    EXPECT_GT(scrolled, 0);
    h.host.width = 300;  // still too narrow for the whole line
    h.memo.Resize();
    EXPECT_EQ(h.memo.LeftCol, scrolled);
    h.host.width = 400;
    h.memo.Resize();
    EXPECT_EQ(h.memo.LeftCol, 0);
    EXPECT_EQ(h.memo.HorzScrollBar().Range, 0);
    EXPECT_EQ(h.memo.Caret(), (TCaretPos{40, 0}));
}

TEST(CaretIntoView, LeftEdgeLeavesTwoColumnsAndRightEdgeTwoSpare) {
    HostedMemo h(400, 345);
    h.Load({std::string(200, 'x')});
    struct Case {
        int leftCol, caretCol, expected;
    };
    // Left of the view, LeftCol becomes the caret column less 2, but not below 0: 5 gives 3, and 1
    // gives 0. Beyond the right edge the caret gets two columns after it: for 60, LeftCol is 60 +
    // 2 - 46 = 16. A caret on the first or last whole column, 10 or 46 here, moves nothing.
    const Case cases[] = {{10, 1, 0}, {10, 5, 3}, {10, 10, 10}, {0, 46, 0}, {0, 47, 3}, {0, 60, 16}};
    for (const Case& c : cases) {
        h.memo.LeftCol = c.leftCol;
        h.host.ClearRecords();
        h.memo.SetCaretCol(c.caretCol);
        EXPECT_EQ(h.memo.LeftCol, c.expected) << c.leftCol << " " << c.caretCol;
        EXPECT_EQ(h.host.invalidatedAll > 0, c.expected != c.leftCol);
    }
    EXPECT_EQ(h.memo.LastVisibleCol(), 62);
}

TEST(CaretIntoView, VerticalScrollingBringsTheCaretLineJustInside) {
    HostedMemo h(400, 345);
    h.Load(NumberedLines(100));
    h.memo.SetCaretLine(50);
    EXPECT_EQ(h.memo.TopLine, 31);
    EXPECT_EQ(h.memo.LastVisibleLine(), 50);
    h.memo.SetCaretLine(10);
    EXPECT_EQ(h.memo.TopLine, 10);
}

TEST(CaretIntoView, StrictModeWithoutABarHoldsTheCaretAtTheEdge) {
    HostedMemo h(400, 345);
    h.memo.ScrollBars = TScrollStyle::ssVertical;
    h.memo.ScrollMode = TScrollMode::smStrict;
    h.Load({std::string(30, 'x'), "y"});
    ASSERT_EQ(h.memo.LastVisibleCol(), 46);
    h.memo.SetCaretCol(60);
    // Without a horizontal bar strict mode does not scroll sideways, so the caret asked to go to
    // 60 stops at the last whole column, 46. The same holds for lines below, where the vertical
    // bar is the missing one.
    EXPECT_EQ(h.memo.CaretCol(), 46);
    EXPECT_EQ(h.memo.LeftCol, 0);

    HostedMemo v(400, 345);
    v.memo.ScrollBars = TScrollStyle::ssHorizontal;
    v.memo.ScrollMode = TScrollMode::smStrict;
    v.Load(NumberedLines(100));
    v.memo.SetCaretLine(50);
    EXPECT_EQ(v.memo.TopLine, 0);
    EXPECT_EQ(v.memo.CaretLine(), v.memo.LastVisibleLine());

    // With the bar shown, strict mode scrolls as auto mode does.
    HostedMemo b(400, 345);
    b.memo.ScrollMode = TScrollMode::smStrict;
    b.Load(NumberedLines(100));
    b.memo.SetCaretLine(50);
    EXPECT_EQ(b.memo.TopLine, 31);
}

TEST(CaretIntoView, AViewWithoutAWholeCellNeitherLoopsNorMovesTheCaretAway) {
    HostedMemo h(12, 12);
    h.memo.ScrollBars = TScrollStyle::ssNone;
    h.memo.ScrollMode = TScrollMode::smStrict;
    h.Load({"abc", "def", "ghi"}, 0, 1);
    h.memo.SetCaretCol(5);
    h.memo.SetCaretLine(2);
    // No whole cell fits in 12 by 12 pixels, so there is no edge to hold the caret at, and it must
    // stay where it was put even in strict mode.
    EXPECT_EQ(h.memo.Caret(), (TCaretPos{5, 2}));
    EXPECT_EQ(h.memo.Lines()[1], "def");
}

TEST(Layout, ChangingTheGutterOrTheBarsRearrangesAtOnce) {
    HostedMemo h(400, 345);
    h.Load(NumberedLines(100), 0, 99);
    h.memo.SetGutterWidth(30);
    EXPECT_EQ(h.memo.TextRect().Left, 34);
    EXPECT_EQ(h.memo.Gutter().BoundsRect(), (TRect{2, 2, 32, 327}));
    EXPECT_GT(h.host.invalidatedAll, 0);
    h.memo.SetScrollBars(TScrollStyle::ssNone);
    // Hiding the bars gives their 16 pixels back: the right edge goes from 382 to 398 and the
    // bottom from 327 to 343, and the gutter grows down with the text.
    EXPECT_EQ(h.memo.TextRect(), (TRect{34, 2, 398, 343}));
    EXPECT_EQ(h.memo.Gutter().BoundsRect(), (TRect{2, 2, 32, 343}));
    // The caret line is still in view in the taller area.
    EXPECT_LE(h.memo.TopLine, 99);
    EXPECT_GE(h.memo.LastVisibleLine(), 99);
    h.host.ClearRecords();
    h.memo.SetScrollBars(TScrollStyle::ssNone);  // the same value changes nothing
    EXPECT_EQ(h.host.invalidatedAll, 0);
}

}  // namespace
