// The tool bar's button pictures, drawn by the program.
#include "ToolIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

namespace tovu {

namespace {

// Every picture is drawn on a 24 by 24 grid, at the size and scale it is shown in, when it is
// first shown: sharp on a scaled screen, and nothing drawn at start for a button out of sight.
using TDraw = void (*)(QPainter&);

// The colours that the pictures share; a tone that only one function needs is written in that
// function.
const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(33, 90, 170);
const QColor kNavy(0, 0, 128);
const QColor kGreen(40, 140, 60);
const QColor kYellow(240, 200, 60);
const QColor kRed(200, 40, 40);

// Replaces the whole pen and leaves the brush alone. The width is in grid units and grows with the
// picture: 1.5 becomes 3 pixels in a 48-pixel icon.
void Pen(QPainter& p, const QColor& color, qreal width = 1.5) {
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// A sheet of paper with a folded corner.
void Sheet(QPainter& p, qreal x, qreal y, qreal w, qreal h) {
    // The top right corner is cut by 5 units: for x 5.5, y 2.5 and w 13 the cut runs from (13.5,
    // 2.5) to (18.5, 7.5). The sheet is filled, so it covers what was drawn under it, and it
    // leaves its own pen and brush set for the caller to replace.
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 5, y);
    path.lineTo(x + w, y + 5);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    Pen(p, kInk, 1.2);
    p.setBrush(kPaper);
    p.drawPath(path);
    // The two inner edges of the fold; its slanting edge is already part of the outline.
    p.drawPolyline(QPolygonF({QPointF(x + w - 5, y), QPointF(x + w - 5, y + 5), QPointF(x + w, y + 5)}));
}

// The lines lie 3 units apart, the last at y + (count - 1) * 3: from y 8, three lines fall at 8,
// 11 and 14. Nothing clips them to the sheet, so the caller picks values that fit.
void TextLines(QPainter& p, qreal x, qreal y, qreal w, int count) {
    Pen(p, kBlue, 1.2);
    for (int i = 0; i < count; ++i) p.drawLine(QPointF(x, y + i * 3), QPointF(x + w, y + i * 3));
}

void Floppy(QPainter& p) {
    Pen(p, kInk, 1.2);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 3.5, 10, 6));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(6.5, 13, 11, 7.5));
}

// A curved arrow; mirror turns the undo arrow into the redo one.
void TurnArrow(QPainter& p, bool mirror) {
    // Maps x to 24 - x, so a tip at 3 lands at 21. The translation must come first: the other way
    // round, x would become -24 - x, outside the grid. The change is not undone here; PaintPicture
    // restores the painter after the drawing.
    if (mirror) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    Pen(p, kBlue, 2.2);
    // drawPath fills even an open path, so a brush left set would fill the bend of the arrow.
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(6, 10);
    path.cubicTo(12, 4, 21, 7, 20, 14);
    path.cubicTo(19.5, 18, 16, 20, 12, 20);
    p.drawPath(path);
    p.setBrush(kBlue);
    Pen(p, kBlue, 1.2);
    // The head lies over the start of the curve at (6, 10) and hides its round end.
    p.drawPolygon(QPolygonF({QPointF(3, 6), QPointF(9.5, 5.5), QPointF(5, 12.5)}));
}

// A straight arrow pointing left; mirror points it right.
void StraightArrow(QPainter& p, bool mirror) {
    if (mirror) {
        p.translate(24, 0);
        p.scale(-1, 1);
    }
    Pen(p, kGreen, 1.2);
    p.setBrush(kGreen);
    // Symmetric about y 12: the head widens from the tip at x 3 to x 11, and the shaft, 6 units
    // thick, runs on to x 20.5.
    p.drawPolygon(QPolygonF({QPointF(3, 12), QPointF(11, 4.5), QPointF(11, 9), QPointF(20.5, 9), QPointF(20.5, 15),
                             QPointF(11, 15), QPointF(11, 19.5)}));
}

// A window with its title bar; the panes are drawn inside the client part.
void WindowFrame(QPainter& p) {
    Pen(p, kInk, 1.2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(2.5, 4.5, 19, 15));
    p.setBrush(kNavy);
    // The title bar takes y 4.5 to 7.5, which leaves the panes the area from there down to 19.5.
    // The navy brush stays set, so a caller that fills a shape sets its own first.
    p.drawRect(QRectF(2.5, 4.5, 19, 3));
}

void DrawNew(QPainter& p) {
    Sheet(p, 5.5, 2.5, 13, 19);
    Pen(p, kYellow, 2);
    p.drawLine(QPointF(17, 15), QPointF(21, 19));
    p.drawLine(QPointF(21, 15), QPointF(17, 19));
}

void DrawOpen(QPainter& p) {
    Pen(p, kInk, 1.2);
    p.setBrush(QColor(230, 180, 70));
    p.drawPolygon(QPolygonF({QPointF(2.5, 6.5), QPointF(9, 6.5), QPointF(11, 8.5), QPointF(19.5, 8.5),
                             QPointF(19.5, 19.5), QPointF(2.5, 19.5)}));
    p.setBrush(kYellow);
    // The front of the folder is painted after the back and shares its bottom edge, so the folder
    // looks open.
    p.drawPolygon(QPolygonF({QPointF(2.5, 19.5), QPointF(6, 11.5), QPointF(22.5, 11.5), QPointF(19.5, 19.5)}));
}

void DrawSave(QPainter& p) { Floppy(p); }

void DrawSaveAs(QPainter& p) {
    Floppy(p);
    Pen(p, kRed, 2.5);
    p.drawLine(QPointF(13, 21), QPointF(21.5, 12.5));
}

void DrawCut(QPainter& p) {
    Pen(p, kInk, 1.6);
    // The blades mirror each other about x 12 and cross at (12, 11).
    p.drawLine(QPointF(7, 3), QPointF(14.5, 15));
    p.drawLine(QPointF(17, 3), QPointF(9.5, 15));
    p.setBrush(Qt::NoBrush);
    Pen(p, kRed, 1.8);
    p.drawEllipse(QPointF(7.5, 18), 3.2, 3.2);
    p.drawEllipse(QPointF(16.5, 18), 3.2, 3.2);
}

void DrawCopy(QPainter& p) {
    Sheet(p, 3.5, 2.5, 11, 14);
    TextLines(p, 5.5, 8, 6, 3);
    // The second sheet and its text are the first moved by 6 to the right and 5 down; drawn later,
    // it covers the corner of the first.
    Sheet(p, 9.5, 7.5, 11, 14);
    TextLines(p, 11.5, 13, 6, 3);
}

void DrawPaste(QPainter& p) {
    Pen(p, kInk, 1.2);
    p.setBrush(QColor(190, 130, 60));
    p.drawRoundedRect(QRectF(3.5, 4.5, 14, 17), 1.5, 1.5);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(7.5, 2.5, 6, 4));
    Sheet(p, 10.5, 9.5, 10, 12);
    TextLines(p, 12.5, 14.5, 5, 2);
}

void DrawUndo(QPainter& p) { TurnArrow(p, false); }

void DrawRedo(QPainter& p) { TurnArrow(p, true); }

void DrawTwoWindows(QPainter& p) {
    WindowFrame(p);
    Pen(p, kInk, 1.2);
    // The divider starts at the lower edge of the title bar, with text to its left and the filled
    // page to its right.
    p.drawLine(QPointF(12, 7.5), QPointF(12, 19.5));
    TextLines(p, 4.5, 10.5, 5.5, 3);
    p.setBrush(QColor(150, 190, 240));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(13.5, 9, 6.5, 9));
}

void DrawOneWindow(QPainter& p) {
    WindowFrame(p);
    TextLines(p, 5, 10.5, 14, 3);
}

void DrawColor(QPainter& p) {
    Pen(p, kInk, 1);
    const QColor colors[] = {kRed, kGreen, kBlue, kYellow};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colors[i]);
        // Integer division gives the row and the remainder the column: i = 2 is drawn at (3.5,
        // 12.5). Squares of 8 at steps of 9 leave a gap of 1.
        p.drawRect(QRectF(3.5 + (i % 2) * 9, 3.5 + (i / 2) * 9, 8, 8));
    }
    Pen(p, kInk, 1.2);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(19, 19), 3.5, 3.5);
}

void DrawImage(QPainter& p) {
    Pen(p, kInk, 1.2);
    p.setBrush(QColor(170, 210, 250));
    p.drawRect(QRectF(2.5, 4.5, 19, 15));
    p.setBrush(kYellow);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(16.5, 9), 2.5, 2.5);
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({QPointF(3, 19), QPointF(9, 10), QPointF(13, 15.5), QPointF(15.5, 13), QPointF(21, 19)}));
}

void DrawAnchor(QPainter& p) {
    // Two chain links.
    p.setBrush(Qt::NoBrush);
    Pen(p, kBlue, 2.2);
    p.save();
    // Moves the origin to the middle of the grid, so that the rotation turns the links about the
    // centre and not about the top left corner.
    p.translate(12, 12);
    p.rotate(-45);
    // The corner radius is half the height, which makes the ends half circles. The links span -10
    // to 1 and -1 to 10, so they overlap by 2 units at the centre.
    p.drawRoundedRect(QRectF(-10, -3.5, 11, 7), 3.5, 3.5);
    p.drawRoundedRect(QRectF(-1, -3.5, 11, 7), 3.5, 3.5);
    p.restore();
}

void DrawFindFile(QPainter& p) {
    Sheet(p, 3.5, 2.5, 12, 16);
    TextLines(p, 5.5, 8, 6, 3);
    p.setBrush(QColor(220, 235, 250));
    Pen(p, kInk, 1.6);
    p.drawEllipse(QPointF(15, 15), 4, 4);
    Pen(p, kInk, 2.4);
    // The handle starts about 4.2 units from the centre of the lens, just outside its radius of 4.
    p.drawLine(QPointF(18, 18), QPointF(21.5, 21.5));
}

void DrawGo(QPainter& p) {
    // A globe: the browser shows the page.
    Pen(p, kBlue, 1.4);
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 4, 9);
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    // At 4.5 units above the centre a circle of radius 9 is about 7.8 wide to either side, so ends
    // 7.5 from the middle stop just inside the rim.
    p.drawLine(QPointF(4.5, 7.5), QPointF(19.5, 7.5));
    p.drawLine(QPointF(4.5, 16.5), QPointF(19.5, 16.5));
}

void DrawBack(QPainter& p) { StraightArrow(p, false); }

void DrawForward(QPainter& p) { StraightArrow(p, true); }

void DrawLive(QPainter& p) {
    // A page with a bolt: it follows the text as it is typed.
    Sheet(p, 4.5, 3.5, 13, 17);
    TextLines(p, 7, 9, 6, 3);
    QPainterPath bolt;
    bolt.moveTo(17, 8);
    bolt.lineTo(12.5, 15);
    bolt.lineTo(15.5, 15);
    bolt.lineTo(13.5, 21.5);
    bolt.lineTo(19.5, 12.5);
    bolt.lineTo(16.5, 12.5);
    bolt.lineTo(19, 8);
    bolt.closeSubpath();
    Pen(p, kInk, 1.0);
    p.setBrush(kYellow);
    // Drawn last, because the bolt lies over the text lines and reaches past the sheet's right
    // edge at 17.5.
    p.drawPath(bolt);
}

void DrawBrowser(QPainter& p) {
    // A browser's window with an arrow out of it: the page goes to the desktop's browser.
    Pen(p, kInk, 1.2);
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(2.5, 6.5, 15, 14), 1.5, 1.5);
    p.setBrush(kBlue);
    p.drawRect(QRectF(2.5, 6.5, 15, 3));
    Pen(p, kGreen, 2);
    p.drawLine(QPointF(9, 15), QPointF(20, 4));
    // A polyline is not filled, so the arrow head stays open although the blue brush is still set.
    p.drawPolyline(QPolygonF({QPointF(14, 3.5), QPointF(20.5, 3.5), QPointF(20.5, 10)}));
}

void DrawClose(QPainter& p) {
    Pen(p, kInk, 2.4);
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
}

struct TButtonPicture {
    std::string_view Name;
    TDraw Draw;
};

// Names are compared exactly with the one given to ToolButtonIcon, and their order does not
// matter. A button without an entry here gets an empty icon.
constexpr TButtonPicture kPictures[] = {
    {"NewBtn", DrawNew},         {"OpenBtn", DrawOpen},         {"SaveBtn", DrawSave},       {"CutBtn", DrawCut},
    {"CopyBtn", DrawCopy},       {"PasteBtn", DrawPaste},       {"UndoBtn", DrawUndo},       {"RedoBtn", DrawRedo},
    {"Win2Btn", DrawTwoWindows}, {"Win1Btn", DrawOneWindow},    {"ColorBtn", DrawColor},     {"ImgBtn", DrawImage},
    {"AnchorBtn", DrawAnchor},   {"FindFileBtn", DrawFindFile}, {"GoBtn", DrawGo},           {"BackBtn", DrawBack},
    {"ForwardBtn", DrawForward}, {"LiveBtn", DrawLive},         {"BrowserBtn", DrawBrowser}, {"SaveAsBtn", DrawSaveAs},
    {"CloseBtn", DrawClose},
};

[[nodiscard]] const TButtonPicture* FindPicture(std::string_view name) noexcept {
    for (const TButtonPicture& picture : kPictures) {
        if (picture.Name == name) return &picture;
    }
    return nullptr;
}

void PaintPicture(QPainter& painter, TDraw draw, const QRect& rect, QIcon::Mode mode) {
    // The drawing functions change pen, brush and sometimes the transform without putting them
    // back; this pair keeps that from the caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved before scaling, so the offset stays in the caller's units: in a 48 by 48 rect at (100,
    // 4) the grid point (12, 12) lands at (124, 28). The divisor 24.0 keeps the fraction; in
    // integers 14 / 24 would be 0.
    painter.translate(rect.topLeft());
    painter.scale(rect.width() / 24.0, rect.height() / 24.0);
    // A disabled command fades.
    if (mode == QIcon::Disabled) painter.setOpacity(0.35);
    draw(painter);
    painter.restore();
}

// A picture on a transparent ground, pixel for pixel: an image, so that any thread may draw it.
[[nodiscard]] QImage RenderPicture(TDraw draw, const QSize& pixels, QIcon::Mode mode) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and the pictures do not cover the whole grid.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintPicture(painter, draw, QRect(QPoint(0, 0), pixels), mode);
    return image;
}

// The address of the drawing function identifies the picture, which is enough for a cache that
// lives within the process. The size is in real pixels, so 24 at scale 2 and 48 at scale 1 share
// an entry. A further input that changes the look must be added to the key.
[[nodiscard]] QString PictureKey(TDraw draw, const QSize& pixels, QIcon::Mode mode) {
    return QStringLiteral("tovu-icon-%1-%2x%3-%4")
        .arg(reinterpret_cast<quintptr>(draw))
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(static_cast<int>(mode));
}

// Holds only the drawing function. paint draws straight into the given painter, while the pixmap
// calls go through QPixmapCache. The on/off state is ignored by both, so a checked button shows
// the same picture.
class TDrawnIconEngine final : public QIconEngine {
public:
    explicit TDrawnIconEngine(TDraw draw) : draw_(draw) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        PaintPicture(*painter, draw_, rect, mode);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // QSize rounds the product to whole pixels: 14 at scale 1.25 is 17.5 and becomes 18.
        const QSize pixels = size * scale;
        const QString key = PictureKey(draw_, pixels, mode);
        QPixmap result;
        if (!QPixmapCache::find(key, &result)) {
            result = QPixmap::fromImage(RenderPicture(draw_, pixels, mode));
            QPixmapCache::insert(key, result);
        }
        // Set after the insert and on a hit as well, since the cached pixels may serve another
        // scale. QPixmap detaches on this change, so the entry in the cache keeps its own ratio.
        result.setDevicePixelRatio(scale);
        return result;
    }

    QIconEngine* clone() const override { return new TDrawnIconEngine(draw_); }
    QString key() const override { return QStringLiteral("tovu-drawn"); }

private:
    TDraw draw_;
};

}  // namespace

QIcon ToolButtonIcon(std::string_view buttonName) {
    const TButtonPicture* picture = FindPicture(buttonName);
    if (picture == nullptr) return {};
    // The QIcon takes ownership of the engine. Nothing is drawn yet, only the function is stored.
    return QIcon(new TDrawnIconEngine(picture->Draw));
}

}  // namespace tovu
