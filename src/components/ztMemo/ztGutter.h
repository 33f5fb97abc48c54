// The optional strip at the editor's left edge where the owner draws per-line marks and takes
// clicks per line; the control draws only its background and a two-pixel separator.
#pragma once

#include "ztCanvas.h"

namespace zt {

// What the gutter asks of the control it belongs to.
class TztGutterHost {
public:
    // The first line shown, the number of lines and the height of a row in pixels (0 while the
    // font has not been measured).
    [[nodiscard]] virtual int GutterFirstLine() const = 0;
    [[nodiscard]] virtual int GutterLineCount() const = 0;
    [[nodiscard]] virtual int GutterRowHeight() const = 0;
    // Whether anyone draws marks into the cells; the gutter then asks for each line shown.
    [[nodiscard]] virtual bool DrawsGutterCells() const = 0;
    virtual void DrawGutterCell(TztCanvas& canvas, int line, const TRect& cell) = 0;

protected:
    ~TztGutterHost() = default;
};

class TztGutter {
public:
    explicit TztGutter(TztGutterHost& host) noexcept : host_(host) {}

    // Inside the control's two-pixel frame.
    static constexpr int Left = 2;
    static constexpr int Top = 2;
    int Width = 0;
    int Height = 0;
    TColor Color = clBtnFace;

    [[nodiscard]] TRect BoundsRect() const noexcept { return {Left, Top, Left + Width, Top + Height}; }

    // The separator, the background, then one cell per line from the first line shown down.
    void Paint(TztCanvas& canvas) const;

private:
    TztGutterHost& host_;
};

}  // namespace zt
