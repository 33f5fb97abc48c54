// A scroll bar drawn inside its owner's window: arrow buttons, a checkered track and a thumb whose
// length shows the visible share; a click acts when the button is released.
#pragma once

#include "ztCanvas.h"
#include "ztIntObject.h"

namespace zt {

class TztScrollableObject;

class TztIntScrollBar : public TztIntObject {
public:
    enum TState { stNone = 0, stFirstButton, stSecondButton, stPageBefore, stPageAfter, stThumb };

    // kind: 0 horizontal, 1 vertical; thickness is the vertical bar's Width or the horizontal
    // bar's Height.
    TztIntScrollBar(TztScrollableObject& owner, int kind, int thickness = 0) noexcept : owner_(owner), kind_(kind) {
        (Vertical() ? Width : Height) = thickness;
    }

    [[nodiscard]] int Kind() const noexcept { return kind_; }
    [[nodiscard]] bool Vertical() const noexcept { return kind_ == 1; }

    // Bounds in the owner's client pixels, and the scroll values; all set by the owner.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Max = 0;
    int Range = 0;
    int Position = 0;
    int ButtonSize = 16;

    [[nodiscard]] TState State() const noexcept { return state_; }
    [[nodiscard]] int DragOffsetX() const noexcept { return dragOffsetX_; }
    [[nodiscard]] int DragOffsetY() const noexcept { return dragOffsetY_; }

    [[nodiscard]] TRect BoundsRect() const noexcept { return {Left, Top, Left + Width, Top + Height}; }
    [[nodiscard]] TRect FirstButtonRect() const noexcept;
    [[nodiscard]] TRect SecondButtonRect() const noexcept;
    [[nodiscard]] TRect TrackRect() const noexcept;
    // Empty (0, 0, 0, 0) when there is nothing to scroll or the thumb would fill the track.
    [[nodiscard]] TRect ThumbRect() const noexcept;
    [[nodiscard]] TRect PageBeforeRect() const noexcept;
    [[nodiscard]] TRect PageAfterRect() const noexcept;

    void Paint(TztCanvas& canvas) const;

    bool MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    bool MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    bool MouseMove(TShiftState shift, int x, int y) override;
    void DragThumb(int x, int y);

private:
    [[nodiscard]] TRect pressedRect() const noexcept;
    void paintButton(TztCanvas& canvas, const TRect& r, bool pressed, const TztGlyph& glyph) const;

    TztScrollableObject& owner_;
    int kind_;
    TState state_ = stNone;
    int dragOffsetX_ = 0;
    int dragOffsetY_ = 0;
};

}  // namespace zt
