// The windowless scroll bar: part geometry, painting and the press-release cycle.
#include "ztIntScrollBar.h"

#include "ztBevel.h"
#include "ztRound.h"
#include "ztScrollGlyphs.h"
#include "ztScrollableObject.h"

namespace zt {

namespace {

// An empty part (no thumb, no page areas) contains no point, not even (0, 0).
bool hits(int x, int y, const TRect& r) noexcept { return !(r == TRect{}) && PointInRect({x, y}, r); }

}  // namespace

// Part rectangles start one pixel in from the bar's left edge (vertical) or top edge (horizontal);
// Paint draws the separating line in that pixel.
TRect TztIntScrollBar::FirstButtonRect() const noexcept {
    if (Vertical()) return {Left + 1, Top, Left + Width, Top + ButtonSize};
    return {Left, Top + 1, Left + ButtonSize, Top + Height};
}

TRect TztIntScrollBar::SecondButtonRect() const noexcept {
    if (Vertical()) return {Left + 1, Top + Height - ButtonSize, Left + Width, Top + Height};
    return {Left + Width - ButtonSize, Top + 1, Left + Width, Top + Height};
}

TRect TztIntScrollBar::TrackRect() const noexcept {
    if (Vertical()) return {Left + 1, Top + ButtonSize, Left + Width, Top + Height - ButtonSize};
    return {Left + ButtonSize, Top + 1, Left + Width - ButtonSize, Top + Height};
}

// The thumb takes the share (Max - Range) / Max of the track, and Position moves it through what
// remains. A vertical bar with Height 200, ButtonSize 16, Max 100, Range 80 and Position 40 has a
// track of 168, a ratio of 0.25, a size of 33.6 rounded to 34, and an offset of 134 * 40 / 80 + 16
// = 83.
TRect TztIntScrollBar::ThumbRect() const noexcept {
    if (Range <= 0) return {};
    const int length = Vertical() ? Height : Width;
    const int track = length - 2 * ButtonSize;
    const double ratio = static_cast<double>(Max - Range) / Range;
    int size = 8;
    // If Max does not exceed Range, the size stays at the minimum of 8.
    if (ratio > 0) size = std::max(8, RoundHalfEven(track * ratio / (ratio + 1)));
    // This also catches a bar too short for its buttons, where track is zero or negative.
    if (size >= track) return {};
    // Widened before multiplying, so that a large Position cannot overflow int.
    const long long travel = static_cast<long long>(track - size) * Position;
    const int offset = RoundHalfEven(static_cast<double>(travel) / Range) + ButtonSize;
    if (Vertical()) return {Left + 1, Top + offset, Left + Width, Top + offset + size};
    return {Left + offset, Top + 1, Left + offset + size, Top + Height};
}

// Both page areas are derived from the thumb, so they move with Position and vanish together with
// it.
TRect TztIntScrollBar::PageBeforeRect() const noexcept {
    const TRect thumb = ThumbRect();
    if (thumb == TRect{}) return {};
    if (Vertical()) return {Left + 1, Top + ButtonSize, Left + Width, thumb.Top - 1};
    return {Left + ButtonSize, Top + 1, thumb.Left - 1, Top + Height};
}

TRect TztIntScrollBar::PageAfterRect() const noexcept {
    const TRect thumb = ThumbRect();
    if (thumb == TRect{}) return {};
    if (Vertical()) return {Left + 1, thumb.Bottom, Left + Width, Top + Height - ButtonSize};
    return {thumb.Right, Top + 1, Left + Width - ButtonSize, Top + Height};
}

// A pressed button gets a flat grey frame instead of the raised bevel, and its glyph shifts one
// pixel right and down.
void TztIntScrollBar::paintButton(TztCanvas& canvas, const TRect& r, bool pressed, const TztGlyph& glyph) const {
    canvas.FillRect(r, clSilver);
    int d = 0;
    if (pressed) {
        canvas.FrameRect(r, clGray);
        d = 1;
    } else {
        DrawBevel(canvas, r, TBevelStyle::bsThinRaised);
    }
    if (Vertical())
        canvas.DrawGlyph(r.Left + (Width - 1 - 7) / 2 + d, r.Top + (ButtonSize - 8) / 2 + d, glyph);
    else
        canvas.DrawGlyph(r.Left + (ButtonSize - 8) / 2 + d, r.Top + (Height - 1 - 7) / 2 + d, glyph);
}

void TztIntScrollBar::Paint(TztCanvas& canvas) const {
    if (Vertical())
        canvas.Line({Left, Top}, {Left, Top + Height}, clSilver);
    else
        canvas.Line({Left, Top}, {Left + Width, Top}, clSilver);
    paintButton(canvas, FirstButtonRect(), state_ == stFirstButton, Vertical() ? ArrowUp() : ArrowLeft());
    paintButton(canvas, SecondButtonRect(), state_ == stSecondButton, Vertical() ? ArrowDown() : ArrowRight());
    // Order matters from here: the tile covers the whole track, the pressed page area goes over
    // it, and the thumb comes last.
    canvas.FillTiled(TrackRect(), TrackTile());
    if (state_ == stPageBefore) canvas.FillRect(PageBeforeRect(), clGray);
    if (state_ == stPageAfter) canvas.FillRect(PageAfterRect(), clGray);
    const TRect thumb = ThumbRect();
    if (!(thumb == TRect{})) {
        canvas.FillRect(thumb, clSilver);
        DrawBevel(canvas, thumb, TBevelStyle::bsThinRaised);
    }
}

// Maps the current state to its rectangle, so callers must read it before they change state_. The
// thumb and the idle state give an empty one.
TRect TztIntScrollBar::pressedRect() const noexcept {
    switch (state_) {
        case stFirstButton: return FirstButtonRect();
        case stSecondButton: return SecondButtonRect();
        case stPageBefore: return PageBeforeRect();
        case stPageAfter: return PageAfterRect();
        default: return {};
    }
}

// Records which part was pressed; scrolling waits for MouseUp, or for MouseMove when the thumb is
// held. The mouse button is not checked.
bool TztIntScrollBar::MouseDown(TMouseButton, TShiftState, int x, int y) {
    if (Width == 0 || Height == 0) return false;
    const TState parts[] = {stFirstButton, stSecondButton, stPageBefore, stPageAfter};
    for (TState part : parts) {
        // Set before the hit test because pressedRect reads state_; a miss is overwritten by the
        // next part or by stNone below.
        state_ = part;
        const TRect r = pressedRect();
        if (hits(x, y, r)) {
            owner_.InvalidateRect(r);
            return true;
        }
    }
    state_ = stNone;
    const TRect thumb = ThumbRect();
    if (hits(x, y, thumb)) {
        state_ = stThumb;
        // Where the thumb was grabbed, so that DragThumb keeps the same point of it under the
        // pointer.
        dragOffsetX_ = x - thumb.Left;
        dragOffsetY_ = y - thumb.Top;
        return true;
    }
    return false;
}

bool TztIntScrollBar::MouseMove(TShiftState, int x, int y) {
    if (Width == 0 || Height == 0) return false;
    if (state_ == stNone) return false;
    if (state_ == stThumb) {
        DragThumb(x, y);
        return true;
    }
    const TRect r = pressedRect();
    // Still over the pressed part: the press stands, and the event is reported as not taken.
    if (hits(x, y, r)) return false;
    // Leaving the part cancels the press: coming back does not restore it, and the release then
    // scrolls nothing.
    state_ = stNone;
    owner_.InvalidateRect(r);
    return true;
}

bool TztIntScrollBar::MouseUp(TMouseButton, TShiftState, int, int) {
    if (Width == 0 || Height == 0) return false;
    const TState was = state_;
    if (was == stNone) return false;
    // Fetched while state_ still names the part; the state is cleared before the owner is called,
    // so a repaint from there shows the part released.
    const TRect r = pressedRect();
    state_ = stNone;
    switch (was) {
        case stFirstButton:
            owner_.InvalidateRect(r);
            owner_.ScrollBy(*this, -1);
            break;
        case stSecondButton:
            owner_.InvalidateRect(r);
            owner_.ScrollBy(*this, +1);
            break;
        case stPageBefore:
            owner_.InvalidateRect(r);
            owner_.ScrollPages(*this, -1);
            break;
        case stPageAfter:
            owner_.InvalidateRect(r);
            owner_.ScrollPages(*this, +1);
            break;
        default: break;
    }
    return true;
}

// Inverts ThumbRect's offset: with a track of 168, a thumb of 34 and Range 80, p = 67 gives 67 *
// 80 / 134 = 40.
void TztIntScrollBar::DragThumb(int x, int y) {
    const TRect thumb = ThumbRect();
    const TRect track = TrackRect();
    int travel, p;
    if (Vertical()) {
        travel = track.Height() - thumb.Height();
        p = y - dragOffsetY_ - (Top + ButtonSize);
    } else {
        travel = track.Width() - thumb.Width();
        p = x - dragOffsetX_ - (Left + ButtonSize);
    }
    // Without a thumb (the range vanished during the drag) there is nothing to follow.
    if (thumb == TRect{} || travel <= 0) return;
    // Not clamped here: a pointer dragged beyond the track gives a value below 0 or above Range.
    const int newPos = RoundHalfEven(static_cast<double>(p) * Range / travel);
    const int actual = owner_.ScrollPosition(*this);
    // The owner takes a relative move, so the difference is measured from its own position, not
    // from the Position field.
    if (newPos != actual) owner_.ScrollBy(*this, newPos - actual);
}

}  // namespace zt
