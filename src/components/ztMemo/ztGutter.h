// The optional strip at the editor's left edge where the owner draws per-line marks and takes
// clicks per line; the control draws only its background and a two-pixel separator.
#pragma once

#include "ztCanvas.h"

namespace zt {

class TztCustomMemo;

class TztGutter {
public:
    explicit TztGutter(TztCustomMemo& owner) noexcept : owner_(owner) {}

    // Inside the control's two-pixel frame.
    static constexpr int Left = 2;
    static constexpr int Top = 2;
    int Width = 0;
    int Height = 0;
    TColor Color = clBtnFace;

    [[nodiscard]] TRect BoundsRect() const noexcept { return {Left, Top, Left + Width, Top + Height}; }

    // The separator, the background, then one OnGutterDraw cell per line from TopLine down.
    void Paint(TztCanvas& canvas) const;

private:
    TztCustomMemo& owner_;
};

}  // namespace zt
