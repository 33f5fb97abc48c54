// Glyph coverage masks and their blending into the row image.
#include "ztQtGlyphMasks.h"

#include <QGlyphRun>
#include <QPainter>
#include <array>
#include <climits>
#include <map>
#include <memory>
#include <tuple>

#include "ztQtFont.h"

namespace zt::qt {

namespace {

// Room around the cell for glyphs that reach beyond it (accents, italic overhang).
constexpr int kPad = 4;

// Rasterises the glyph once onto a larger scratch image, finds the smallest box around its
// non-zero pixels and keeps just that box. A glyph without ink gives a mask of zero size with
// empty Alpha.
std::unique_ptr<TztGlyphMask> makeMask(const TztQtFace& face, unsigned char byte) {
    auto mask = std::make_unique<TztGlyphMask>();
    const int advance = face.Advance(byte);
    // The cell has a whole advance plus kPad free on either side: an advance of 8 and a height of
    // 16 give 32 by 24 pixels, with the cell's corner at (12, 4). Ink beyond that is cut off.
    QImage coverage(advance + 2 * (advance + kPad), face.Height + 2 * kPad, QImage::Format_Alpha8);
    // A new QImage holds undefined pixels, which the scan below would take for ink.
    coverage.fill(0);
    {
        QPainter p(&coverage);
        p.setPen(Qt::black);
        QGlyphRun run;
        run.setRawFont(face.Raw);
        run.setGlyphIndexes({face.Glyphs[byte]});
        // A glyph run is placed by its baseline, hence the ascent added to the top of the cell.
        run.setPositions({QPointF(advance + kPad, kPad + face.Ascent)});
        p.drawGlyphRun(QPointF(0, 0), run);
    }
    // The bounds start inside out, so the first inked pixel sets all four, and right still at -1
    // afterwards means there was no ink.
    int left = coverage.width(), right = -1, top = coverage.height(), bottom = -1;
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* line = coverage.constScanLine(y);
        for (int x = 0; x < coverage.width(); ++x)
            if (line[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0) return mask;
    // From image coordinates to offsets from the cell: with an advance of 8, ink starting at
    // column 11 gives Left = -1, one pixel left of the cell.
    mask->Left = left - (advance + kPad);
    mask->Top = top - kPad;
    mask->Width = right - left + 1;
    mask->Height = bottom - top + 1;
    mask->Alpha.reserve(static_cast<std::size_t>(mask->Width * mask->Height));
    for (int y = top; y <= bottom; ++y) {
        // Rows are packed without the image's padding, so row n of the mask starts at n * Width.
        const uchar* line = coverage.constScanLine(y);
        mask->Alpha.insert(mask->Alpha.end(), line + left, line + right + 1);
    }
    return mask;
}

// src x a + dst x (255 - a), all four bytes at once, two at a time in the halves of a word.
inline QRgb blend(QRgb dst, QRgb src, unsigned a) noexcept {
    const unsigned b = 255 - a;
    // Each product sum is at most 255 * 255 = 65025 and stays within its 16-bit half, so the two
    // channels cannot carry into each other.
    unsigned lo = (src & 0xff00ff) * a + (dst & 0xff00ff) * b;
    // Divides by 255 with rounding: 255 over 0 at coverage 128 is 32640, plus 127 plus 128 is
    // 32895, and the shift leaves 128.
    lo = ((lo + ((lo >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    unsigned hi = ((src >> 8) & 0xff00ff) * a + ((dst >> 8) & 0xff00ff) * b;
    // The result already stands in the upper byte of each half, where these channels belong, so
    // the shift is left out. Two opaque pixels give an opaque one.
    hi = (hi + ((hi >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return hi | lo;
}

using FaceMasks = std::array<std::unique_ptr<TztGlyphMask>, 256>;
// Glyphs blended on one background in one colour, by byte; empty until first used.
using BlendedGlyphs = std::array<std::vector<QRgb>, 256>;

FaceMasks& masksOf(const TztQtFace& face) {
    // Keyed by the face's address, which works because faces are kept for the run. Map nodes do
    // not move, so a reference handed out survives later insertions.
    static std::map<const TztQtFace*, FaceMasks> masks;
    return masks[&face];
}

const TztGlyphMask& maskIn(FaceMasks& masks, const TztQtFace& face, unsigned char byte) {
    std::unique_ptr<TztGlyphMask>& mask = masks[byte];
    // A glyph without ink still gets a mask object, so it is not rasterised again at each use.
    if (!mask) mask = makeMask(face, byte);
    return *mask;
}

BlendedGlyphs& blendedOf(const TztQtFace& face, QRgb text, QRgb background) {
    static std::map<std::tuple<const TztQtFace*, QRgb, QRgb>, BlendedGlyphs> blended;
    return blended[{&face, text, background}];
}

const std::vector<QRgb>& blendedIn(BlendedGlyphs& glyphs, const TztGlyphMask& m, unsigned char byte, QRgb text,
                                   QRgb background) {
    std::vector<QRgb>& g = glyphs[byte];
    // An empty vector means not blended yet, except for a glyph without ink, which has nothing to
    // blend and stays empty.
    if (g.empty() && !m.Alpha.empty()) {
        g.reserve(m.Alpha.size());
        for (uchar a : m.Alpha) g.push_back(blend(background, text, a));
    }
    return g;
}

bool inside(const TRect& inner, const TRect& outer) noexcept {
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

}  // namespace

const TztGlyphMask& GlyphMask(const TztQtFace& face, unsigned char byte) { return maskIn(masksOf(face), face, byte); }

void BlendText(QImage& image, const TRect& clip, int x, int y, std::string_view text, const TztQtFace& face,
               TColor color, const TztUniformArea* under) {
    // Limiting the clip to the image keeps the raw pointer writes below within its pixels.
    const TRect c{std::max(clip.Left, 0), std::max(clip.Top, 0), std::min(clip.Right, image.width()),
                  std::min(clip.Bottom, image.height())};
    const QRgb src = ToQColor(color).rgb();
    // bits() detaches a shared image, so it is called once, before any row pointer is formed. The
    // stride is in bytes, so rows are added before the cast to QRgb.
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    FaceMasks& masks = masksOf(face);
    BlendedGlyphs* ready = under ? &blendedOf(face, src, ToQColor(under->Color).rgb()) : nullptr;
    const QRgb background = under ? ToQColor(under->Color).rgb() : 0;
    // Right edge of the ink drawn so far: a glyph reaching left of it lands on ink, not on `under`.
    int inked = INT_MIN;
    int pen = x;
    for (char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        const int advance = face.Advance(b);
        if (face.Blank[b]) {
            pen += advance;
            continue;
        }
        const TztGlyphMask& m = maskIn(masks, face, b);
        const TRect box{pen + m.Left, y + m.Top, pen + m.Left + m.Width, y + m.Top + m.Height};
        // The ready pixels replace what is there, so all of the box must still be plain background
        // and within the clip. If earlier ink ends at 21 and this box starts at 20, copying would
        // wipe the edge of the previous glyph; such a glyph is blended instead.
        if (ready && box.Left >= inked && inside(box, under->Rect) && inside(box, c)) {
            const std::vector<QRgb>& g = blendedIn(*ready, m, b, src, background);
            for (int my = 0; my < m.Height; ++my)
                std::copy_n(g.data() + static_cast<std::size_t>(my * m.Width), m.Width,
                            reinterpret_cast<QRgb*>(bits + (box.Top + my) * stride) + box.Left);
        } else {
            for (int my = 0; my < m.Height; ++my) {
                const int dy = box.Top + my;
                if (dy < c.Top || dy >= c.Bottom) continue;
                const uchar* alpha = m.Alpha.data() + static_cast<std::size_t>(my * m.Width);
                // Clips the columns in mask coordinates: a box at 5 with the clip starting at 8
                // begins at mask column 3. A box wholly outside gives an empty range.
                const int from = std::max(0, c.Left - box.Left);
                const int to = std::min(m.Width, c.Right - box.Left);
                QRgb* d = reinterpret_cast<QRgb*>(bits + dy * stride) + box.Left;
                // Without branches: a coverage of 0 gives the pixel back unchanged.
                for (int mx = from; mx < to; ++mx) d[mx] = blend(d[mx], src, alpha[mx]);
            }
        }
        // The maximum is kept because a glyph reaching back to the left may end before ink already
        // drawn.
        if (m.Width > 0) inked = std::max(inked, box.Right);
        pen += advance;
    }
}

}  // namespace zt::qt
