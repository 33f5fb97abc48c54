// The program's icon, from the drawing the installation puts in the icon theme.
#include "ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace tovu {

namespace {

// Drawn at whatever size is asked for, so it stays sharp at any scale.
class TProgramIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        drawing_.render(painter, rect);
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

private:
    QSvgRenderer drawing_{QStringLiteral(":/icons/tovu.svg")};
};

}  // namespace

QIcon ProgramIcon() { return QIcon(new TProgramIconEngine); }

}  // namespace tovu
