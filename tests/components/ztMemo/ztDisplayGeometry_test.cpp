// The display's pixel geometry, hit testing, font measurement, colours and the caret's place.
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "ztErrors.h"

using namespace zt;
using zt::test::HostedMemo;

namespace {

// Pins down how the control turns lines and columns into pixels and back, using a hosted control
// whose window records what it is asked. Expected values are literal pixels, built on a text area
// starting at (4, 2) and cells of 8 by 16 in the default font. Some tests call PointToCell first
// because the cell size is measured on demand, and rows can't be placed before that. The later
// tests cover fonts, colours, invalidated areas and the caret, and end with a control that has no
// window.
struct TextRectCase {
    int gutter;
    TScrollStyle bars;
    TRect expected;
};

class TextRectTest : public ::testing::TestWithParam<TextRectCase> {};

TEST_P(TextRectTest, FollowsGutterAndBars) {
    HostedMemo h(400, 300);
    h.memo.GutterWidth = GetParam().gutter;
    h.memo.ScrollBars = GetParam().bars;
    EXPECT_EQ(h.memo.TextRect(), GetParam().expected);
}

// Each bar shown takes 16 pixels beside a margin of 2: 400 - 16 - 2 = 382 and 300 - 16 - 2 = 282.
// A gutter of up to 2 leaves the text at 4; from 3 on the text starts 4 pixels after the gutter's
// width, so 3 gives 7 and 30 gives 34.
INSTANTIATE_TEST_SUITE_P(Layouts, TextRectTest,
                         ::testing::Values(TextRectCase{0, TScrollStyle::ssBoth, {4, 2, 382, 282}},
                                           TextRectCase{1, TScrollStyle::ssBoth, {4, 2, 382, 282}},
                                           TextRectCase{2, TScrollStyle::ssBoth, {4, 2, 382, 282}},
                                           TextRectCase{3, TScrollStyle::ssBoth, {7, 2, 382, 282}},
                                           TextRectCase{30, TScrollStyle::ssBoth, {34, 2, 382, 282}},
                                           TextRectCase{0, TScrollStyle::ssNone, {4, 2, 398, 298}},
                                           TextRectCase{0, TScrollStyle::ssVertical, {4, 2, 382, 298}},
                                           TextRectCase{0, TScrollStyle::ssHorizontal, {4, 2, 398, 282}}));

TEST(Geometry, CellsRowsAndLinesFollowTheViewOrigin) {
    HostedMemo h;
    h.Load(zt::test::NumberedLines(50));
    ASSERT_EQ(h.memo.PointToCell(4, 2), (TPoint{0, 0}));  // measures the font
    EXPECT_EQ(h.memo.CharWidth, 8);
    EXPECT_EQ(h.memo.LineHeight, 16);
    // Column 2 starts at 4 + 2 * 8 = 20 and row 3 at 2 + 3 * 16 = 50.
    EXPECT_EQ(h.memo.CellRect(2, 3), (TRect{20, 50, 28, 66}));
    h.memo.TopLine = 10;
    EXPECT_EQ(h.memo.LineRect(12), (TRect{4, 34, 382, 50}));
    EXPECT_EQ(h.memo.LinesRect(14, 11), (TRect{4, 18, 382, 82}));
    EXPECT_EQ(h.memo.LineRect(9), (TRect{4, -14, 382, 2}));  // above the view
}

TEST(Geometry, PointsMapToCellsAndPositionsTruncatingTowardZero) {
    HostedMemo h;
    h.Load({"abc"});
    h.memo.LeftCol = 3;
    h.memo.TopLine = 2;
    struct Case {
        int x, y;
        TPoint cell;
        TCaretPos pos;
    };
    const Case cases[] = {
        {4, 2, {0, 0}, {3, 2}},      {11, 17, {0, 0}, {3, 2}},
        {12, 18, {1, 1}, {4, 3}},    {1, 1, {0, 0}, {3, 2}},  // -3 div 8 and -1 div 16 truncate to 0
        {-5, -15, {-1, -1}, {2, 1}}, {43, 50, {4, 3}, {7, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(h.memo.PointToCell(c.x, c.y), c.cell) << c.x << "," << c.y;
        EXPECT_EQ(h.memo.PointToPos(c.x, c.y), c.pos) << c.x << "," << c.y;
    }
}

TEST(Geometry, PageSizeAndLastVisibleCountFromTheBottomRightPixel) {
    // A text area exactly ten cells wide and ten rows high: 4 + 80 + 16 + 2 by 2 + 160 + 16 + 2.
    HostedMemo h(102, 180);
    h.Load(zt::test::NumberedLines(100));
    ASSERT_EQ(h.memo.TextRect().Width(), 80);
    ASSERT_EQ(h.memo.TextRect().Height(), 160);
    // Ten cells fit, but the page is (80 - 1) div 8 = 9, and likewise 159 div 16 = 9 for the rows.
    EXPECT_EQ(h.memo.PageCols(), 9);
    EXPECT_EQ(h.memo.PageRows(), 9);
    h.memo.LeftCol = 4;
    h.memo.TopLine = 7;
    // First column plus page size less one: 4 + 9 - 1 = 12, and 7 + 9 - 1 = 15 for the lines.
    EXPECT_EQ(h.memo.LastVisibleCol(), 12);
    EXPECT_EQ(h.memo.LastVisibleLine(), 15);
    // Visible means TopLine up to one past LastVisibleLine.
    EXPECT_FALSE(h.memo.IsLineVisible(6));
    EXPECT_TRUE(h.memo.IsLineVisible(7));
    EXPECT_TRUE(h.memo.IsLineVisible(16));
    EXPECT_FALSE(h.memo.IsLineVisible(17));
}

// Without a measured cell there is nothing to divide by, so cells come out as (0, 0), positions as
// (1, 1), and no line counts as visible. A control with no host at all answers the same way.
TEST(Geometry, UnknownCellSizeGivesTheFixedAnswers) {
    HostedMemo h;
    h.host.canMeasure = false;
    h.Load({"abc"});
    EXPECT_EQ(h.memo.PointToCell(100, 100), (TPoint{0, 0}));
    EXPECT_EQ(h.memo.PointToPos(100, 100), (TCaretPos{1, 1}));
    EXPECT_FALSE(h.memo.IsLineVisible(0));
    EXPECT_EQ(h.memo.LineHeight, 0);

    TztCustomMemo headless;
    EXPECT_FALSE(headless.IsLineVisible(0));
    EXPECT_EQ(headless.PointToPos(50, 50), (TCaretPos{1, 1}));
}

TEST(Font, MonospaceFontsAreMeasuredAndProportionalOnesRefusedSilently) {
    HostedMemo h;
    TFont big;
    big.Height = -26;
    big.Color = clBlue;
    big.Style = fsBold;
    h.memo.SetFont(big);
    EXPECT_EQ(h.memo.CharWidth, 16);
    EXPECT_EQ(h.memo.LineHeight, 29);
    EXPECT_EQ(h.memo.Font(), big);
    // Style 0 takes over the font's colour and style.
    EXPECT_EQ(h.memo.Styles().GetTextColor(0), clBlue);
    EXPECT_EQ(h.memo.Styles().GetFontStyle(0), fsBold);
    EXPECT_TRUE(h.host.WasInvalidated(h.memo.TextRect()));

    TFont arial;
    arial.Name = "Arial";
    try {
        h.memo.SetFont(arial);
        FAIL() << "a proportional font was accepted";
    } catch (const EAbort& e) {
        EXPECT_STREQ(e.what(), "Monospace font required");
    }
    // The refusal must leave everything from the earlier font in force: the font itself, the cell
    // width and style 0.
    EXPECT_EQ(h.memo.Font(), big);
    EXPECT_EQ(h.memo.CharWidth, 16);
    EXPECT_EQ(h.memo.Styles().GetFontStyle(0), fsBold);
}

TEST(Font, AShownCaretIsMadeAgainAtTheNewHeight) {
    HostedMemo h;
    h.Load({"abc"}, 2, 0);
    h.memo.FocusGained();
    ASSERT_TRUE(h.memo.CaretVisible());
    ASSERT_EQ(h.host.caretHeight, 14);
    TFont f;
    f.Height = -20;
    h.memo.SetFont(f);
    // The first creation came with the focus, the second with the new font.
    EXPECT_EQ(h.host.caretCreated, 2);
    EXPECT_EQ(h.host.caretWidth, 2);
    EXPECT_EQ(h.host.caretHeight, h.memo.LineHeight - 2);
    EXPECT_TRUE(h.host.caretShown);
    // Column 2 in the new cell width; row 0 plus the one-pixel offset gives y = 3.
    EXPECT_EQ(h.host.caretPos, (TPoint{4 + 2 * h.memo.CharWidth, 3}));
}

TEST(Colours, OnlyADifferentValueRepaintsAndBkColorFeedsStyleZero) {
    HostedMemo h;
    h.Load({"abc"});
    // These three values are already in force, so no repaint is asked for.
    h.memo.SetBkColor(clWhite);
    h.memo.SetSelColor(clWhite);
    h.memo.SetSelBkColor(clNavy);
    EXPECT_TRUE(h.host.invalidated.empty());
    h.memo.SetBkColor(0x00FFFF);
    EXPECT_EQ(h.memo.BkColor, 0x00FFFFu);
    EXPECT_EQ(h.memo.Styles().GetBkColor(0), 0x00FFFFu);
    ASSERT_EQ(h.host.invalidated.size(), 1u);
    EXPECT_EQ(h.host.invalidated[0], h.memo.TextRect());
    // Index 2 addresses the selection background, and setting it this way repaints as well.
    h.memo.SetColor(2, clBlue);
    EXPECT_EQ(h.memo.SelBkColor, clBlue);
    EXPECT_EQ(h.host.invalidated.size(), 2u);
}

TEST(Invalidation, LinesCoverTheGutterRowsOnlyWhenItTakesRoom) {
    HostedMemo h;
    h.Load(zt::test::NumberedLines(30));
    (void)h.memo.PointToCell(0, 0);
    h.memo.InvalidateLines(2, 3);
    // Rows 2 and 3 run from 2 + 32 = 34 to 2 + 64 = 66.
    EXPECT_EQ(h.host.invalidated.back(), (TRect{4, 34, 382, 66}));
    h.memo.GutterWidth = 2;
    h.memo.InvalidateLines(2, 3);
    EXPECT_EQ(h.host.invalidated.back(), (TRect{4, 34, 382, 66}));
    h.memo.GutterWidth = 30;
    h.memo.InvalidateLines(2, 3);
    EXPECT_EQ(h.host.invalidated.back(), (TRect{2, 34, 382, 66}));
    // Last below first: to the last line, clipped to the control.
    h.memo.InvalidateLines(15, -1);
    // Row 15 starts at 2 + 15 * 16 = 242; the bottom stops at the control's height of 300.
    EXPECT_EQ(h.host.invalidated.back(), (TRect{2, 242, 382, 300}));
    // Rows wholly below the control invalidate nothing.
    const std::size_t before = h.host.invalidated.size();
    // Row 25 would start at 402, below the height of 300.
    h.memo.InvalidateLines(25, 29);
    EXPECT_EQ(h.host.invalidated.size(), before);
}

TEST(Caret, ShownOnePixelBelowItsCellOnlyWhenFocusedAndNotHidden) {
    HostedMemo h;
    h.Load({"abcdef", "gh"}, 3, 1);
    h.memo.LeftCol = 1;
    (void)h.memo.PointToCell(0, 0);
    h.memo.SetCaretVisible(true);
    EXPECT_TRUE(h.memo.CaretVisible());
    EXPECT_EQ(h.host.caretPos, (TPoint{4 + 2 * 8, 2 + 16 + 1}));
    h.memo.SetCaretVisible(false);
    EXPECT_FALSE(h.host.caretShown);

    h.host.focused = false;
    h.memo.SetCaretVisible(true);
    // Asking for the caret without the focus is not remembered as visible either.
    EXPECT_FALSE(h.memo.CaretVisible());
    EXPECT_FALSE(h.host.caretShown);

    h.host.focused = true;
    h.memo.SetHiddenCaret(true);
    h.memo.SetCaretVisible(true);
    EXPECT_FALSE(h.host.caretShown);
    h.memo.SetHiddenCaret(false);  // turning hiding off shows the hidden caret
    EXPECT_TRUE(h.host.caretShown);
    h.memo.SetHiddenCaret(true);  // and turning it on hides a shown one
    EXPECT_FALSE(h.host.caretShown);
    EXPECT_FALSE(h.memo.CaretVisible());
}

// Without a host there is no page to scroll by, so the view origin stays at 0 and the text is
// untouched, whatever is called.
TEST(Headless, DisplayOperationsDoNothing) {
    TztCustomMemo m;
    zt::test::Load(m, {"abc", "def"}, 1, 1);
    m.UpdateScrollBars();
    m.ScrollCaretIntoView();
    m.UpdateLayout();
    m.MouseWheel(240);
    EXPECT_EQ(m.TopLine, 0);
    EXPECT_EQ(m.LeftCol, 0);
    EXPECT_EQ(m.VertScrollBar().Range, 0);
    EXPECT_EQ(zt::test::LinesOf(m), (std::vector<std::string>{"abc", "def"}));
    m.ClearWheelRemainder();
}

}  // namespace
