// Drawing the editor through QPainter: whole-pixel fills and lines, glyph images, and text as
// glyph runs placed on whole-pixel advances, so every byte sits exactly in its cell.
#include "ztQtCanvas.h"

#include <QBrush>
#include <QGlyphRun>
#include <cstdlib>
#include <map>

#include "ztQtFont.h"

namespace zt::qt {

namespace {

QRect toQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Glyphs are shared for the run, so their images can be too.
const QImage& glyphImage(const TztGlyph& glyph) {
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
    if (!r.IsEmpty()) painter_->fillRect(toQRect(r), ToQColor(color));
}

void TztQtCanvas::FrameRect(const TRect& r, TColor color) {
    if (r.IsEmpty()) return;
    const QColor c = ToQColor(color);
    painter_->fillRect(QRect(r.Left, r.Top, r.Width(), 1), c);
    painter_->fillRect(QRect(r.Left, r.Bottom - 1, r.Width(), 1), c);
    painter_->fillRect(QRect(r.Left, r.Top, 1, r.Height()), c);
    painter_->fillRect(QRect(r.Right - 1, r.Top, 1, r.Height()), c);
}

void TztQtCanvas::Line(TPoint from, TPoint to, TColor color) {
    if (from == to) return;
    const QColor c = ToQColor(color);
    if (from.y == to.y) {
        const int left = std::min(from.x, to.x + 1), right = std::max(from.x + 1, to.x);
        if (right > left) painter_->fillRect(QRect(left, from.y, right - left, 1), c);
        return;
    }
    if (from.x == to.x) {
        const int top = std::min(from.y, to.y + 1), bottom = std::max(from.y + 1, to.y);
        if (bottom > top) painter_->fillRect(QRect(from.x, top, 1, bottom - top), c);
        return;
    }
    // Any other direction pixel by pixel, the end point left out as on the axes.
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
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
}

void TztQtCanvas::SetPixel(int x, int y, TColor color) { painter_->fillRect(QRect(x, y, 1, 1), ToQColor(color)); }

void TztQtCanvas::DrawGlyph(int x, int y, const TztGlyph& glyph) { painter_->drawImage(x, y, glyphImage(glyph)); }

void TztQtCanvas::FillTiled(const TRect& r, const TztGlyph& tile) {
    // The brush pattern starts at the surface's origin, so separate fills line up.
    if (!r.IsEmpty()) painter_->fillRect(toQRect(r), QBrush(glyphImage(tile)));
}

void TztQtCanvas::SetFont(const TFont& font) {
    font_ = font;
    style_ = font.Style;
    textColor_ = font.Color;
    face_ = nullptr;
}

void TztQtCanvas::SetFontStyle(TFontStyles style) {
    if (style != style_) face_ = nullptr;
    style_ = style;
}

void TztQtCanvas::SetTextColor(TColor color) { textColor_ = color; }

const TztQtFace& TztQtCanvas::face() {
    if (!face_) face_ = &Face(font_, style_);
    return *face_;
}

void TztQtCanvas::TextOut(int x, int y, std::string_view text) {
    if (text.empty()) return;
    const TztQtFace& f = face();
    glyphs_.resize(static_cast<qsizetype>(text.size()));
    positions_.resize(static_cast<qsizetype>(text.size()));
    int pen = x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        glyphs_[static_cast<qsizetype>(i)] = f.Glyphs[b];
        positions_[static_cast<qsizetype>(i)] = QPointF(pen, y + f.Ascent);
        pen += f.Advances[b];
    }
    QGlyphRun run;
    run.setRawFont(f.Raw);
    run.setGlyphIndexes(glyphs_);
    run.setPositions(positions_);
    run.setUnderline(style_ & fsUnderline);
    run.setStrikeOut(style_ & fsStrikeOut);
    painter_->setPen(ToQColor(textColor_));
    painter_->drawGlyphRun(QPointF(0, 0), run);
}

TSize TztQtCanvas::TextExtent(std::string_view text) { return face().Extent(text); }

void TztQtCanvas::IntersectClipRect(const TRect& r) {
    clip_ = {std::max(clip_.Left, r.Left), std::max(clip_.Top, r.Top), std::min(clip_.Right, r.Right),
             std::min(clip_.Bottom, r.Bottom)};
    if (clip_.IsEmpty()) clip_ = {};
    painter_->setClipRect(toQRect(clip_), Qt::IntersectClip);
}

std::unique_ptr<TztRowImage> TztQtCanvas::CreateRowImage() { return std::make_unique<TztQtRowImage>(); }

void TztQtCanvas::CopyRowImage(const TztRowImage& image, int x, int y) {
    painter_->drawImage(x, y, dynamic_cast<const TztQtRowImage&>(image).Image());
}

// ---------------------------------------------------------------- row image

TztQtRowImage::TztQtRowImage() = default;

TztQtRowImage::~TztQtRowImage() {
    if (painter_.isActive()) painter_.end();
}

void TztQtRowImage::SetSize(int width, int height) {
    if (!image_.isNull() && image_.width() == width && image_.height() == height && painter_.isActive()) return;
    if (painter_.isActive()) painter_.end();
    image_ = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    painter_.begin(&image_);
    canvas_.setPainter(&painter_, {0, 0, image_.width(), image_.height()});
}

}  // namespace zt::qt
