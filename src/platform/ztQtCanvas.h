// The editor's canvas over a QPainter, and its row image over a QImage.
#pragma once

#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>

#include "ztCanvas.h"
#include "ztQtGlyphMasks.h"

namespace zt::qt {

struct TztQtFace;

// Draws through a painter it does not own; the clip starts as the area being repainted.
class TztQtCanvas : public TztCanvas {
public:
    TztQtCanvas(QPainter& painter, const TRect& clip) : painter_(&painter), clip_(clip) {}

    void FillRect(const TRect& r, TColor color) override;
    void FrameRect(const TRect& r, TColor color) override;
    void Line(TPoint from, TPoint to, TColor color) override;
    void SetPixel(int x, int y, TColor color) override;
    void DrawGlyph(int x, int y, const TztGlyph& glyph) override;
    void FillTiled(const TRect& r, const TztGlyph& tile) override;
    void SetFont(const TFont& font) override;
    void SetFontStyle(TFontStyles style) override;
    void SetTextColor(TColor color) override;
    void TextOut(int x, int y, std::string_view text) override;
    [[nodiscard]] TSize TextExtent(std::string_view text) override;
    void TextOutCluster(int x, int y, int width, std::string_view cluster) override;
    void IntersectClipRect(const TRect& r) override;
    [[nodiscard]] TRect ClipBox() const override { return clip_; }
    [[nodiscard]] std::unique_ptr<TztRowImage> CreateRowImage() override;
    void CopyRowImage(const TztRowImage& image, int x, int y) override;

protected:
    TztQtCanvas() = default;
    void setPainter(QPainter* painter, const TRect& clip) {
        painter_ = painter;
        clip_ = clip;
        penColor_ = -1;
    }
    const TztQtFace& face();
    [[nodiscard]] TFontStyles fontStyle() const noexcept { return style_; }
    [[nodiscard]] TColor textColor() const noexcept { return textColor_; }
    // Counts the drawing operations, so a subclass can tell whether anything came between two.
    long long drawn_ = 0;

private:
    QPainter* painter_ = nullptr;
    TRect clip_;
    TFont font_;
    TFontStyles style_ = 0;
    TColor textColor_ = clBlack;
    const TztQtFace* face_ = nullptr;
    // The painter's pen as TextOut last set it, so runs of one colour set it once.
    long long penColor_ = -1;
    // Reused from run to run.
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
};

// The off-screen row: an opaque image with its own painter, kept open between rows.
class TztQtRowImage : public TztRowImage {
public:
    TztQtRowImage();
    ~TztQtRowImage() override;

    void SetSize(int width, int height) override;
    [[nodiscard]] int Width() const override { return image_.width(); }
    [[nodiscard]] int Height() const override { return image_.height(); }
    [[nodiscard]] const QImage& Image() const noexcept { return image_; }

    [[nodiscard]] TztCanvas& Canvas() override { return canvas_; }

private:
    // A canvas whose painter is the row's own. Its fills and plain text write the pixels
    // directly: a row takes a fill and a text run per style change, and QPainter's set-up for each
    // would cost more than the pixels. Underlined and struck-out text go through the painter.
    struct RowCanvas : TztQtCanvas {
        using TztQtCanvas::setPainter;
        QImage* image = nullptr;
        // What the last fill left; it still holds while nothing has been drawn since.
        TztUniformArea filled;
        long long filledAt = -1;
        void FillRect(const TRect& r, TColor color) override;
        void TextOut(int x, int y, std::string_view text) override;
    };

    QImage image_;
    QPainter painter_;
    RowCanvas canvas_;
};

}  // namespace zt::qt
