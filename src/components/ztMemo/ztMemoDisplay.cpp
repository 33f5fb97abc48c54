// The display's geometry, invalidation, caret, font and colours.
#include <algorithm>
#include <cstdio>

#include "ztCustomMemo.h"
#include "ztErrors.h"

namespace zt {

TRect TztCustomMemo::TextRect() const noexcept {
    // A gutter narrower than 3 pixels counts as none, leaving 2 pixels of border; one of 30 puts
    // the text at 32 plus TextMargin.
    const int g = GutterWidth < 3 ? 2 : GutterWidth + 2;
    return {g + TextMargin, 2, Width() - 2 - (VertBarShown() ? ScrollBarSize : 0),
            Height() - 2 - (HorzBarShown() ? ScrollBarSize : 0)};
}

// col and row count from 0 at the top left of the view, not from the start of the text; callers
// subtract LeftCol and TopLine first.
TRect TztCustomMemo::CellRect(int col, int row) const noexcept {
    const TRect tr = TextRect();
    return {tr.Left + col * CharWidth, tr.Top + row * LineHeight, tr.Left + (col + 1) * CharWidth,
            tr.Top + (row + 1) * LineHeight};
}

TRect TztCustomMemo::LineRect(int lineIndex) const noexcept {
    const TRect tr = TextRect();
    const int top = tr.Top + (lineIndex - TopLine) * LineHeight;
    return {tr.Left, top, tr.Right, top + LineHeight};
}

TRect TztCustomMemo::LinesRect(int a, int b) const noexcept {
    const TRect ra = LineRect(a);
    const TRect rb = LineRect(b);
    return {std::min(ra.Left, rb.Left), std::min(ra.Top, rb.Top), std::max(ra.Right, rb.Right),
            std::max(ra.Bottom, rb.Bottom)};
}

bool TztCustomMemo::ensureMetrics() noexcept {
    if (LineHeight == 0 && host_) {
        // A lazy measurement refused by the silent abort leaves the cell size unknown; the
        // queries then answer their fixed defaults. A host that cannot measure would only have
        // the font stored again and the text repainted.
        try {
            if (host_->TextExtent(font_, "W")) SetFont(font_);
        } catch (const EAbort&) {
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tovu: the editor's font could not be measured: %s\n", error.what());
        }
    }
    // After a failed measurement LineHeight is still 0, so the next query tries again. Callers
    // that divide by the cell size depend on this answer.
    return CharWidth > 0 && LineHeight > 0;
}

TPoint TztCustomMemo::PointToCell(int x, int y) {
    if (!ensureMetrics()) return {0, 0};
    const TRect tr = TextRect();
    // The division rounds towards zero: with cells 8 wide, a point 5 pixels left of the text still
    // gives column 0, and one 9 pixels left gives -1.
    return {(x - tr.Left) / CharWidth, (y - tr.Top) / LineHeight};
}

TCaretPos TztCustomMemo::PointToPos(int x, int y) {
    if (!ensureMetrics()) return {1, 1};
    const TRect tr = TextRect();
    return {(x - tr.Left) / CharWidth + LeftCol, (y - tr.Top) / LineHeight + TopLine};
}

int TztCustomMemo::PageCols() {
    const TRect tr = TextRect();
    // This is the index, from 0, of the cell under the last pixel: a text area 805 wide with cells
    // of 8 gives 804 / 8 = 100.
    return PointToCell(tr.Right - 1, tr.Bottom - 1).x;
}

int TztCustomMemo::PageRows() {
    const TRect tr = TextRect();
    return PointToCell(tr.Right - 1, tr.Bottom - 1).y;
}

int TztCustomMemo::LastVisibleCol() {
    const TRect tr = TextRect();
    // The column under the last pixel may be cut off by the edge, so the one before it is given.
    return PointToPos(tr.Right - 1, tr.Bottom - 1).Col - 1;
}

int TztCustomMemo::LastVisibleLine() {
    const TRect tr = TextRect();
    return PointToPos(tr.Right - 1, tr.Bottom - 1).Line - 1;
}

bool TztCustomMemo::IsLineVisible(int lineIndex) {
    // Without a window, or before the font can be measured, no line is on screen.
    if (!host_ || !ensureMetrics()) return false;
    // Adding 1 takes back the 1 that LastVisibleLine subtracts, so a row only partly in view at
    // the bottom counts as visible.
    return lineIndex >= TopLine && lineIndex <= LastVisibleLine() + 1;
}

void TztCustomMemo::InvalidateLines(int first, int last) {
    if (!host_) return;
    // A last below first asks for everything from first to the end of the text.
    if (last < first) last = lineCount() - 1;
    TRect r = LinesRect(first, last);
    if (GutterWidth > 2) r.Left = TztGutter::Left;
    InvalidateRect(r);
}

void TztCustomMemo::InvalidateRect(const TRect& r) {
    if (!host_) return;
    // Rows far outside the view would give rectangles the window cannot use.
    const TRect clipped{std::max(r.Left, 0), std::max(r.Top, 0), std::min(r.Right, Width()),
                        std::min(r.Bottom, Height())};
    if (!clipped.IsEmpty()) host_->InvalidateRect(clipped);
}

void TztCustomMemo::Invalidate() {
    if (host_) host_->InvalidateAll();
}

void TztCustomMemo::SetCaretVisible(bool show) {
    // Cleared first, so that each early return leaves it false; it turns true only once the host
    // has been told to show the caret.
    caretVisible_ = false;
    if (!host_) return;
    if (!show) {
        host_->HideCaret();
        return;
    }
    if (host_->Focused() && !HiddenCaret) {
        const TRect r = CellRect(caretCell() - LeftCol, caret_.Line - TopLine);
        // One pixel below the row's top, which centres the caret of LineHeight - 2 that SetFont
        // creates.
        host_->SetCaretPos(r.Left, r.Top + 1);
        host_->ShowCaret();
        caretVisible_ = true;
    }
}

void TztCustomMemo::SetHiddenCaret(bool value) {
    if (value == HiddenCaret) return;
    HiddenCaret = value;
    // Equal flags mean the screen disagrees with the setting: hidden but still shown, or allowed
    // but not shown. Without focus only the setting is stored, and SetCaretVisible reads it later.
    if (host_ && host_->Focused() && HiddenCaret == caretVisible_) SetCaretVisible(!HiddenCaret);
}

// Everything is measured before anything is stored, so a refused font leaves the old font and cell
// size in place. Without a host the font is stored unmeasured, and ensureMetrics measures it
// later.
void TztCustomMemo::SetFont(const TFont& font) {
    std::optional<TSize> w, i, cell;
    if (host_) {
        // The monospace test takes the new face at the current size and style.
        TFont probe = font_;
        probe.Name = font.Name;
        w = host_->TextExtent(probe, "W");
        i = host_->TextExtent(probe, "i");
        if (w && i && w->cx != i->cx) throw EAbort("Monospace font required");
        cell = host_->TextExtent(font, "W");
    }
    font_ = font;
    // If any measurement is missing, the earlier cell size stays.
    if (w && i && cell) {
        CharWidth = cell->cx;
        LineHeight = cell->cy + 1;
        // A caret's height is fixed when it is created, so a shown one is made anew; showing it
        // again also places it by the new cell size. A cell height of 15 gives rows of 16 and a
        // caret of 14.
        if (caretVisible_) {
            SetCaretVisible(false);
            host_->DestroyCaret();
            host_->CreateCaret(2, LineHeight - 2);
            SetCaretVisible(true);
        }
    }
    styles_.SetTextColor(0, font.Color);
    styles_.SetFontStyle(0, font.Style);
    InvalidateRect(TextRect());
}

void TztCustomMemo::SetColor(int index, TColor value) {
    TColor* target = index == 0 ? &BkColor : index == 1 ? &SelColor : index == 2 ? &SelBkColor : nullptr;
    // An unknown index or an unchanged colour ends here, without a repaint.
    if (!target || *target == value) return;
    *target = value;
    // Style 0 carries its own copy of the background, which has to follow BkColor.
    if (index == 0) styles_.SetBkColor(0, value);
    InvalidateRect(TextRect());
}

}  // namespace zt
