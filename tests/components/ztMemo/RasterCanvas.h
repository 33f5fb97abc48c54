// A canvas over a plain pixel buffer for headless paint tests: exact fills, lines, glyphs and
// clipping; text is recorded (position, bytes, style, colour) rather than rasterised.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ztCanvas.h"

namespace zt::test {

struct TextCall {
    int x = 0, y = 0;
    std::string text;
    TFontStyles style = 0;
    TColor color = 0;
    // The box of a cluster drawn with TextOutCluster; -1 for a run of code-page text.
    int width = -1;
};

// All pixel writes end in put(), which applies the clip; text calls go to a list instead and are
// not clipped when they are made.
class RasterCanvas : public TztCanvas {
public:
    RasterCanvas(int w, int h, TColor fill = 0x123456) { resize(w, h, fill); }

    int width = 0, height = 0;
    std::vector<TColor> pixels;
    // Text drawn so far; a row image's text is taken by the copy that shows it.
    mutable std::vector<TextCall> texts;
    // Half-open, and also the only guard of the pixel buffer: it starts as the whole canvas, and
    // IntersectClipRect can only narrow it, so a write that passes it stays inside.
    TRect clip;
    int rowCopies = 0;

    // Rows are stored one after another: with a width of 10, point (3, 2) is index 23. The point
    // must lie on the canvas, as nothing checks it here.
    [[nodiscard]] TColor At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    // The text calls whose cell starts at window point (x, y).
    [[nodiscard]] const TextCall* TextAt(int x, int y) const {
        // The first match in drawing order wins. The pointer goes into the vector, so it holds
        // only until more text is recorded or the list is cleared.
        for (const TextCall& t : texts)
            if (t.x == x && t.y == y) return &t;
        return nullptr;
    }

    void FillRect(const TRect& r, TColor color) override {
        for (int y = std::max(r.Top, clip.Top); y < std::min(r.Bottom, clip.Bottom); ++y)
            for (int x = std::max(r.Left, clip.Left); x < std::min(r.Right, clip.Right); ++x) put(x, y, color);
    }
    // The frame lies inside the rectangle, since Right and Bottom are exclusive.
    void FrameRect(const TRect& r, TColor color) override {
        for (int x = r.Left; x < r.Right; ++x) {
            put(x, r.Top, color);
            put(x, r.Bottom - 1, color);
        }
        for (int y = r.Top; y < r.Bottom; ++y) {
            put(r.Left, y, color);
            put(r.Right - 1, y, color);
        }
    }
    // Bresenham's line without its end point, so equal ends draw nothing. From (0, 0) to (3, 1)
    // err starts at 2 and the pixels set are (0, 0), (1, 0) and (2, 1).
    void Line(TPoint a, TPoint b, TColor color) override {
        const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
        const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
        int err = dx + dy;
        while (!(a == b)) {
            put(a.x, a.y, color);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                a.x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                a.y += sy;
            }
        }
    }
    void SetPixel(int x, int y, TColor color) override { put(x, y, color); }
    void DrawGlyph(int x, int y, const TztGlyph& g) override {
        for (int gy = 0; gy < g.Height; ++gy)
            for (int gx = 0; gx < g.Width; ++gx) put(x + gx, y + gy, g.At(gx, gy));
    }
    // The pattern is anchored at the canvas origin, not at the rectangle, so neighbouring fills
    // join without a seam: with a tile 8 wide, x = 10 takes column 2.
    void FillTiled(const TRect& r, const TztGlyph& tile) override {
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) put(x, y, tile.At(x % tile.Width, y % tile.Height));
    }
    // Takes style and colour from the font as well, so a separate style or colour must be set
    // after the font.
    void SetFont(const TFont& f) override {
        font = f;
        style = f.Style;
        textColor = f.Color;
    }
    void SetFontStyle(TFontStyles s) override { style = s; }
    void SetTextColor(TColor c) override { textColor = c; }
    void TextOut(int x, int y, std::string_view text) override {
        texts.push_back({x, y, std::string(text), style, textColor});
    }
    // Counts bytes, not characters: a two-byte UTF-8 letter measures 16.
    [[nodiscard]] TSize TextExtent(std::string_view text) override { return {static_cast<int>(text.size()) * 8, 15}; }
    void TextOutCluster(int x, int y, int width, std::string_view cluster) override {
        texts.push_back({x, y, std::string(cluster), style, textColor, width});
    }
    // Rectangles that do not meet leave an empty or inverted clip, which no pixel passes.
    void IntersectClipRect(const TRect& r) override {
        clip = {std::max(clip.Left, r.Left), std::max(clip.Top, r.Top), std::min(clip.Right, r.Right),
                std::min(clip.Bottom, r.Bottom)};
    }
    [[nodiscard]] TRect ClipBox() const override { return clip; }
    [[nodiscard]] std::unique_ptr<TztRowImage> CreateRowImage() override;
    void CopyRowImage(const TztRowImage& image, int x, int y) override;

    TFont font;
    TFontStyles style = 0;
    TColor textColor = 0;

protected:
    // Drops the old pixels and opens the clip to the full new size; a negative side gives an empty
    // buffer.
    void resize(int w, int h, TColor fill) {
        width = w;
        height = h;
        pixels.assign(static_cast<std::size_t>(std::max(w, 0) * std::max(h, 0)), fill);
        clip = {0, 0, w, h};
    }
    void put(int x, int y, TColor c) {
        if (x >= clip.Left && x < clip.Right && y >= clip.Top && y < clip.Bottom)
            pixels[static_cast<std::size_t>(y * width + x)] = c;
    }
};

class RasterRowImage : public TztRowImage {
public:
    RasterCanvas surface{0, 0};
    int sizings = 0;

    void SetSize(int w, int h) override {
        // At an unchanged size the old pixels, clip and font stay, so a painter must cover the
        // whole row again. A new surface gets a fill unlike the canvas default, which makes
        // unpainted parts of a row show after the copy.
        if (w != surface.width || h != surface.height) surface = RasterCanvas(w, h, 0xABCDEF);
        surface.texts.clear();
        // Counts every call, including those that keep the size.
        ++sizings;
    }
    [[nodiscard]] int Width() const override { return surface.width; }
    [[nodiscard]] int Height() const override { return surface.height; }
    [[nodiscard]] TztCanvas& Canvas() override { return surface; }
};

// Defined down here because it needs the complete row image type, which itself holds a canvas by
// value.
inline std::unique_ptr<TztRowImage> RasterCanvas::CreateRowImage() { return std::make_unique<RasterRowImage>(); }

inline void RasterCanvas::CopyRowImage(const TztRowImage& image, int x, int y) {
    // The reference cast throws std::bad_cast for a row image of another class.
    const RasterCanvas& row = dynamic_cast<const RasterRowImage&>(image).surface;
    ++rowCopies;
    for (int ry = 0; ry < row.height; ++ry)
        for (int rx = 0; rx < row.width; ++rx) put(x + rx, y + ry, row.At(rx, ry));
    // Text inside the copied part shows at window coordinates; text under the clip is lost.
    for (const TextCall& t : row.texts) {
        // Only the start point is tested against the clip: text at (16, 0) in a row copied to (40,
        // 32) lands at (56, 32), while text starting left of the clip is dropped even if its tail
        // would reach inside.
        TextCall w = t;
        w.x += x;
        w.y += y;
        if (w.x >= clip.Left && w.x < clip.Right && w.y >= clip.Top && w.y < clip.Bottom) texts.push_back(w);
    }
    // Each row's text is taken by its own copy.
    row.texts.clear();
}

}  // namespace zt::test
