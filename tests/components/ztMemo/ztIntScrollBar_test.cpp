// The windowless scroll bar: part rectangles, thumb arithmetic, the press-release cycle, dragging
// and painting.
#include <gtest/gtest.h>

#include "RasterCanvas.h"
#include "ztIntScrollBar.h"
#include "ztRound.h"
#include "ztScrollGlyphs.h"
#include "ztScrollableObject.h"

using namespace zt;

namespace {

struct Owner : TztScrollableObject {
    std::vector<int> by, pages;
    std::vector<TRect> invalidated;
    int position = 0;
    void ScrollBy(TztIntScrollBar&, int delta) override {
        by.push_back(delta);
        position += delta;
    }
    void ScrollPages(TztIntScrollBar&, int count) override { pages.push_back(count); }
    [[nodiscard]] int ScrollPosition(const TztIntScrollBar&) const override { return position; }
    void InvalidateRect(const TRect& r) override { invalidated.push_back(r); }
};

// A vertical bar at (100, 10), 16 wide and `height` high.
TztIntScrollBar VerticalBar(Owner& o, int height, int max, int range, int position) {
    TztIntScrollBar b(o, 1);
    b.Left = 100;
    b.Top = 10;
    b.Width = 16;
    b.Height = height;
    b.Max = max;
    b.Range = range;
    b.Position = position;
    o.position = position;
    return b;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {{33.5, 34}, {34.5, 34}, {33.6, 34}, {33.4, 33}, {0.5, 0},
                                            {1.5, 2},   {-0.5, 0},  {-1.5, -2}, {2.0, 2},   {-2.6, -3}};
    for (auto [x, r] : cases) EXPECT_EQ(RoundHalfEven(x), r) << x;
}

struct ThumbCase {
    int height, max, range, position;
    TRect thumb;
};

class ThumbTest : public ::testing::TestWithParam<ThumbCase> {};

TEST_P(ThumbTest, LengthShowsTheVisibleShareAndPlaceThePosition) {
    Owner o;
    const ThumbCase& c = GetParam();
    TztIntScrollBar b = VerticalBar(o, c.height, c.max, c.range, c.position);
    EXPECT_EQ(b.ThumbRect(), c.thumb);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThumbTest,
    ::testing::Values(
        // Track 168: 168 x 20 / 100 = 33.6 gives 34; at 40 of 80 it starts 16 + 134 x 40 / 80 = 83 down.
        ThumbCase{200, 100, 80, 40, {101, 93, 116, 127}}, ThumbCase{200, 100, 80, 0, {101, 26, 116, 60}},
        ThumbCase{200, 100, 80, 80, {101, 160, 116, 194}},
        // 1000 lines with 10 shown: the minimum length 8.
        ThumbCase{200, 1000, 990, 0, {101, 26, 116, 34}},
        // Track 69, half shown: 34.5 rounds to 34; offset 35 x 30 / 100 = 10.5 rounds to 10.
        ThumbCase{101, 200, 100, 30, {101, 36, 116, 70}},
        // Track 67: 33.5 rounds to 34.
        ThumbCase{99, 200, 100, 0, {101, 26, 116, 60}},
        // Nothing to scroll, or a thumb that would fill the track: no thumb.
        ThumbCase{200, 10, 0, 0, {}}, ThumbCase{40, 100, 80, 0, {}}));

TEST(ScrollBarParts, RectanglesOfBothKinds) {
    Owner o;
    TztIntScrollBar v = VerticalBar(o, 200, 100, 80, 40);
    EXPECT_EQ(v.BoundsRect(), (TRect{100, 10, 116, 210}));
    EXPECT_EQ(v.FirstButtonRect(), (TRect{101, 10, 116, 26}));
    EXPECT_EQ(v.SecondButtonRect(), (TRect{101, 194, 116, 210}));
    EXPECT_EQ(v.TrackRect(), (TRect{101, 26, 116, 194}));
    EXPECT_EQ(v.PageBeforeRect(), (TRect{101, 26, 116, 92}));
    EXPECT_EQ(v.PageAfterRect(), (TRect{101, 127, 116, 194}));

    TztIntScrollBar h(o, 0);
    h.Left = 2;
    h.Top = 300;
    h.Width = 200;
    h.Height = 16;
    h.Max = 100;
    h.Range = 80;
    h.Position = 40;
    EXPECT_EQ(h.FirstButtonRect(), (TRect{2, 301, 18, 316}));
    EXPECT_EQ(h.SecondButtonRect(), (TRect{186, 301, 202, 316}));
    EXPECT_EQ(h.TrackRect(), (TRect{18, 301, 186, 316}));
    EXPECT_EQ(h.ThumbRect(), (TRect{85, 301, 119, 316}));
    EXPECT_EQ(h.PageBeforeRect(), (TRect{18, 301, 84, 316}));
    EXPECT_EQ(h.PageAfterRect(), (TRect{119, 301, 186, 316}));

    v.Range = 0;
    EXPECT_EQ(v.PageBeforeRect(), TRect{});
    EXPECT_EQ(v.PageAfterRect(), TRect{});
}

struct PressCase {
    int x, y;
    TztIntScrollBar::TState state;
    int by;     // ScrollBy delta on release, 0 for none
    int pages;  // ScrollPages count on release, 0 for none
};

class PressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressTest, APartActsOnceWhenReleased) {
    Owner o;
    TztIntScrollBar b = VerticalBar(o, 200, 100, 80, 40);
    const PressCase& c = GetParam();
    ASSERT_TRUE(b.MouseDown(TMouseButton::mbLeft, TShiftState::None, c.x, c.y));
    EXPECT_EQ(b.State(), c.state);
    EXPECT_TRUE(o.by.empty());
    // Still on the part: a button or page lets the owner have the move, the thumb drags.
    EXPECT_EQ(b.MouseMove(TShiftState::Left, c.x, c.y), c.state == TztIntScrollBar::stThumb);
    EXPECT_TRUE(b.MouseUp(TMouseButton::mbLeft, TShiftState::None, c.x, c.y));
    EXPECT_EQ(b.State(), TztIntScrollBar::stNone);
    EXPECT_EQ(o.by, c.by ? std::vector<int>{c.by} : std::vector<int>{});
    EXPECT_EQ(o.pages, c.pages ? std::vector<int>{c.pages} : std::vector<int>{});
    EXPECT_FALSE(b.MouseUp(TMouseButton::mbLeft, TShiftState::None, c.x, c.y));  // nothing pressed any more
}

// Edges count as inside; parts are tested buttons first, then pages, then the thumb.
INSTANTIATE_TEST_SUITE_P(Parts, PressTest,
                         ::testing::Values(PressCase{101, 10, TztIntScrollBar::stFirstButton, -1, 0},
                                           PressCase{116, 26, TztIntScrollBar::stFirstButton, -1, 0},
                                           PressCase{108, 200, TztIntScrollBar::stSecondButton, 1, 0},
                                           PressCase{108, 50, TztIntScrollBar::stPageBefore, 0, -1},
                                           PressCase{108, 92, TztIntScrollBar::stPageBefore, 0, -1},
                                           PressCase{108, 127, TztIntScrollBar::stPageAfter, 0, 1},
                                           PressCase{108, 100, TztIntScrollBar::stThumb, 0, 0}));

TEST(ScrollBarPress, LeavingThePressedPartCancelsIt) {
    Owner o;
    TztIntScrollBar b = VerticalBar(o, 200, 100, 80, 40);
    ASSERT_TRUE(b.MouseDown(TMouseButton::mbLeft, TShiftState::None, 108, 15));
    EXPECT_TRUE(b.MouseMove(TShiftState::Left, 108, 60));
    EXPECT_EQ(b.State(), TztIntScrollBar::stNone);
    EXPECT_EQ(o.invalidated.back(), b.FirstButtonRect());
    EXPECT_FALSE(b.MouseUp(TMouseButton::mbLeft, TShiftState::None, 108, 15));
    EXPECT_TRUE(o.by.empty());
}

TEST(ScrollBarPress, NothingIsTakenOutsideTheBarInAnEmptyTrackOrByAnEmptyBar) {
    Owner o;
    TztIntScrollBar b = VerticalBar(o, 200, 10, 0, 0);
    EXPECT_FALSE(b.MouseDown(TMouseButton::mbLeft, TShiftState::None, 108, 100));  // track without a thumb
    EXPECT_FALSE(b.MouseDown(TMouseButton::mbLeft, TShiftState::None, 0, 0));      // empty parts hold no point
    EXPECT_FALSE(b.MouseDown(TMouseButton::mbLeft, TShiftState::None, 50, 100));
    EXPECT_FALSE(b.MouseMove(TShiftState::None, 108, 100));
    EXPECT_TRUE(b.MouseDown(TMouseButton::mbLeft, TShiftState::None, 108, 15));  // the buttons still work
    b.Width = 0;
    EXPECT_FALSE(b.MouseUp(TMouseButton::mbLeft, TShiftState::None, 108, 15));
    EXPECT_FALSE(b.MouseDown(TMouseButton::mbLeft, TShiftState::None, 100, 15));
    EXPECT_FALSE(b.MouseMove(TShiftState::None, 100, 15));
}

TEST(ScrollBarDrag, TheThumbFollowsThePointerAgainstTheViewsActualPosition) {
    Owner o;
    TztIntScrollBar b = VerticalBar(o, 200, 100, 80, 40);
    ASSERT_TRUE(b.MouseDown(TMouseButton::mbLeft, TShiftState::None, 108, 100));  // 7 pixels into the thumb at 93
    EXPECT_EQ(b.DragOffsetY(), 7);
    // Thumb top at 10 + 16 + 67 -> travel 67 of 134 -> position 40: no change.
    EXPECT_TRUE(b.MouseMove(TShiftState::Left, 108, 100));
    EXPECT_TRUE(o.by.empty());
    // 134 pixels of travel for 80 positions: 20 pixels further is 11.94, so 12 further.
    EXPECT_TRUE(b.MouseMove(TShiftState::Left, 108, 120));
    EXPECT_EQ(o.by, (std::vector<int>{12}));
    // Position has not been refreshed by a paint; the next step is measured from the view.
    EXPECT_TRUE(b.MouseMove(TShiftState::Left, 108, 121));
    EXPECT_EQ(o.by, (std::vector<int>{12, 1}));
    EXPECT_TRUE(b.MouseMove(TShiftState::Left, 108, 0));  // far above: back to the start
    EXPECT_EQ(o.position, RoundHalfEven((0 - 7 - 26) * 80.0 / 134));
    EXPECT_TRUE(b.MouseUp(TMouseButton::mbLeft, TShiftState::None, 500, 500));  // released anywhere
    EXPECT_EQ(b.State(), TztIntScrollBar::stNone);
}

TEST(ScrollBarGlyphs, ArrowsAndTileHaveTheirPixels) {
    const TztGlyph& up = ArrowUp();
    ASSERT_EQ(up.Width, 7);
    ASSERT_EQ(up.Height, 8);
    std::string rows;
    for (int y = 0; y < up.Height; ++y) {
        for (int x = 0; x < up.Width; ++x) rows += up.At(x, y) == clBlack ? '#' : '.';
        rows += '|';
    }
    EXPECT_EQ(rows, ".......|.......|...#...|..###..|.#####.|#######|.......|.......|");
    const TztGlyph& right = ArrowRight();
    ASSERT_EQ(right.Width, 8);
    ASSERT_EQ(right.Height, 7);
    rows.clear();
    for (int y = 0; y < right.Height; ++y) {
        for (int x = 0; x < right.Width; ++x) rows += right.At(x, y) == clBlack ? '#' : '.';
        rows += '|';
    }
    EXPECT_EQ(rows, "..#.....|..##....|..###...|..####..|..###...|..##....|..#.....|");
    EXPECT_EQ(ArrowDown().At(3, 5), clBlack);
    EXPECT_EQ(ArrowDown().At(0, 2), clBlack);
    EXPECT_EQ(ArrowLeft().At(2, 3), clBlack);
    EXPECT_EQ(ArrowLeft().At(5, 0), clBlack);
    EXPECT_EQ(ArrowLeft().At(0, 0), clSilver);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(TrackTile().At(x, y), (x + y) % 2 ? clSilver : clWhite);
}

TEST(ScrollBarPaint, ButtonsTrackAndThumb) {
    Owner o;
    TztIntScrollBar b = VerticalBar(o, 200, 100, 80, 40);
    zt::test::RasterCanvas c(130, 220);
    b.Paint(c);
    EXPECT_EQ(c.At(100, 10), clSilver);  // the separator column
    EXPECT_EQ(c.At(100, 209), clSilver);
    // Raised first button: white top-left edge, gray bottom-right, the arrow 4 pixels in.
    EXPECT_EQ(c.At(101, 10), clWhite);
    EXPECT_EQ(c.At(115, 25), clGray);
    EXPECT_EQ(c.At(105 + 3, 14 + 2), clBlack);  // ArrowUp's tip
    EXPECT_EQ(c.At(105, 14 + 5), clBlack);
    EXPECT_EQ(c.At(105 + 3, 14 + 1), clSilver);
    // Second button's arrow.
    EXPECT_EQ(c.At(105 + 3, 198 + 5), clBlack);
    // The track is checkered from the canvas origin, the thumb silver between 93 and 127.
    EXPECT_EQ(c.At(102, 40), (102 + 40) % 2 ? clSilver : clWhite);
    EXPECT_EQ(c.At(103, 40), (103 + 40) % 2 ? clSilver : clWhite);
    EXPECT_EQ(c.At(101, 93), clWhite);
    EXPECT_EQ(c.At(108, 110), clSilver);
    EXPECT_EQ(c.At(115, 126), clGray);
    EXPECT_EQ(c.At(108, 127), (108 + 127) % 2 ? clSilver : clWhite);

    // A pressed button is flat with a gray outline and its arrow one pixel right and down.
    ASSERT_TRUE(b.MouseDown(TMouseButton::mbLeft, TShiftState::None, 108, 15));
    zt::test::RasterCanvas p(130, 220);
    b.Paint(p);
    EXPECT_EQ(p.At(101, 10), clGray);
    EXPECT_EQ(p.At(105 + 3, 14 + 2), clSilver);
    EXPECT_EQ(p.At(106 + 3, 15 + 2), clBlack);

    // A pressed page area is gray.
    ASSERT_TRUE(b.MouseUp(TMouseButton::mbLeft, TShiftState::None, 108, 15));
    ASSERT_TRUE(b.MouseDown(TMouseButton::mbLeft, TShiftState::None, 108, 150));
    zt::test::RasterCanvas q(130, 220);
    b.Paint(q);
    EXPECT_EQ(q.At(108, 150), clGray);
    EXPECT_EQ(q.At(108, 60), (108 + 60) % 2 ? clSilver : clWhite);
}

}  // namespace
