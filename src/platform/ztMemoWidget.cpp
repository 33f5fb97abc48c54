// The editor widget's host side: painting through the Qt canvas, invalidation and pixel moves,
// the blinking caret, focus and the clipboard.
#include "ztMemoWidget.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>

#include "ztCustomMemo.h"
#include "ztMemoAccessible.h"
#include "ztMemoAnnouncer.h"
#include "ztQtCanvas.h"
#include "ztQtCodePage.h"
#include "ztQtFont.h"

// Joins a memo control to a Qt widget: Qt's paint, focus, timer and accessibility events go to the
// control, and the control's requests to repaint, scroll, show a caret or use the clipboard are
// carried out with Qt calls. The constructor makes the widget the control's host and an observer
// of accessibility, and the destructor undoes both. The caret lives here as a few fields
// (existing, shown, blink phase, place, size) and is drawn last in paintEvent by inverting pixels,
// so changes to it work by marking its rectangle for repainting.
TztMemoWidget::TztMemoWidget(zt::TztCustomMemo& memo, QWidget* parent) : QWidget(parent), memo_(memo) {
    setFocusPolicy(Qt::StrongFocus);
    // Every pixel is painted by the control; the background is never erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_InputMethodEnabled);
    // Without tracking, Qt reports mouse moves only while a button is held.
    setMouseTracking(true);
    // A static setting, so it is not this control's alone; the desktop's value is read when an
    // editor is made.
    zt::TztCustomMemo::SetWheelLines(QApplication::wheelScrollLines());
    connect(&blinkTimer_, &QTimer::timeout, this, &TztMemoWidget::blink);
    idleTimer_.setSingleShot(true);
    // A zero interval fires once the events already waiting are handled, and single shot leaves it
    // to idleWork to ask for another turn.
    idleTimer_.setInterval(0);
    connect(&idleTimer_, &QTimer::timeout, this, &TztMemoWidget::idleWork);
    memo_.SetHost(this);
    TztMemoAccessible::Install();
    QAccessible::installActivationObserver(this);
}

TztMemoWidget::~TztMemoWidget() {
    QAccessible::removeActivationObserver(this);
    // The control is used here, so it must outlive the widget; with the host cleared it no longer
    // calls into a destroyed one.
    memo_.SetHost(nullptr);
}

// ---------------------------------------------------------------- screen readers

TztMemoAnnouncer& TztMemoWidget::Announcer() {
    // Made on first need, by an event here or by a query from TztMemoAccessible, and made again
    // after accessibilityActiveChanged has dropped it.
    if (!announcer_) announcer_ = std::make_unique<TztMemoAnnouncer>(*this, memo_);
    return *announcer_;
}

void TztMemoWidget::ShownTextChanged(const zt::TTextChange& change) {
    if (QAccessible::isActive()) Announcer().TextChanged(change);
}

void TztMemoWidget::ViewChanged() {
    if (QAccessible::isActive()) Announcer().ViewChanged();
}

void TztMemoWidget::accessibilityActiveChanged(bool active) {
    // This frees the character indexes and forgets what was last told, so the next ViewChanged
    // tells caret and selection afresh.
    if (!active) announcer_.reset();
}

void TztMemoWidget::reportError(const char* message) {
    if (onError_)
        onError_(message);
    else
        qWarning("TztMemoWidget: %s", message);
}

// ---------------------------------------------------------------- painting

void TztMemoWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect r = event->rect();
    // QRect's right() and bottom() are the last pixel inside, while the canvas takes exclusive
    // edges: a rectangle 100 wide from 0 has right() 99 and is passed as 100.
    zt::qt::TztQtCanvas canvas(painter, {r.left(), r.top(), r.right() + 1, r.bottom() + 1});
    // While this is set, Update and ScrollRect only queue a repaint, since the control may call
    // them from inside Paint.
    painting_ = true;
    guarded([&] { memo_.Paint(canvas); });
    painting_ = false;
    // A control that did not paint (between BeginUpdate and EndUpdate) left old pixels, which may
    // hold the caret already.
    if (memo_.Lines().UpdateLevel() > 0) return;
    paintPreedit(painter);
    if (!caretExists_ || !caretShown_ || !caretOn_) return;
    painter.setClipping(false);
    const zt::TRect tr = memo_.TextRect();
    // Cutting the caret to the text area keeps it from spilling over the edges, now that the
    // painter's own clip is off.
    const QRect caret = CaretRect() & QRect(tr.Left, tr.Top, tr.Width(), tr.Height());
    // Exclusive-or with white inverts each colour, 1E1E1E becoming E1E1E1, so the caret shows on
    // any but a middle grey. A second pass over the same pixels would erase it, hence the return
    // above when the control painted nothing.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(caret, Qt::white);
}

void TztMemoWidget::paintPreedit(QPainter& painter) {
    if (preedit_.isEmpty()) return;
    // What an input method is composing, at the caret, over the text (it is not in the text until
    // committed), underlined as input methods show it.
    const zt::TRect cell = memo_.CellRect(
        memo_.LineCells(memo_.CaretLine()).CellOf(static_cast<std::size_t>(memo_.CaretCol())) - memo_.LeftCol,
        memo_.CaretLine() - memo_.TopLine);
    QFont font = zt::qt::ToQFont(memo_.Font(), memo_.Font().Style);
    // The added families are fallbacks for characters the memo's own font lacks.
    font.setFamilies({font.family(), QStringLiteral("Noto Color Emoji"), QStringLiteral("WenQuanYi Micro Hei Mono")});
    font.setUnderline(true);
    const QFontMetrics metrics(font);
    // As wide as the composed text plus two pixels, and filled below so that the document's text
    // does not show through.
    const QRect box(cell.Left, cell.Top, metrics.horizontalAdvance(preedit_) + 2, memo_.LineHeight);
    painter.setClipping(false);
    painter.fillRect(box, zt::qt::ToQColor(memo_.BkColor));
    painter.setFont(font);
    painter.setPen(zt::qt::ToQColor(memo_.Font().Color));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, preedit_);
}

void TztMemoWidget::RequestIdleWork() {
    // Restarting a running timer would push it back, so requests made while one is pending share
    // that run.
    if (!idleTimer_.isActive()) idleTimer_.start();
}

void TztMemoWidget::idleWork() {
    // A slice short enough that a key pressed meanwhile is answered within a frame.
    constexpr auto kIdleSlice = std::chrono::milliseconds(5);
    // Stays false if the call is cut short before the assignment, so a failed slice does not
    // schedule another.
    bool more = false;
    guarded([&] { more = memo_.IdleWork(kIdleSlice); });
    if (more) idleTimer_.start();
}

void TztMemoWidget::InvalidateRect(const zt::TRect& r) { update(QRect(r.Left, r.Top, r.Width(), r.Height())); }

void TztMemoWidget::InvalidateAll() { update(); }

void TztMemoWidget::Update() {
    // A repaint() here would enter paintEvent again from within itself; outside a paint it draws
    // before returning.
    if (painting_)
        update();
    else
        repaint();
}

void TztMemoWidget::ScrollRect(const zt::TRect& r, int dx, int dy) {
    const QRect rect(r.Left, r.Top, r.Width(), r.Height());
    // Inside a paint, or while nothing is on screen, there are no pixels to move yet.
    if (painting_ || !isVisible())
        update(rect);
    else
        scroll(dx, dy, rect);
}

std::optional<zt::TSize> TztMemoWidget::TextExtent(const zt::TFont& font, std::string_view text) const {
    return zt::qt::Face(font, font.Style).Extent(text);
}

// ---------------------------------------------------------------- caret

QRect TztMemoWidget::CaretRect() const {
    // The blink phase is left out on purpose: the rectangle must be the same in both phases for
    // blink to repaint it.
    if (!caretExists_ || !caretShown_) return {};
    return QRect(caretPos_, caretSize_);
}

void TztMemoWidget::CreateCaret(int width, int height) {
    // Called before the fields change, because CaretRect answers from them and the old place would
    // no longer be known.
    updateCaret();
    caretExists_ = true;
    caretShown_ = false;
    caretSize_ = QSize(std::max(width, 0), std::max(height, 0));
}

void TztMemoWidget::DestroyCaret() {
    updateCaret();
    caretExists_ = false;
    caretShown_ = false;
    blinkTimer_.stop();
}

void TztMemoWidget::SetCaretPos(int x, int y) {
    if (caretPos_ == QPoint(x, y)) return;
    // The old place is marked before the move and the new one after it, so no stale caret stays
    // behind.
    updateCaret();
    caretPos_ = QPoint(x, y);
    restartBlink();
    updateCaret();
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImCursorPosition);
}

void TztMemoWidget::ShowCaret() {
    if (!caretExists_ || caretShown_) return;
    // Set first, since restartBlink starts the timer only for a shown caret and CaretRect is empty
    // for a hidden one.
    caretShown_ = true;
    restartBlink();
    updateCaret();
}

void TztMemoWidget::HideCaret() {
    if (!caretShown_) return;
    updateCaret();
    caretShown_ = false;
    blinkTimer_.stop();
}

void TztMemoWidget::restartBlink() {
    // The caret shows at once after every move, then blinks at the desktop's rate.
    caretOn_ = true;
    // The flash time covers a full cycle, on and off, so each phase gets half: 1000 gives 500 ms.
    // At zero or below the timer stops and the caret stays lit.
    const int flash = QApplication::cursorFlashTime();
    if (caretShown_ && flash > 0)
        blinkTimer_.start(flash / 2);
    else
        blinkTimer_.stop();
}

void TztMemoWidget::blink() {
    caretOn_ = !caretOn_;
    updateCaret();
}

// ---------------------------------------------------------------- focus and clipboard

bool TztMemoWidget::SetFocus() {
    setFocus(Qt::OtherFocusReason);
    // Qt may not grant the focus at once, for instance in an inactive window, so the actual state
    // is returned.
    return hasFocus();
}

void TztMemoWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    guarded([&] { memo_.FocusGained(); });
}

void TztMemoWidget::focusOutEvent(QFocusEvent* event) {
    guarded([&] { memo_.FocusLost(); });
    QWidget::focusOutEvent(event);
}

// Refusing the move keeps Tab and Shift+Tab in the editor, where they arrive as ordinary key
// presses.
bool TztMemoWidget::focusNextPrevChild(bool) { return false; }

utf8::TDocumentCodec TztMemoWidget::Codec() const { return {memo_.Document().IsUtf8, replacement_}; }

std::optional<std::string> TztMemoWidget::ClipboardText() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    // No value means the clipboard holds no text, which a caller can tell from a text that is
    // empty.
    if (!data || !data->hasText()) return std::nullopt;
    return zt::qt::ToDocumentText(clipboard->text(), memo_.Document().IsUtf8, replacement_);
}

void TztMemoWidget::SetClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(zt::qt::ToClipboardText(text, memo_.Document().IsUtf8));
}
