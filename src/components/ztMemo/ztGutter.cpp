// The gutter's painting.
#include "ztGutter.h"

namespace zt {

void TztGutter::Paint(TztCanvas& canvas) const {
    const int r = Left + Width;
    const int bottom = Top + Height;
    canvas.Line({r - 1, Top}, {r - 1, bottom}, clGray);
    canvas.Line({r - 2, Top}, {r - 2, bottom}, clWhite);
    canvas.FillRect({Left, Top, r - 2, bottom}, Color);
    const int rowHeight = host_.GutterRowHeight();
    if (!host_.DrawsGutterCells() || rowHeight <= 0) return;
    // The last cell may reach below the strip; the horizontal bar painted afterwards covers it.
    const int count = host_.GutterLineCount();
    int line = host_.GutterFirstLine();
    for (int y = Top; y < bottom && line < count; y += rowHeight, ++line)
        host_.DrawGutterCell(canvas, line, TRect{Left, y, r - 2, y + rowHeight});
}

}  // namespace zt
