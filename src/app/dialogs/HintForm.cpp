// `THintForm`: the yellow note.
#include "HintForm.h"

#include <qdrawutil.h>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>

#include <cstdlib>

namespace tovu {

namespace {

constexpr int kTimerMs = 500;
constexpr int kMargin = 5;
// How far the pointer may move before the note goes.
constexpr int kStill = 2;
const QColor kBackground(255, 255, 128);
const QColor kFrame(0, 0, 128);  // navy
const QColor kText(128, 0, 0);   // maroon

constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

}  // namespace

THintForm::THintForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), PointerPos([] { return QCursor::pos(); }) {
    setObjectName(QStringLiteral("HintForm"));
    resize(173, 40);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, kBackground);
    setPalette(yellow);
    setAutoFillBackground(true);
    Timer1.setInterval(kTimerMs);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void THintForm::SetCaption(const QString& text) {
    setWindowTitle(text);
    setAccessibleName(ShownText());
}

QString THintForm::ShownText() const {
    // Paragraphs come joined by CR LF; a line break is one character to the toolkit.
    QString text = Caption();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

int THintForm::HeightFor(int width) const {
    const QRect room(0, 0, std::max(1, width - 2 * kMargin), 1 << 20);
    return fontMetrics().boundingRect(room, kTextFlags, ShownText()).height() + 2 * kMargin;
}

void THintForm::Timer1Timer() {
    const QPoint now = PointerPos();
    if (std::abs(now.x() - shownAt_.x()) > kStill || std::abs(now.y() - shownAt_.y()) > kStill) close();
}

void THintForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    shownAt_ = PointerPos();
    Timer1.start();
    resize(width(), HeightFor(width()));
}

void THintForm::hideEvent(QHideEvent* event) {
    Timer1.stop();
    QDialog::hideEvent(event);
}

void THintForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The raised bevel around the edge, the navy outline one pixel inside it.
    qDrawShadePanel(&painter, rect(), palette(), false, 1);
    painter.setPen(kFrame);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    painter.setPen(kText);
    painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin), kTextFlags, ShownText());
}

void THintForm::mousePressEvent(QMouseEvent*) { close(); }

void THintForm::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}

}  // namespace tovu
