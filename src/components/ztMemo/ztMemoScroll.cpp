// Scrolling: the view moved by the bars and the wheel, the bars kept in step with the text, and
// the caret kept in view.
#include <algorithm>
#include <cstdlib>

#include "ztCustomMemo.h"

namespace zt {

// The bar is told by its address: one that is not vertBar_ counts as the horizontal bar.
void TztCustomMemo::ScrollBy(TztIntScrollBar& bar, int delta) { scrollView(&bar == &vertBar_, delta); }

void TztCustomMemo::ScrollPages(TztIntScrollBar& bar, int count) {
    const bool vertical = &bar == &vertBar_;
    ScrollBy(bar, count * (vertical ? PageRows() : PageCols()));
}

int TztCustomMemo::ScrollPosition(const TztIntScrollBar& bar) const { return &bar == &vertBar_ ? TopLine : LeftCol; }

void TztCustomMemo::scrollView(bool vertical, int delta) {
    TztIntScrollBar& bar = vertical ? vertBar_ : horzBar_;
    int& view = vertical ? TopLine : LeftCol;
    const int old = view;
    view = std::max(std::min(view + delta, bar.Range), 0);
    if (view == old) return;
    SetCaretVisible(false);
    if (vertical) {
        if (caret_.Line < TopLine) SetCaretLine(TopLine);
        if (LastVisibleLine() < caret_.Line) SetCaretLine(LastVisibleLine());
        moveTextPixels(0, (old - TopLine) * LineHeight);
    } else {
        if (caretCell() < LeftCol) setCaretCell(LeftCol);
        if (LastVisibleCol() < caretCell()) setCaretCell(LastVisibleCol());
        moveTextPixels((old - LeftCol) * CharWidth, 0);
    }
    InvalidateRect(bar.BoundsRect());
    if (vertical) InvalidateGutter();
    SetCaretVisible(true);
}

// Shifts what is already on screen and repaints just the strip laid bare. One of dx and dy has to
// be zero, as scrollView passes them; with both set the strip would shrink to a corner.
void TztCustomMemo::moveTextPixels(int dx, int dy) {
    if (!host_) return;
    const TRect tr = TextRect();
    if (tr.IsEmpty()) return;
    // Nothing of the old picture would remain after such a move, so the whole rectangle is
    // repainted.
    if (std::abs(dx) >= tr.Width() || std::abs(dy) >= tr.Height()) {
        InvalidateRect(tr);
        return;
    }
    host_->ScrollRect(tr, dx, dy);
    TRect strip = tr;
    // With a Bottom of 200 and dy = -48, the rows from 152 down are repainted.
    if (dy < 0) strip.Top = tr.Bottom + dy;
    if (dy > 0) strip.Bottom = tr.Top + dy;
    if (dx < 0) strip.Left = tr.Right + dx;
    if (dx > 0) strip.Right = tr.Left + dx;
    InvalidateRect(strip);
}

void TztCustomMemo::UpdateScrollBars() {
    // Without a window, or before the font is measured, there is no view to scroll.
    if (!host_ || !ensureMetrics()) return;
    // The vertical bar goes first, because updateHorzBar subtracts its Width.
    if (VertBarShown()) updateVertBar();
    if (HorzBarShown()) updateHorzBar();
}

void TztCustomMemo::updateVertBar() {
    const TRect tr = TextRect();
    const int n = lineCount();
    TztIntScrollBar& bar = vertBar_;
    bar.Width = ScrollBarSize;
    bar.Height = tr.Bottom - tr.Top + 1;
    bar.Left = tr.Right;
    bar.Top = tr.Top;
    const int oldRange = bar.Range;
    const int last = LastVisibleLine();
    int range = (n - 1) - (last - TopLine);
    int p = TopLine;
    if (TopLine > 0 && last > n - 1) {
        // Blank rows show below the last line: the view may come back by that many.
        p = std::max(TopLine - (last - (n - 1)), 0);
        range = p;
    }
    bar.Range = std::max(range, 0);
    bar.Position = p;
    bar.Max = n;
    if (bar.Range != oldRange) {
        if (p != TopLine) {
            ScrollBy(bar, p - TopLine);
            InvalidateGutter();
        }
        InvalidateRect(bar.BoundsRect());
    }
}

void TztCustomMemo::updateHorzBar() {
    const TRect tr = TextRect();
    const int m = MaxLineLength();
    TztIntScrollBar& bar = horzBar_;
    bar.Width = Width() - 4 - (VertBarShown() ? vertBar_.Width : 0);
    bar.Height = ScrollBarSize;
    bar.Left = 2;
    bar.Top = tr.Bottom;
    const int oldRange = bar.Range;
    if (LeftCol > 0 && LastVisibleCol() - LeftCol >= m) {
        // Every line fits from column 0 (the window grew, the long line went): the view comes
        // home instead of hiding the start of every line.
        LeftCol = 0;
        InvalidateRect(tr);
    }
    const int lastCol = LastVisibleCol();
    // The view may go two columns past the column after the longest line's end.
    const int extra = std::max(lastCol - m, 2);
    bar.Range = std::max(m - (lastCol - LeftCol) + extra, 0);
    bar.Position = LeftCol;
    bar.Max = m;
    if (bar.Range != oldRange) {
        if (bar.Range == 0) {
            LeftCol = 0;
            InvalidateRect(tr);
            InvalidateGutter();
        }
        InvalidateRect(bar.BoundsRect());
    }
}

void TztCustomMemo::ScrollCaretIntoView() {
    if (!host_ || !ensureMetrics()) return;
    bool changed = false;
    // A view without a whole cell would chase the caret (and, held at the edge, move it) forever.
    if (PageCols() >= 1) {
        // LeftCol and the view's columns are cells; in a UTF-8 document the caret's cell is not
        // its byte.
        const int cell = caretCell();
        if (cell < LeftCol) {
            LeftCol = std::max(cell - 2, 0);
            changed = true;
        }
        if (LastVisibleCol() < cell) {
            if (HorzBarShown() || ScrollMode == TScrollMode::smAuto)
                LeftCol += cell - LastVisibleCol() + 2;
            else
                setCaretCell(LastVisibleCol());
            changed = true;
        }
    }
    if (PageRows() >= 1) {
        if (caret_.Line < TopLine) {
            TopLine = std::max(caret_.Line, 0);
            changed = true;
        }
        if (LastVisibleLine() < caret_.Line) {
            if (VertBarShown() || ScrollMode == TScrollMode::smAuto)
                TopLine += caret_.Line - LastVisibleLine();
            else
                SetCaretLine(LastVisibleLine());
            changed = true;
        }
    }
    if (changed) Invalidate();
}

// The bars come first because updating them can move TopLine and LeftCol; the caret is then
// checked against the view that results.
void TztCustomMemo::UpdateLayout() {
    UpdateScrollBars();
    UpdateGutterBounds();
    ScrollCaretIntoView();
    Invalidate();
}

void TztCustomMemo::SetScrollBars(TScrollStyle value) {
    if (value == ScrollBars) return;
    ScrollBars = value;
    UpdateLayout();
}

void TztCustomMemo::SetWheelLines(int systemValue) noexcept {
    // Values from 0 to 100 are taken as they are, others become 3. With 0 the wheel scrolls
    // nothing.
    wheelLines_ = systemValue < 0 || systemValue > 100 ? 3 : systemValue;
}

// Small deltas add up until they make a step of 120, and the rest is kept for the next call: 50,
// 50 and 50 give one step and leave 30. A positive delta moves towards the start of the text.
void TztCustomMemo::MouseWheel(int delta) {
    wheelRemainder_ += delta;
    while (std::abs(wheelRemainder_) >= 120) {
        if (wheelRemainder_ >= 0) {
            ScrollBy(vertBar_, -wheelLines_);
            wheelRemainder_ -= 120;
        } else {
            ScrollBy(vertBar_, wheelLines_);
            wheelRemainder_ += 120;
        }
    }
}

// ---------------------------------------------------------------- gutter

void TztCustomMemo::SetGutterWidth(int value) {
    GutterWidth = value;
    gutter_.Width = value;
    UpdateLayout();
}

void TztCustomMemo::SetGutterColor(TColor value) {
    if (value == gutter_.Color) return;
    gutter_.Color = value;
    InvalidateGutter();
}

void TztCustomMemo::UpdateGutterBounds() {
    const TRect tr = TextRect();
    gutter_.Width = GutterWidth;
    gutter_.Height = tr.Bottom - tr.Top;
}

void TztCustomMemo::InvalidateGutter() {
    // The rectangle is brought up to date first, or the area repainted would have the old size.
    UpdateGutterBounds();
    InvalidateRect(gutter_.BoundsRect());
}

}  // namespace zt
