// The gutter's painting.
#include "ztGutter.h"

#include "ztCustomMemo.h"

namespace zt {

void TztGutter::Paint(TztCanvas& canvas) const {
    const int r = Left + Width;
    const int bottom = Top + Height;
    canvas.Line({r - 1, Top}, {r - 1, bottom}, clGray);
    canvas.Line({r - 2, Top}, {r - 2, bottom}, clWhite);
    canvas.FillRect({Left, Top, r - 2, bottom}, Color);
    if (!owner_.OnGutterDraw || owner_.LineHeight <= 0) return;
    // The last cell may reach below the strip; the horizontal bar painted afterwards covers it.
    int line = owner_.TopLine;
    for (int y = Top; y < bottom && line < owner_.Lines().Count(); y += owner_.LineHeight, ++line)
        owner_.OnGutterDraw(owner_, canvas, line, TRect{Left, y, r - 2, y + owner_.LineHeight});
}

}  // namespace zt
