// The scroll bars' bitmaps: black arrows on silver, drawn as runs of pixels.
#include "ztScrollGlyphs.h"

namespace zt {

namespace {

// A horizontal run from x0 to x1 at y, or (transposed) a vertical run from y0 to y1 at x.
struct Run {
    int from, to, at;
};

TztGlyph arrow(int width, int height, std::initializer_list<Run> runs, bool vertical) {
    TztGlyph g(width, height, clSilver);
    for (const Run& r : runs)
        for (int i = r.from; i <= r.to; ++i) {
            if (vertical)
                g.Set(r.at, i, clBlack);
            else
                g.Set(i, r.at, clBlack);
        }
    return g;
}

}  // namespace

const TztGlyph& TrackTile() {
    static const TztGlyph tile = [] {
        TztGlyph g(8, 8, clWhite);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                if ((x + y) % 2 == 1) g.Set(x, y, clSilver);
        return g;
    }();
    return tile;
}

const TztGlyph& ArrowUp() {
    static const TztGlyph g = arrow(7, 8, {{3, 3, 2}, {2, 4, 3}, {1, 5, 4}, {0, 6, 5}}, false);
    return g;
}

const TztGlyph& ArrowDown() {
    static const TztGlyph g = arrow(7, 8, {{0, 6, 2}, {1, 5, 3}, {2, 4, 4}, {3, 3, 5}}, false);
    return g;
}

const TztGlyph& ArrowLeft() {
    static const TztGlyph g = arrow(8, 7, {{3, 3, 2}, {2, 4, 3}, {1, 5, 4}, {0, 6, 5}}, true);
    return g;
}

const TztGlyph& ArrowRight() {
    static const TztGlyph g = arrow(8, 7, {{0, 6, 2}, {1, 5, 3}, {2, 4, 4}, {3, 3, 5}}, true);
    return g;
}

}  // namespace zt
