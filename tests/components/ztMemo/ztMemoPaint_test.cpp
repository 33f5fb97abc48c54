// Painting onto a pixel canvas: frame, margin, bars and corner, the rows with their runs and the
// selection split, the attribute pass, and the skipping of rows outside the repainted area.
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "RasterCanvas.h"

using namespace zt;
using zt::test::HostedMemo;
using zt::test::RasterCanvas;
using zt::test::TextCall;

namespace {

// Paints a hosted memo onto an in-memory canvas, then reads back single pixels and the recorded
// text calls. A test sets up the memo through Painted.h, calls Paint(), and checks the result
// through c.At for pixels or Painted::At for text, so what it sees depends on setting properties
// before painting. The expected coordinates are built from a 2 pixel frame, a 2 pixel margin and
// character cells 8 wide and 16 high. The gutter's colour test needs no canvas and looks at the
// areas the host was asked to repaint.
constexpr TColor kYellow = 0x00FFFF;

// Memo and canvas of equal size. At() takes columns of the view, not of the line, and its origin
// of 4 holds only without a gutter: with GutterWidth 30 the text starts at x 34 and the lookup
// would miss it.
struct Painted {
    HostedMemo h;
    RasterCanvas c;
    Painted(int w, int height) : h(w, height), c(w, height) {}
    void Paint() {
        // A fresh canvas drops the pixels and text calls of an earlier paint; without it a second
        // Paint() could pass on what the first one left.
        c = RasterCanvas(h.host.width, h.host.height);
        h.memo.Paint(c);
    }
    // The text drawn in the cell that starts at view column col, view row row.
    const TextCall* At(int col, int row) const { return c.TextAt(4 + col * 8, 2 + row * 16); }
};

TEST(PaintFrame, SunkenBevelWhiteMarginAndSilverCorner) {
    Painted p(200, 120);
    p.h.memo.BkColor = kYellow;
    p.h.Load({"abc"});
    p.Paint();
    const int w = 200, h = 120;
    // The outer ring is gray at the top and left and white at the bottom and right, the inner ring
    // black and 0xD0D0D0. Where two edges meet, the bottom edge owns (0, h - 1) and the top edge
    // owns (w - 1, 0).
    EXPECT_EQ(p.c.At(0, 0), clGray);
    EXPECT_EQ(p.c.At(50, 0), clGray);
    EXPECT_EQ(p.c.At(0, 50), clGray);
    EXPECT_EQ(p.c.At(1, 1), clBlack);
    EXPECT_EQ(p.c.At(50, 1), clBlack);
    EXPECT_EQ(p.c.At(0, h - 1), clWhite);
    EXPECT_EQ(p.c.At(w - 1, 0), clGray);
    EXPECT_EQ(p.c.At(w - 1, 50), clWhite);
    EXPECT_EQ(p.c.At(w - 2, 50), 0xD0D0D0u);
    EXPECT_EQ(p.c.At(50, h - 2), 0xD0D0D0u);
    // The margin is white whatever BkColor is, beside the whole text area (the horizontal bar's
    // separator, painted later, covers its last pixel).
    for (int y = 2; y < p.h.memo.TextRect().Bottom; ++y) {
        EXPECT_EQ(p.c.At(2, y), clWhite) << y;
        EXPECT_EQ(p.c.At(3, y), clWhite) << y;
    }
    const TztIntScrollBar& v = p.h.memo.VertScrollBar();
    const TztIntScrollBar& hb = p.h.memo.HorzScrollBar();
    // The square below the vertical bar and right of the horizontal one belongs to neither bar, so
    // it takes its x from one and its y from the other.
    EXPECT_EQ(p.c.At(v.Left + 8, hb.Top + 8), clSilver);
    EXPECT_EQ(p.c.At(v.Left + 15, hb.Top + 15), clSilver);
}

TEST(PaintRows, RowsBelowTheTextAreFilledWithBkColor) {
    Painted p(200, 120);
    p.h.memo.BkColor = kYellow;
    p.h.Load({"abc", "de"});
    p.Paint();
    const TRect tr = p.h.memo.TextRect();
    // Two rows of 16 end at y 34. The step of 7 against cells 8 wide lets the samples fall at
    // different places within a cell.
    for (int y = 2 + 32; y < tr.Bottom; ++y)
        for (int x = tr.Left; x < tr.Right; x += 7) ASSERT_EQ(p.c.At(x, y), kYellow) << x << "," << y;
    // After a line's last character the row takes the line style's background, BkColor.
    EXPECT_EQ(p.c.At(4 + 3 * 8 + 2, 5), kYellow);
    ASSERT_NE(p.At(0, 0), nullptr);
    EXPECT_EQ(p.At(0, 0)->text, "abc");
    EXPECT_EQ(p.At(0, 1)->text, "de");
}

TEST(PaintRows, TheSelectionSplitsLinesAndStopsAtEachLinesEnd) {
    Painted p(200, 140);
    p.h.Load({"line 0", "line 1", "line 2", "line 3", "line 4", "line 5"});
    p.h.memo.SetSelection({1, 4}, {3, 2});  // anchor after the moving end
    p.Paint();
    auto expectRun = [&](int col, int row, const std::string& text, bool selected) {
        const TextCall* t = p.At(col, row);
        ASSERT_NE(t, nullptr) << col << "," << row;
        EXPECT_EQ(t->text, text);
        EXPECT_EQ(t->color, selected ? clWhite : clBlack) << text;
        // The background is sampled at the run's first pixel column, 3 pixels below the top of its
        // row; for column 3 of row 2 that is (28, 37).
        EXPECT_EQ(p.c.At(4 + col * 8, 2 + row * 16 + 3), selected ? clNavy : clWhite) << text;
    };
    expectRun(0, 1, "line 1", false);
    expectRun(0, 2, "lin", false);
    expectRun(3, 2, "e 2", true);
    expectRun(0, 3, "line 3", true);
    expectRun(0, 4, "l", true);
    expectRun(1, 4, "ine 4", false);
    // Nothing beyond a line's last character is shown selected.
    EXPECT_EQ(p.c.At(4 + 6 * 8 + 1, 2 + 3 * 16 + 3), clWhite);
    EXPECT_EQ(p.c.At(4 + 6 * 8 + 1, 2 + 2 * 16 + 3), clWhite);
}

TEST(PaintRows, AScrolledLineIsSelectedFromItsFirstVisibleCell) {
    Painted p(200, 120);
    // The long third line keeps the view scrolled.
    p.h.Load({"0123456789", "abcdefghij", std::string(40, '-')});
    p.h.memo.LeftCol = 5;
    p.h.memo.SetSelection({2, 0}, {7, 1});
    p.Paint();
    ASSERT_NE(p.At(0, 0), nullptr);
    EXPECT_EQ(p.At(0, 0)->text, "56789");
    EXPECT_EQ(p.At(0, 0)->color, clWhite);
    EXPECT_EQ(p.At(0, 1)->text, "fg");
    EXPECT_EQ(p.At(2, 1)->text, "hij");
    EXPECT_EQ(p.At(2, 1)->color, clBlack);
}

TEST(PaintRows, RunsFollowTheAttributesAndASelectedBoldRunStaysBold) {
    Painted p(200, 120);
    // Add gives the index of the new style, and the attribute string holds one such index per
    // character as a byte; 0 is the default line style.
    const int bold = p.h.memo.Styles().Add(clBlue, 0x00FF00, fsBold);
    p.h.memo.OnGetLineAttrs = [&](TztCustomMemo& m, int line, std::string& a) {
        a.assign(m.Lines()[line].size(), '\0');
        // The style starts at '<' and carries on from the character before until that one was '>'.
        // For "x<b>y" only columns 1 to 3 get it, so '>' is still bold and "y" is not.
        for (std::size_t i = 0; i < a.size(); ++i)
            if (m.Lines()[line][i] == '<' || (i > 0 && a[i - 1] == bold && m.Lines()[line][i - 1] != '>'))
                a[i] = static_cast<char>(bold);
    };
    p.h.Load({"x<b>y", "a\tb<i>"});
    // Columns 2 to 4 are selected, so the selection begins in the middle of the bold tag and a run
    // has to end there although the attribute does not change.
    p.h.memo.SetSelection({2, 0}, {5, 0});
    p.Paint();
    EXPECT_EQ(p.At(0, 0)->text, "x");
    const TextCall* tag1 = p.At(1, 0);
    ASSERT_NE(tag1, nullptr);
    EXPECT_EQ(tag1->text, "<");
    EXPECT_EQ(tag1->style, fsBold);
    EXPECT_EQ(tag1->color, clBlue);
    EXPECT_EQ(p.c.At(4 + 8 + 3, 5), 0x00FF00u);
    const TextCall* tag2 = p.At(2, 0);
    ASSERT_NE(tag2, nullptr);
    EXPECT_EQ(tag2->text, "b>");
    EXPECT_EQ(tag2->style, fsBold);  // selected, still bold
    EXPECT_EQ(tag2->color, clWhite);
    EXPECT_EQ(p.c.At(4 + 16 + 3, 5), clNavy);
    // "y" is selected like "b>" before it, yet it is a run of its own because the attribute
    // changes at column 4.
    EXPECT_EQ(p.At(4, 0)->text, "y");
    EXPECT_EQ(p.At(4, 0)->style, 0);
    // A tab takes one cell: the tag after "a", tab and "b" starts in the fourth cell.
    EXPECT_EQ(p.At(0, 1)->text, "a\tb");
    EXPECT_EQ(p.At(3, 1)->text, "<i>");
}

TEST(PaintAttrs, StaleLinesAreBuiltOnceInIncreasingOrder) {
    Painted p(200, 60);
    std::vector<int> built;
    p.h.memo.OnGetLineAttrs = [&](TztCustomMemo& m, int line, std::string& a) {
        built.push_back(line);
        a.assign(m.Lines()[line].size(), '\0');
    };
    p.h.Load(zt::test::NumberedLines(8));
    // Loading may ask for idle time too; from here on only the requests made by painting are
    // counted.
    p.h.host.idleRequests = 0;
    p.Paint();
    // The two rows on screen and the one below; the rest when the window is idle.
    EXPECT_EQ(built, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(p.h.memo.AttrsPending());
    EXPECT_EQ(p.h.host.idleRequests, 1);
    EXPECT_FALSE(p.h.memo.IdleWork(std::chrono::seconds(1)));
    EXPECT_EQ(built, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(p.h.memo.GetAttrsValid(i)) << i;
    built.clear();
    p.Paint();
    EXPECT_TRUE(built.empty());
    p.h.memo.LinesChanged(5, 6);
    p.h.memo.LinesChanged(2, 2);
    p.Paint();
    p.h.memo.IdleWork(std::chrono::seconds(1));
    EXPECT_EQ(built, (std::vector<int>{2, 5, 6}));
    EXPECT_FALSE(p.h.memo.AttrsPending());
}

TEST(PaintClip, OnlyRowsMeetingTheRepaintedAreaAreDrawn) {
    Painted p(200, 120);
    p.h.Load(zt::test::NumberedLines(10));
    // The canvas is set up by hand and the memo painted directly, because Painted::Paint() would
    // replace the canvas and lose the clip.
    p.c = RasterCanvas(200, 120);
    p.c.clip = {10, 2 + 16, 60, 2 + 32};  // row 1 only
    p.h.memo.Paint(p.c);
    EXPECT_EQ(p.c.rowCopies, 2);           // the row below the clip's exclusive bottom is drawn clipped away
    EXPECT_EQ(p.c.At(20, 10), 0x123456u);  // row 0 untouched
    EXPECT_EQ(p.c.At(70, 20), 0x123456u);  // right of the clip untouched
    EXPECT_EQ(p.c.At(20, 20), clWhite);
    ASSERT_EQ(p.c.texts.size(), 0u);  // text starts at x 4, left of the clip
    // Rows reach the canvas as copies of one off-screen image, as wide as the text area and a
    // single row high, however many rows are drawn.
    auto* image = dynamic_cast<zt::test::RasterRowImage*>(p.h.memo.LineBitmap());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), p.h.memo.TextRect().Width());
    EXPECT_EQ(image->Height(), 16);
}

TEST(PaintClip, NothingIsDrawnBetweenBeginUpdateAndEndUpdate) {
    Painted p(200, 120);
    p.h.Load({"abc"});
    p.h.memo.Document().BeginUpdate();
    p.Paint();
    for (TColor px : p.c.pixels) ASSERT_EQ(px, 0x123456u);
    p.h.memo.Document().EndUpdate();
    p.Paint();
    EXPECT_EQ(p.c.At(0, 0), clGray);
}

TEST(PaintBars, TheThumbShowsTheVisibleShareWhereTheViewStands) {
    Painted p(400, 345);
    p.h.Load(zt::test::NumberedLines(100));
    p.h.memo.ScrollBy(p.h.memo.VertScrollBar(), 40);
    p.Paint();
    const TztIntScrollBar& v = p.h.memo.VertScrollBar();
    // Bar 326 high, track 294: 294 x 20 / 100 = 58.8, so 59; at 40 of 80: 16 + 235 x 40 / 80 = 133.5 -> 134.
    EXPECT_EQ(v.Position, 40);
    // In the sums above, 235 is the track less the thumb, 294 - 59, and 80 is the last top line,
    // 100 - 20. The added 2 is the frame above the bar.
    EXPECT_EQ(v.ThumbRect(), (TRect{383, 2 + 134, 398, 2 + 134 + 59}));
    EXPECT_EQ(p.c.At(390, 2 + 134 + 20), clSilver);
    EXPECT_EQ(p.c.At(383, 2 + 134), clWhite);
    EXPECT_EQ(p.c.At(397, 2 + 134 + 58), clGray);
    // The track is a checkerboard by the parity of x + y in canvas coordinates: 390 + 135 = 525 is
    // odd, so silver. The pixels just above and just below the thumb pin down its height.
    EXPECT_EQ(p.c.At(390, 2 + 133), (390 + 135) % 2 ? clSilver : clWhite);
    EXPECT_EQ(p.c.At(390, 2 + 134 + 59), (390 + 195) % 2 ? clSilver : clWhite);
}

// --- gutter

TEST(Gutter, CellsOfOnGutterDrawFollowTheViewUntilTheStripOrTheTextEnds) {
    struct Case {
        int lines, height;
        std::vector<int> expected;
    };
    const Case cases[] = {{100, 82, {5, 6, 7, 8}}, {7, 82, {5, 6}}};
    for (const Case& c : cases) {
        // The strip is 60 high (the height less the frame and the horizontal bar).
        Painted p(200, c.height);
        p.h.Load(zt::test::NumberedLines(c.lines));
        p.h.memo.GutterWidth = 30;
        p.h.memo.TopLine = 5;
        std::vector<int> lines;
        std::vector<TRect> cells;
        p.h.memo.OnGutterDraw = [&](TztCustomMemo&, TztCanvas& canvas, int line, const TRect& r) {
            lines.push_back(line);
            cells.push_back(r);
            canvas.FillRect(r, clBlue);
        };
        p.Paint();
        EXPECT_EQ(lines, c.expected);
        ASSERT_GE(cells.size(), 2u);
        // A cell is 28 wide, not 30: the last two pixel columns of the strip, x 30 and 31, are
        // left to the separator.
        EXPECT_EQ(cells[0], (TRect{2, 2, 30, 18}));
        EXPECT_EQ(cells[1], (TRect{2, 18, 30, 34}));
        EXPECT_EQ(p.c.At(10, 10), clBlue);
    }
}

TEST(Gutter, StripSeparatorAndMarginByWidth) {
    struct Case {
        int width;
        TColor x2, x3, x30, x31, x32;
        int textLeft;
    };
    const TColor face = 0x00AA00;
    const TColor kBk = kYellow;
    // Columns are the width, the colours at x 2, 3, 30, 31 and 32, and the left edge of the text.
    // Only the width of 30 moves the text, to 2 + 30 + 2 = 34.
    const Case cases[] = {
        {0, clWhite, clWhite, kBk, kBk, kBk, 4},
        {1, clWhite, clWhite, kBk, kBk, kBk, 4},
        {2, clWhite, clGray, kBk, kBk, kBk, 4},  // the separator over the margin
        {30, face, face, clWhite, clGray, clWhite, 34},
    };
    for (const Case& c : cases) {
        Painted p(200, 120);
        p.h.memo.BkColor = kBk;
        p.h.memo.SetGutterColor(face);
        p.h.memo.GutterWidth = c.width;
        // With a single empty line, y 20 lies in the second row, below the text, so the text area
        // shows plain BkColor there.
        p.h.Load({""});
        p.Paint();
        EXPECT_EQ(p.c.At(2, 20), c.x2) << c.width;
        EXPECT_EQ(p.c.At(3, 20), c.x3) << c.width;
        EXPECT_EQ(p.c.At(30, 20), c.x30) << c.width;
        EXPECT_EQ(p.c.At(31, 20), c.x31) << c.width;
        EXPECT_EQ(p.c.At(32, 20), c.x32) << c.width;
        EXPECT_EQ(p.h.memo.TextRect().Left, c.textLeft) << c.width;
    }
}

TEST(Gutter, ColourChangesRepaintTheStripOnlyWhenDifferent) {
    HostedMemo h;
    h.memo.SetGutterWidth(30);
    // Setting the width may ask for repaints of its own; clearing the records leaves just those
    // caused by the colour.
    h.host.ClearRecords();
    h.memo.SetGutterColor(h.memo.GutterColor());
    EXPECT_TRUE(h.host.invalidated.empty());
    h.memo.SetGutterColor(clBlue);
    EXPECT_EQ(h.memo.GutterColor(), clBlue);
    ASSERT_EQ(h.host.invalidated.size(), 1u);
    EXPECT_EQ(h.host.invalidated[0], h.memo.Gutter().BoundsRect());
}

}  // namespace
