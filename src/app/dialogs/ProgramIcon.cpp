// The program's icon, drawn by the program.
#include "ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tovu {

namespace {

// Drawn at whatever size is asked for, so it stays sharp at any scale.
class TProgramIconEngine final : public QIconEngine {
public:
    // The drawing is laid out on a 32 by 32 grid and stretched to rect, so a 64 by 64 rect doubles
    // everything, the 1.5 pen included. Only the Disabled mode changes the colours. The save and
    // restore pair gives the caller its painter back unchanged.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Moved before scaling, so that the offset of rect counts in the caller's units and is not
        // multiplied by the scale.
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 32.0, rect.height() / 32.0);
        const bool disabled = mode == QIcon::Disabled;
        const QColor navy = disabled ? QColor(128, 128, 128) : QColor(0, 0, 128);
        const QColor red = disabled ? QColor(160, 160, 160) : QColor(192, 0, 0);

        // The page and its folded corner.
        QPainterPath page;
        page.moveTo(5.5, 1.5);
        page.lineTo(21.5, 1.5);
        page.lineTo(27.5, 7.5);
        page.lineTo(27.5, 30.5);
        page.lineTo(5.5, 30.5);
        page.closeSubpath();
        painter->setPen(QPen(navy, 1.5));
        painter->setBrush(Qt::white);
        painter->drawPath(page);
        QPainterPath fold;
        fold.moveTo(21.5, 1.5);
        fold.lineTo(21.5, 7.5);
        fold.lineTo(27.5, 7.5);
        // The fold is an open path: the brush fills its triangle, while the diagonal edge is the
        // one the page outline has already drawn.
        painter->setBrush(QColor(200, 210, 240));
        painter->drawPath(fold);

        // "</>" across the page.
        painter->setPen(QPen(red, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPolyline(QPolygonF({{12.5, 13.5}, {8.5, 18.0}, {12.5, 22.5}}));
        painter->drawPolyline(QPolygonF({{20.5, 13.5}, {24.5, 18.0}, {20.5, 22.5}}));
        painter->drawLine(QPointF(18.0, 12.5), QPointF(15.0, 23.5));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new QPixmap has undefined contents, so it is cleared before the page is painted over
        // part of it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // The engine holds no state, so a fresh one is a full copy; the caller owns it.
    [[nodiscard]] QIconEngine* clone() const override { return new TProgramIconEngine; }
};

}  // namespace

QIcon ProgramIcon() { return QIcon(new TProgramIconEngine); }

}  // namespace tovu
