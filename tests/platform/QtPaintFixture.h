// Painting a hosted control into a QImage through the Qt canvas, with the metrics of the real
// font ("Liberation Mono", which is also what "Courier New" resolves to).
#pragma once

#include <QImage>
#include <QPainter>

#include "TestHost.h"
#include "ztCustomMemo.h"
#include "ztQtCanvas.h"
#include "ztQtFont.h"

namespace zt::test {

class QtMeasuringHost : public TestHost {
public:
    [[nodiscard]] std::optional<TSize> TextExtent(const TFont& font, std::string_view text) const override {
        return qt::Face(font, font.Style).Extent(text);
    }
};

struct QtPainted {
    QtMeasuringHost host;
    TztCustomMemo memo;
    QImage image;

    QtPainted(int w, int h) {
        host.width = w;
        host.height = h;
        memo.SetHost(&host);
        TFont f;
        f.Name = "Liberation Mono";
        memo.SetFont(f);
    }
    void Paint() {
        image = QImage(host.width, host.height, QImage::Format_RGB32);
        image.fill(QColor(1, 2, 3));
        QPainter p(&image);
        qt::TztQtCanvas canvas(p, {0, 0, host.width, host.height});
        memo.Paint(canvas);
    }
    [[nodiscard]] TColor At(int x, int y) const {
        const QRgb c = image.pixel(x, y);
        return static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
    }
    // Pixels in the rectangle that differ from the background colour.
    [[nodiscard]] int Ink(const TRect& r, TColor background) const {
        int n = 0;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) n += At(x, y) != background;
        return n;
    }
};

}  // namespace zt::test
