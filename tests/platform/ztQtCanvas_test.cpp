// The control painted through the Qt canvas into an image: real glyphs in their cells, the
// selection's colours, bold kept under the selection, the margin, the rows below the text, the
// scroll bar's thumb and track.
#include <gtest/gtest.h>

#include "MemoFixture.h"
#include "QtPaintFixture.h"
#include "ztErrors.h"

using namespace zt;
using zt::test::QtPainted;

namespace {

constexpr TColor kYellow = 0x00FFFF;

TEST(QtFont, CourierNewResolvesToAMonospaceFaceWithWholePixelCells) {
    QtPainted p(400, 300);
    EXPECT_EQ(p.memo.CharWidth, 8);
    EXPECT_EQ(p.memo.LineHeight, 16);
    TFont courier;
    p.memo.SetFont(courier);
    EXPECT_EQ(p.memo.CharWidth, 8);
    TFont sans;
    sans.Name = "Liberation Sans";
    EXPECT_THROW(p.memo.SetFont(sans), EAbort);
    EXPECT_EQ(p.memo.Font().Name, "Courier New");
    // Every byte of the code page, Cyrillic included, advances by one cell.
    const qt::TztQtFace& face = qt::Face(p.memo.Font(), 0);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(face.Advance(static_cast<unsigned char>(b)), 8) << b;
    EXPECT_NE(face.Glyphs[0xC6], 0u);  // Ж has a glyph
}

TEST(QtPaint, GlyphsStayInTheirCellsAcrossAWholeRow) {
    QtPainted p(1000, 100);
    p.memo.ScrollBars = TScrollStyle::ssNone;
    zt::test::Load(p.memo, {std::string(120, 'W') + "   ", std::string("\xC6\xE8\xE2") + "\t" + "x"});
    p.Paint();
    const TRect tr = p.memo.TextRect();
    for (int col : {0, 60, 119}) {
        const TRect cell = p.memo.CellRect(col, 0);
        EXPECT_GT(p.Ink(cell, clWhite), 10) << col;
    }
    EXPECT_EQ(p.Ink(p.memo.CellRect(120, 0), clWhite), 0);
    EXPECT_EQ(p.Ink({tr.Left + 123 * 8, 2, tr.Right, 18}, clWhite), 0);
    // Cyrillic letters are drawn; a tab takes one blank cell and the x lands in the fifth.
    for (int col : {0, 1, 2, 4}) EXPECT_GT(p.Ink(p.memo.CellRect(col, 1), clWhite), 5) << col;
    EXPECT_EQ(p.Ink(p.memo.CellRect(3, 1), clWhite), 0);
}

TEST(QtPaint, SelectedCellsTakeTheSelectionColoursUpToTheLinesEnd) {
    QtPainted p(400, 200);
    zt::test::Load(p.memo, {"line 0", "line 1", "line 2"});
    p.memo.SetSelection({3, 0}, {2, 1});
    p.Paint();
    auto bg = [&](int col, int row) {
        const TRect c = p.memo.CellRect(col, row);
        return p.At(c.Left, c.Bottom - 1);
    };
    EXPECT_EQ(bg(2, 0), clWhite);
    EXPECT_EQ(bg(3, 0), clNavy);
    EXPECT_EQ(bg(5, 0), clNavy);
    EXPECT_EQ(bg(6, 0), clWhite);  // nothing past the last character
    EXPECT_EQ(bg(0, 1), clNavy);
    EXPECT_EQ(bg(2, 1), clWhite);
    // Selected glyphs are white ink on navy: the cell holds white pixels and no black ones.
    const TRect selected = p.memo.CellRect(3, 0);  // "e"
    EXPECT_GT(p.Ink(selected, clNavy), 5);
    int black = 0, white = 0;
    for (int y = selected.Top; y < selected.Bottom; ++y)
        for (int x = selected.Left; x < selected.Right; ++x) {
            black += p.At(x, y) == clBlack;
            white += p.At(x, y) == clWhite;
        }
    EXPECT_EQ(black, 0);
    EXPECT_GT(white, 0);
}

TEST(QtPaint, ABoldRunStaysBoldWhenSelected) {
    QtPainted p(400, 200);
    const int bold = p.memo.Styles().Add(clBlack, clWhite, fsBold);
    p.memo.OnGetLineAttrs = [&](TztCustomMemo& m, int line, std::string& a) {
        a.assign(m.Lines()[line].size(), line < 2 ? static_cast<char>(bold) : '\0');
    };
    zt::test::Load(p.memo, {"HHHH", "HHHH", "HHHH", "HHHH"});
    p.memo.SetSelection({0, 1}, {4, 1});  // bold and selected
    p.Paint();
    // The ink of the four letters of a row, against the row's background.
    const auto ink = [&](int row, TColor bg) { return p.Ink({4, 2 + row * 16, 4 + 4 * 8, 18 + row * 16}, bg); };
    const int boldPlain = ink(0, clWhite);
    const int boldSelected = ink(1, clNavy);
    const int regular = ink(2, clWhite);
    EXPECT_GT(boldPlain, regular);
    EXPECT_GT(boldSelected, regular);
    EXPECT_NEAR(boldSelected, boldPlain, boldPlain / 10);
}

TEST(QtPaint, TheMarginIsWhiteAndRowsBelowTheTextTakeBkColor) {
    QtPainted p(300, 200);
    p.memo.SetBkColor(kYellow);
    zt::test::Load(p.memo, {"ab"});
    p.Paint();
    const TRect tr = p.memo.TextRect();
    for (int y = tr.Top; y < tr.Bottom; y += 5) {
        EXPECT_EQ(p.At(2, y), clWhite);
        EXPECT_EQ(p.At(3, y), clWhite);
    }
    EXPECT_EQ(p.Ink({tr.Left, tr.Top + 16, tr.Right, tr.Bottom}, kYellow), 0);
    EXPECT_EQ(p.At(tr.Left + 5 * 8, 10), kYellow);  // past the line's end
    EXPECT_EQ(p.At(0, 0), clGray);                  // the frame
    EXPECT_EQ(p.At(1, 1), clBlack);
}

TEST(QtPaint, TheThumbHasItsLengthAndPlaceAndTheTrackItsPattern) {
    QtPainted p(400, 345);
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i) lines.push_back("x");
    zt::test::Load(p.memo, lines);
    p.memo.UpdateScrollBars();
    p.memo.ScrollBy(p.memo.VertScrollBar(), 40);
    p.Paint();
    const TztIntScrollBar& v = p.memo.VertScrollBar();
    ASSERT_EQ(v.Range, 80);
    const int x = v.Left + 8;
    // Scan down the middle of the bar: the thumb is the silver run between a white top edge and
    // a gray bottom edge inside the track.
    int top = -1, bottom = -1;
    for (int y = v.Top + v.ButtonSize; y < v.Top + v.Height - v.ButtonSize; ++y) {
        if (top < 0 && p.At(x, y) == clWhite && p.At(x, y + 1) == clSilver && p.At(x, y + 2) == clSilver) top = y;
        if (top >= 0 && p.At(x, y) == clGray) {
            bottom = y + 1;
            break;
        }
    }
    EXPECT_EQ(top, v.Top + 134);
    EXPECT_EQ(bottom - top, 59);
    EXPECT_EQ(p.At(x, v.Top + 40), ((x + v.Top + 40) % 2) ? clSilver : clWhite);
    EXPECT_EQ(p.At(x + 1, v.Top + 40), ((x + 1 + v.Top + 40) % 2) ? clSilver : clWhite);
    EXPECT_EQ(p.At(v.Left + 8, v.Top + 4 + 2), clBlack);  // the up arrow's tip
}

}  // namespace

namespace {

// Text through the window canvas (QPainter's glyph runs) and through the row image's own
// blending, both on white.
struct TwoRenderings {
    QImage painted;
    QImage blended;
    TwoRenderings(const std::string& text, TColor color, TFontStyles style) {
        TFont font;
        const int w = static_cast<int>(text.size()) * 8 + 8, h = 16;
        painted = QImage(w, h, QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            QPainter p(&painted);
            qt::TztQtCanvas c(p, {0, 0, w, h});
            c.SetFont(font);
            c.SetFontStyle(style);
            c.SetTextColor(color);
            c.TextOut(0, 0, text);
        }
        qt::TztQtRowImage row;
        row.SetSize(w, h);
        TztCanvas& c = row.Canvas();
        c.FillRect({0, 0, w, h}, clWhite);
        c.SetFont(font);
        c.SetFontStyle(style);
        c.SetTextColor(color);
        c.TextOut(0, 0, text);
        blended = row.Image().copy();
    }
};

TEST(QtRowText, TheRowsOwnBlendingPutsInkWhereQtDoes) {
    for (TFontStyles style : {TFontStyles(0), TFontStyles(fsBold), TFontStyles(fsItalic)}) {
        TwoRenderings r("<a href=\"x\">\xCF\xF0\xE8\xE2\xE5\xF2 W_i|</a>", clNavy, style);
        int inkPainted = 0, inkBlended = 0, maxDiff = 0;
        for (int y = 0; y < r.painted.height(); ++y)
            for (int x = 0; x < r.painted.width(); ++x) {
                const QRgb a = r.painted.pixel(x, y), b = r.blended.pixel(x, y);
                inkPainted += a != qRgb(255, 255, 255);
                inkBlended += b != qRgb(255, 255, 255);
                maxDiff = std::max({maxDiff, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_GT(inkPainted, 200) << int(style);
        EXPECT_NEAR(inkBlended, inkPainted, inkPainted / 50) << int(style);
        EXPECT_LE(maxDiff, 48) << int(style);
    }
}

TEST(QtRowText, GlyphsCopiedReadyBlendedEqualGlyphsBlendedInPlace) {
    const std::string text = "<p class=\"x\">\xC6\xE8\xE2\xEE\xE9 W</p>";
    const int w = static_cast<int>(text.size()) * 8 + 8;
    auto render = [&](bool breakThePromise) {
        qt::TztQtRowImage row;
        row.SetSize(w, 16);
        TztCanvas& c = row.Canvas();
        c.SetFont(TFont());
        c.SetFontStyle(fsBold);
        c.SetTextColor(clBlue);
        c.FillRect({0, 0, w, 16}, 0x00FFFF);
        // A pixel drawn after the fill (in its own colour, so nothing shows) means the text can no
        // longer rely on the fill and is blended pixel by pixel.
        if (breakThePromise) c.SetPixel(w - 1, 0, 0x00FFFF);
        c.TextOut(0, 0, text);
        return row.Image().copy();
    };
    const QImage copied = render(false), blended = render(true);
    EXPECT_EQ(copied, blended);
    int ink = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < w; ++x) ink += copied.pixel(x, y) != qRgb(255, 255, 0);
    EXPECT_GT(ink, 150);
}

TEST(QtRowText, UnderlinedTextStillShowsItsLine) {
    TwoRenderings r("ab  ", clBlack, fsUnderline);
    EXPECT_EQ(r.blended, r.painted);  // underlined text goes through the painter
    int underline = 0;
    for (int x = 0; x < 32; ++x)
        for (int y = 11; y < 16; ++y) underline += qRed(r.blended.pixel(x, y)) < 128;
    EXPECT_GE(underline, 28);  // under the blanks too
}

// Characters the editor's font lacks come from fallback fonts and stay in their cells: an emoji
// and a CJK character each fill (part of) their two cells and nothing beyond them, an accented
// letter its one cell, also when the glyph is wider than its box.
TEST(QtRowText, ClustersFromFallbackFontsAreDrawnInsideTheirCells) {
    const struct {
        const char* cluster;
        int cells;
    } cases[] = {{"😀", 2}, {"中", 2}, {"👩‍💻", 2}, {"е\u0301", 1}, {"₽", 1}, {"🇷🇺", 2}};
    for (const auto& c : cases) {
        qt::TztQtRowImage row;
        row.SetSize(64, 16);
        TztCanvas& canvas = row.Canvas();
        canvas.SetFont(TFont());
        canvas.SetTextColor(clBlack);
        canvas.FillRect({0, 0, 64, 16}, clWhite);
        const int left = 16, width = 8 * c.cells;
        canvas.TextOutCluster(left, 0, width, c.cluster);
        // A glyph much wider than the box is narrowed into it, never spills.
        canvas.TextOutCluster(left + width, 0, 0, c.cluster);
        int inside = 0, outside = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool ink = row.Image().pixel(x, y) != qRgb(255, 255, 255);
                (x >= left && x < left + width ? inside : outside) += ink;
            }
        EXPECT_GT(inside, 8) << c.cluster;
        EXPECT_EQ(outside, 0) << c.cluster;
    }
}

}  // namespace
