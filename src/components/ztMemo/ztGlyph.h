// A small opaque bitmap in TColor pixels: the scroll bars' arrow glyphs and track tile.
#pragma once

#include <vector>

#include "ztTypes.h"

namespace zt {

struct TztGlyph {
    int Width = 0;
    int Height = 0;
    // Row by row from the top-left.
    std::vector<TColor> Pixels;

    TztGlyph(int width, int height, TColor background)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height), background) {}
    [[nodiscard]] TColor At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    void Set(int x, int y, TColor c) { Pixels[static_cast<std::size_t>(y * Width + x)] = c; }
};

}  // namespace zt
