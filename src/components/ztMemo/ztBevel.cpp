// Bevels drawn with four pens, outer top-left first.
#include "ztBevel.h"

namespace zt {

// Draws a one-pixel edge just inside r, light on one side and dark on the other, with two more
// lines inside it when sunken.
void DrawBevel(TztCanvas& canvas, const TRect& r, TBevelStyle style) {
    const int l = r.Left, t = r.Top, rt = r.Right, b = r.Bottom;
    const bool sunken = style == TBevelStyle::bsSunken;
    Polyline(canvas, {{l, b - 1}, {l, t}, {rt, t}}, sunken ? clGray : clWhite);
    if (sunken) {
        Polyline(canvas, {{l + 1, b}, {l + 1, t + 1}, {rt, t + 1}}, clBlack);
        Polyline(canvas, {{l + 1, b - 2}, {rt - 2, b - 2}, {rt - 2, t + 1}}, 0xD0D0D0);
    }
    // Drawn last, so the shared bottom-left pixel takes this colour.
    Polyline(canvas, {{l, b - 1}, {rt - 1, b - 1}, {rt - 1, t}}, sunken ? clWhite : clGray);
}

}  // namespace zt
