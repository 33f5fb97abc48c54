// Text drawn straight into an RGB32 image: each byte's glyph coverage, as Qt rasterises it,
// blended in the text colour. The row image draws with it, a row holding one text run per style
// change, where QPainter's set-up for each run and glyph costs more than the pixels.
#pragma once

#include <QImage>
#include <string_view>
#include <vector>

#include "ztCanvas.h"

namespace zt::qt {

struct TztQtFace;

// The inked pixels of one glyph, placed relative to the top-left of its cell.
struct TztGlyphMask {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<uchar> Alpha;
};

// Built on first use and kept for the run, as the faces are.
[[nodiscard]] const TztGlyphMask& GlyphMask(const TztQtFace& face, unsigned char byte);

// An area of the image known to hold one colour, as a fill just left it.
struct TztUniformArea {
    TRect Rect;
    TColor Color = 0;
};

// The glyphs of text in one colour, the first cell's top-left at (x, y), each byte advancing by
// its whole-pixel advance; nothing outside clip changes. Where a glyph falls wholly on `under`
// and on no glyph drawn before it, it is copied ready blended for that pair of colours: the
// same pixels, without the arithmetic.
void BlendText(QImage& image, const TRect& clip, int x, int y, std::string_view text, const TztQtFace& face,
               TColor color, const TztUniformArea* under = nullptr);

}  // namespace zt::qt
