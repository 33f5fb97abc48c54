// The display operations the text side calls: geometry, invalidation and the caret.
#include "ztCustomMemo.h"

namespace zt {

TRect TztCustomMemo::TextRect() const noexcept {
    const int g = GutterWidth < 3 ? 2 : GutterWidth + 2;
    const bool vertical = ScrollBars == TScrollStyle::ssVertical || ScrollBars == TScrollStyle::ssBoth;
    const bool horizontal = ScrollBars == TScrollStyle::ssHorizontal || ScrollBars == TScrollStyle::ssBoth;
    return {g + TextMargin, 2, Width() - 2 - (vertical ? ScrollBarSize : 0),
            Height() - 2 - (horizontal ? ScrollBarSize : 0)};
}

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

bool TztCustomMemo::IsLineVisible(int lineIndex) const noexcept {
    // Without a window no line is on screen.
    if (!host_ || LineHeight == 0) return false;
    const TRect tr = TextRect();
    const int lastVisible = (tr.Bottom - 1 - tr.Top) / LineHeight + TopLine - 1;
    return lineIndex >= TopLine && lineIndex <= lastVisible + 1;
}

void TztCustomMemo::InvalidateLines(int first, int last) {
    if (!host_) return;
    if (last < first) last = lines_.Count() - 1;
    TRect r = LinesRect(first, last);
    if (GutterWidth > 2) r.Left = 2;
    host_->InvalidateRect(r);
}

void TztCustomMemo::SetCaretVisible(bool show) {
    caretVisible_ = false;
    if (!host_) return;
    if (!show) {
        host_->HideCaret();
        return;
    }
    if (host_->Focused() && !HiddenCaret) {
        const TRect r = CellRect(caretCol_ - LeftCol, caretLine_ - TopLine);
        host_->SetCaretPos(r.Left, r.Top + 1);
        host_->ShowCaret();
        caretVisible_ = true;
    }
}

// Scrolling belongs to the display; a control without a window has nothing to scroll.
void TztCustomMemo::ScrollCaretIntoView() {}

void TztCustomMemo::UpdateScrollBars() {}

void TztCustomMemo::InvalidateRect(const TRect& r) {
    if (host_) host_->InvalidateRect(r);
}

void TztCustomMemo::Invalidate() {
    if (host_) host_->InvalidateAll();
}

}  // namespace zt
