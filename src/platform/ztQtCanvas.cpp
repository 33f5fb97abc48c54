// Drawing the editor through QPainter: whole-pixel fills and lines, glyph images, and text as
// glyph runs placed on whole-pixel advances, so every byte sits exactly in its cell.
#include "ztQtCanvas.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <cstdlib>
#include <map>

#include "ztQtFont.h"
#include "ztQtGlyphMasks.h"

namespace zt::qt {

namespace {

QRect toQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Qt's raster engine hands a fill of 96 or more scanlines to its thread pool. For the thin lines
// and small areas of the control's frame, margin and bars the hand-over costs many times the fill
// itself (a quarter of a full repaint), so such fills go in bands below that height.
constexpr int kBand = 64;

// Calls fill with full-width bands from top to bottom, without gaps or overlap: 150 rows become
// bands of 64, 64 and 22. QRect::bottom() is the last row inside the rectangle, hence the + 1.
template <typename Fill>
void inBands(const QRect& r, Fill&& fill) {
    for (int top = r.top(); top <= r.bottom(); top += kBand)
        fill(QRect(r.left(), top, r.width(), std::min(kBand, r.bottom() + 1 - top)));
}

// Glyphs are shared for the run, so their images can be too.
const QImage& glyphImage(const TztGlyph& glyph) {
    // The key is the glyph's address, so a glyph must stay alive and unchanged once drawn.
    // References into a std::map survive later insertions, which lets callers keep the returned
    // image.
    static std::map<const TztGlyph*, QImage> images;
    auto it = images.find(&glyph);
    if (it == images.end()) {
        QImage img(glyph.Width, glyph.Height, QImage::Format_RGB32);
        for (int y = 0; y < glyph.Height; ++y)
            for (int x = 0; x < glyph.Width; ++x) img.setPixelColor(x, y, ToQColor(glyph.At(x, y)));
        it = images.emplace(&glyph, std::move(img)).first;
    }
    return it->second;
}

}  // namespace

void TztQtCanvas::FillRect(const TRect& r, TColor color) {
    ++drawn_;
    if (r.IsEmpty()) return;
    const QColor c = ToQColor(color);
    inBands(toQRect(r), [&](const QRect& band) { painter_->fillRect(band, c); });
}

// Four one-pixel strips that lie inside r, since Right and Bottom are exclusive.
void TztQtCanvas::FrameRect(const TRect& r, TColor color) {
    if (r.IsEmpty()) return;
    FillRect({r.Left, r.Top, r.Right, r.Top + 1}, color);
    FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, color);
    FillRect({r.Left, r.Top, r.Left + 1, r.Bottom}, color);
    FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, color);
}

void TztQtCanvas::Line(TPoint from, TPoint to, TColor color) {
    ++drawn_;
    if (from == to) return;
    if (from.y == to.y) {
        // The start pixel is drawn and the end pixel is not, in either direction: x from 2 to 5
        // fills 2 to 4, and from 5 to 2 fills 3 to 5.
        FillRect({std::min(from.x, to.x + 1), from.y, std::max(from.x + 1, to.x), from.y + 1}, color);
        return;
    }
    if (from.x == to.x) {
        FillRect({from.x, std::min(from.y, to.y + 1), from.x + 1, std::max(from.y + 1, to.y)}, color);
        return;
    }
    const QColor c = ToQColor(color);
    // Any other direction pixel by pixel, the end point left out as on the axes.
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    // Bresenham's error term, with dy kept negative so both axes share one sum. From (0,0) to
    // (3,1) it starts at 2 and gives (0,0), (1,0) and (2,1); the loop stops on reaching (3,1)
    // before adding it.
    int err = dx + dy;
    QList<QPoint> points;
    for (TPoint p = from; !(p == to);) {
        points.append(QPoint(p.x, p.y));
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.y += sy;
        }
    }
    painter_->save();
    painter_->setPen(QPen(c, 0));
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->drawPoints(points.data(), static_cast<int>(points.size()));
    painter_->restore();
    // Forgets the cached pen colour, so that the next TextOut sets its pen again instead of
    // relying on what restore() brought back.
    penColor_ = -1;
}

void TztQtCanvas::SetPixel(int x, int y, TColor color) {
    ++drawn_;
    painter_->fillRect(QRect(x, y, 1, 1), ToQColor(color));
}

void TztQtCanvas::DrawGlyph(int x, int y, const TztGlyph& glyph) {
    ++drawn_;
    painter_->drawImage(x, y, glyphImage(glyph));
}

void TztQtCanvas::FillTiled(const TRect& r, const TztGlyph& tile) {
    ++drawn_;
    // The brush pattern starts at the surface's origin, so separate fills line up.
    if (r.IsEmpty()) return;
    const QBrush brush(glyphImage(tile));
    inBands(toQRect(r), [&](const QRect& band) { painter_->fillRect(band, brush); });
}

void TztQtCanvas::TextOutCluster(int x, int y, int width, std::string_view cluster) {
    ++drawn_;
    if (cluster.empty() || width <= 0) return;
    const TztQtFace& f = face();
    // Composed where Unicode has the composed letter: a font without mark positioning then still
    // draws "é" typed as e and U+0301 as one letter.
    const QString text = QString::fromUtf8(cluster.data(), static_cast<qsizetype>(cluster.size()))
                             .normalized(QString::NormalizationForm_C);
    // A glyph the editor's font lacks comes from the fallbacks, colour emoji first (a text font
    // found by fontconfig would draw some emoji in black), then CJK, then whatever fontconfig
    // finds; with that font's own width, which the grid does not follow.
    QFont font = f.Font;
    font.setFamilies({f.Font.family(), QStringLiteral("Noto Color Emoji"), QStringLiteral("WenQuanYi Micro Hei Mono")});
    const QFontMetricsF metrics(font);
    const qreal ink = metrics.horizontalAdvance(text);
    const QRect box(x, y, width, f.Height);
    painter_->save();
    painter_->setClipRect(box, Qt::IntersectClip);
    painter_->setFont(font);
    painter_->setPen(ToQColor(textColor_));
    if (ink > width) {
        painter_->translate(x, y + f.Ascent);
        painter_->scale(width / ink, 1.0);
        painter_->drawText(QPointF(0, 0), text);
    } else {
        painter_->drawText(QPointF(x + (width - ink) / 2, y + f.Ascent), text);
    }
    painter_->restore();
    penColor_ = -1;
}

void TztQtCanvas::SetFont(const TFont& font) {
    font_ = font;
    style_ = font.Style;
    textColor_ = font.Color;
    face_ = nullptr;
}

// The comparison has to precede the assignment: the face is dropped only on a real change, so
// setting the same style again costs no new lookup.
void TztQtCanvas::SetFontStyle(TFontStyles style) {
    if (style != style_) face_ = nullptr;
    style_ = style;
}

void TztQtCanvas::SetTextColor(TColor color) { textColor_ = color; }

// Looks the face up on first use after a font or style change, so several changes in a row cost
// one lookup. Only a pointer is kept, so the face must outlive its use here.
const TztQtFace& TztQtCanvas::face() {
    if (!face_) face_ = &Face(font_, style_);
    return *face_;
}

void TztQtCanvas::TextOut(int x, int y, std::string_view text) {
    ++drawn_;
    if (text.empty()) return;
    const TztQtFace& f = face();
    // Blanks leave no ink, but an underline or strike-out runs under them too.
    const bool lined = style_ & (fsUnderline | fsStrikeOut);
    glyphs_.clear();
    positions_.clear();
    // The pen moves on for skipped blanks too, which keeps later glyphs in their cells: with x =
    // 10 and advances of 8, "a b" puts its letters at 10 and 26. Glyph positions are baselines
    // while y is the top of the text, hence the added ascent.
    int pen = x;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (lined || !f.Blank[b]) {
            glyphs_.append(f.Glyphs[b]);
            positions_.append(QPointF(pen, y + f.Ascent));
        }
        pen += f.Advance(b);
    }
    if (glyphs_.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(f.Raw);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    run.setUnderline(style_ & fsUnderline);
    run.setStrikeOut(style_ & fsStrikeOut);
    // Consecutive texts in one colour skip the pen change; penColor_ must therefore follow any
    // other change of the painter's pen.
    if (penColor_ != static_cast<long long>(textColor_)) {
        painter_->setPen(ToQColor(textColor_));
        penColor_ = static_cast<long long>(textColor_);
    }
    painter_->drawGlyphRun(QPointF(0, 0), run);
}

TSize TztQtCanvas::TextExtent(std::string_view text) { return face().Extent(text); }

// Keeps clip_ in step with the painter's own clip, which can only shrink here: 0 to 100 cut by 80
// to 150 leaves 80 to 100. Disjoint rectangles would give negative sizes, so an empty result is
// reset before it reaches Qt.
void TztQtCanvas::IntersectClipRect(const TRect& r) {
    clip_ = {std::max(clip_.Left, r.Left), std::max(clip_.Top, r.Top), std::min(clip_.Right, r.Right),
             std::min(clip_.Bottom, r.Bottom)};
    if (clip_.IsEmpty()) clip_ = {};
    painter_->setClipRect(toQRect(clip_), Qt::IntersectClip);
}

std::unique_ptr<TztRowImage> TztQtCanvas::CreateRowImage() { return std::make_unique<TztQtRowImage>(); }

// The cast is to a reference, so a row image of another class throws std::bad_cast.
void TztQtCanvas::CopyRowImage(const TztRowImage& image, int x, int y) {
    ++drawn_;
    painter_->drawImage(x, y, dynamic_cast<const TztQtRowImage&>(image).Image());
}

// ---------------------------------------------------------------- row image

TztQtRowImage::TztQtRowImage() = default;

// A painter has to end before its image goes away; the destructor body runs before any member is
// destroyed.
TztQtRowImage::~TztQtRowImage() {
    if (painter_.isActive()) painter_.end();
}

// An unchanged size keeps the image with its pixels and painter. Otherwise the painter must end
// before image_ is replaced, and the new pixels are uninitialised until drawn. Sizes are raised to
// at least 1 because an empty QImage is null and cannot be painted on.
void TztQtRowImage::SetSize(int width, int height) {
    if (!image_.isNull() && image_.width() == width && image_.height() == height && painter_.isActive()) return;
    if (painter_.isActive()) painter_.end();
    image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    painter_.begin(&image_);
    canvas_.setPainter(&painter_, {0, 0, image_.width(), image_.height()});
    canvas_.image = &image_;
}

// Writes the pixels directly, past the painter, so it has to apply the clip itself; without that,
// a rectangle beyond the image would write outside its memory. The clipped area and colour are
// remembered for a TextOut that follows.
void TztQtRowImage::RowCanvas::FillRect(const TRect& r, TColor color) {
    const TRect c = ClipBox();
    const int left = std::max(r.Left, c.Left), right = std::min(r.Right, c.Right);
    const int top = std::max(r.Top, c.Top), bottom = std::min(r.Bottom, c.Bottom);
    if (left >= right || top >= bottom) return;
    filled = TztUniformArea{{left, top, right, bottom}, color};
    filledAt = ++drawn_;
    const QRgb px = ToQColor(color).rgb();
    uchar* bits = image->bits();
    const qsizetype stride = image->bytesPerLine();
    for (int y = top; y < bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(line + left, line + right, px);
    }
}

void TztQtRowImage::RowCanvas::TextOut(int x, int y, std::string_view text) {
    if (fontStyle() & (fsUnderline | fsStrikeOut)) {
        TztQtCanvas::TextOut(x, y, text);
        return;
    }
    // Must be read before drawn_ is raised. If a fill left both counters at 7, the first text
    // matches and raises drawn_ to 8, so a second text gets null: the area may no longer be one
    // plain colour.
    const bool onFill = filledAt == drawn_;
    ++drawn_;
    BlendText(*image, ClipBox(), x, y, text, face(), textColor(), onFill ? &filled : nullptr);
}

}  // namespace zt::qt
