// The drawing surface the control paints on: fills, lines, pixels, glyphs, one-line text in the
// editor's code page, characters of UTF-8 text each in its cells, a clip, and an off-screen row
// image copied back in one block.
#pragma once

#include <memory>
#include <string_view>

#include "ztFont.h"
#include "ztGlyph.h"
#include "ztTypes.h"

namespace zt {

struct TSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize&, const TSize&) = default;
};

// The theme's button-face colour; a canvas resolves it when it draws.
inline constexpr TColor clBtnFace = 0xFF00000F;

class TztRowImage;

class TztCanvas {
public:
    virtual ~TztCanvas() = default;

    // Rectangles are filled from Left, Top up to, not including, Right, Bottom.
    virtual void FillRect(const TRect& r, TColor color) = 0;
    // The one-pixel outline just inside r.
    virtual void FrameRect(const TRect& r, TColor color) = 0;
    // A one-pixel line from `from` up to, not including, `to`.
    virtual void Line(TPoint from, TPoint to, TColor color) = 0;
    virtual void SetPixel(int x, int y, TColor color) = 0;
    // The glyph opaquely with its top-left at (x, y).
    virtual void DrawGlyph(int x, int y, const TztGlyph& glyph) = 0;
    // Fills r with the tile repeated from the surface's origin, so neighbouring fills line up.
    virtual void FillTiled(const TRect& r, const TztGlyph& tile) = 0;

    // Text state: the font (its style and colour are defaults that the two setters override).
    virtual void SetFont(const TFont& font) = 0;
    virtual void SetFontStyle(TFontStyles style) = 0;
    virtual void SetTextColor(TColor color) = 0;
    // Draws Windows-1251 bytes as one line, top-left at (x, y), on a transparent background:
    // no prefix characters, no tab expansion; every byte is one character.
    virtual void TextOut(int x, int y, std::string_view text) = 0;
    [[nodiscard]] virtual TSize TextExtent(std::string_view text) = 0;
    // Draws one user-perceived character of UTF-8 text (a grapheme cluster: an emoji sequence, a
    // letter with its marks) on a transparent background inside the box of `width` pixels from
    // (x, y), one text row high: centred in it, narrowed to fit when its glyphs are wider, a glyph
    // the font lacks taken from a font that has it (colour emoji, CJK), and nothing drawn outside
    // the box, so that the characters after it keep their cells.
    virtual void TextOutCluster(int x, int y, int width, std::string_view cluster) = 0;

    // Clipping narrows only; ClipBox is the bounding box of what may still be drawn.
    virtual void IntersectClipRect(const TRect& r) = 0;
    [[nodiscard]] virtual TRect ClipBox() const = 0;

    // An off-screen image of the same kind, and its block copy onto this surface.
    [[nodiscard]] virtual std::unique_ptr<TztRowImage> CreateRowImage() = 0;
    virtual void CopyRowImage(const TztRowImage& image, int x, int y) = 0;
};

// An off-screen image one text row high.
class TztRowImage {
public:
    virtual ~TztRowImage() = default;
    // Keeps the content only when the size is unchanged.
    virtual void SetSize(int width, int height) = 0;
    [[nodiscard]] virtual int Width() const = 0;
    [[nodiscard]] virtual int Height() const = 0;
    // Drawing into the image, with the origin at its top-left.
    [[nodiscard]] virtual TztCanvas& Canvas() = 0;
};

// Draws from point to point, each segment up to, not including, its end: the next segment
// starts on that pixel.
inline void Polyline(TztCanvas& c, std::initializer_list<TPoint> points, TColor color) {
    const TPoint* prev = nullptr;
    for (const TPoint& p : points) {
        if (prev) c.Line(*prev, p, color);
        prev = &p;
    }
}

}  // namespace zt
