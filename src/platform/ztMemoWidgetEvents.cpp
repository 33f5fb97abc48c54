// The editor widget's input side: keys, typed and committed text, the mouse with the double-click
// order normalised, the wheel, the pointer shape, resizing, and what the input method asks.
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

#include "ztCustomMemo.h"
#include "ztMemoWidget.h"
#include "ztQtCodePage.h"
#include "ztQtFont.h"
#include "ztQtKeys.h"

void TztMemoWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    guarded([&] { memo_.Resize(); });
}

void TztMemoWidget::keyPressEvent(QKeyEvent* event) {
    const zt::TShortcut key = zt::qt::ShortcutOfKeyEvent(*event);
    const Qt::KeyboardModifiers mods = event->modifiers();
    // The keys the control does not take go on to the widget's parents after OnKeyDown.
    bool handled = false;
    guarded([&] { handled = memo_.KeyDown(key.Key, key.Modifiers); });
    if (const std::optional<char> ch = zt::qt::ControlCharacter(event->key(), mods)) {
        // Escape belongs to whatever window holds the editor.
        if (*ch != zt::CharOf(zt::TCtrlChar::Escape)) {
            guarded([&] { memo_.KeyPress(*ch); });
            handled = true;
        }
    } else if (zt::qt::TypesText(mods) && !event->text().isEmpty() && event->text().front() >= QChar(u' ') &&
               event->text().front() != QChar(u'\x7F')) {
        type(event->text());
        handled = true;
        if (onTyped_) guarded(onTyped_);
    }
    event->setAccepted(handled);
}

void TztMemoWidget::type(const QString& text) {
    if (memo_.Document().IsUtf8) {
        // A UTF-8 document takes the characters as they are, all of them one typing step.
        QString printable;
        for (const QChar c : text)
            if (c.unicode() >= 32 && c.unicode() != 127) printable += c;
        if (!printable.isEmpty()) guarded([&] { memo_.TypeText(zt::qt::ToUtf8(printable)); });
        return;
    }
    // One code point at a time, so a character the code page lacks becomes its replacement text,
    // typed character by character like the rest.
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        const QString piece = text.mid(i, n);
        i += n;
        if (piece.front().unicode() < 32 || piece.front().unicode() == 127) continue;
        for (char byte : zt::qt::ToCodePage(piece, replacement_)) guarded([&] { memo_.KeyPress(byte); });
    }
}

void TztMemoWidget::inputMethodEvent(QInputMethodEvent* event) {
    // Dead keys, compose sequences and the committed text of an input method are typed like
    // keys, the commit one undo step; the text still being composed shows at the caret.
    if (!event->commitString().isEmpty()) {
        type(event->commitString());
        if (onTyped_) guarded(onTyped_);
    }
    if (preedit_ != event->preeditString()) {
        preedit_ = event->preeditString();
        update();
    }
    event->accept();
}

namespace {

// What of the caret's line an input method is told: up to this many bytes on either side of the
// caret, so that a query in a line of megabytes reads a few kilobytes of it.
constexpr std::size_t kSurrounding = 1024;

// Bytes [From, To) of line `line` around the caret at byte Caret, cut at character starts.
struct TSurrounding {
    std::size_t From = 0;
    std::size_t Caret = 0;
    std::size_t To = 0;
};

TSurrounding SurroundingOf(const zt::TztMemoStrings& lines, int line, int col, bool utf8) {
    if (line < 0 || line >= lines.Count()) return {};
    const std::size_t length = lines.Length(line);
    TSurrounding s;
    s.Caret = std::min(static_cast<std::size_t>(std::max(col, 0)), length);
    s.From = s.Caret > kSurrounding ? s.Caret - kSurrounding : 0;
    s.To = std::min(length, s.Caret + kSurrounding);
    if (utf8) {
        // Never inside a character: a sequence is at most four bytes long.
        auto inside = [&](std::size_t i) { return (static_cast<unsigned char>(lines.At(line, i)) & 0xC0) == 0x80; };
        for (int k = 0; k < 3 && s.From > 0 && inside(s.From); ++k) --s.From;
        for (int k = 0; k < 3 && s.To < length && inside(s.To); ++k) ++s.To;
    }
    return s;
}

}  // namespace

QVariant TztMemoWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int col = memo_.CaretCol();
    const bool utf8 = memo_.Document().IsUtf8;
    const zt::TztMemoStrings& lines = memo_.Lines();
    const int line = memo_.CaretLine();
    switch (query) {
        case Qt::ImEnabled: return true;
        case Qt::ImCursorRectangle: {
            // The caret's cell, so that the candidate window stands next to it.
            const int cell = memo_.LineCells(memo_.CaretLine()).CellOf(static_cast<std::size_t>(col));
            const zt::TRect r = memo_.CellRect(cell - memo_.LeftCol, memo_.CaretLine() - memo_.TopLine);
            return QRect(r.Left, r.Top + 1, 2, std::max(memo_.LineHeight - 2, 1));
        }
        case Qt::ImFont: return zt::qt::ToQFont(memo_.Font(), memo_.Font().Style);
        case Qt::ImSurroundingText: {
            const TSurrounding s = SurroundingOf(lines, line, col, utf8);
            return zt::qt::FromDocumentText(s.To > s.From ? lines.Range(line, s.From, s.To) : "", utf8);
        }
        case Qt::ImCursorPosition:
        case Qt::ImAnchorPosition: {
            // In UTF-16 code units of the surrounding text.
            const TSurrounding s = SurroundingOf(lines, line, col, utf8);
            return static_cast<int>(
                zt::qt::FromDocumentText(s.Caret > s.From ? lines.Range(line, s.From, s.Caret) : "", utf8).size());
        }
        case Qt::ImCurrentSelection: return zt::qt::FromDocumentText(memo_.GetSelText(), utf8);
        case Qt::ImHints: return static_cast<int>(Qt::ImhMultiLine);
        default: return QWidget::inputMethodQuery(query);
    }
}

void TztMemoWidget::mousePressEvent(QMouseEvent* event) {
    const std::optional<zt::TMouseButton> button = zt::qt::MouseButton(event->button());
    if (!button) return;
    const QPoint p = event->position().toPoint();
    const zt::TShiftState shift = zt::qt::ShiftState(event->modifiers(), event->buttons());
    guarded([&] { memo_.MouseDown(*button, shift, p.x(), p.y()); });
    if (*button == zt::TMouseButton::mbLeft) {
        pressDelivered_ = true;
        inDoubleClick_ = false;
    }
}

void TztMemoWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    const zt::TShiftState shift = zt::qt::ShiftState(event->modifiers(), event->buttons());
    guarded([&] {
        // The control expects: press, release, the notification, then the second press, which a
        // word selection swallows. When Qt delivered the second press first, undo the drag it
        // started and give it again after the notification; when Qt reported no first click at
        // all, make it here.
        if (pressDelivered_) {
            memo_.MouseSelecting = false;
        } else if (!clickCompleted_) {
            memo_.MouseDown(zt::TMouseButton::mbLeft, shift | zt::TShiftState::Left, p.x(), p.y());
            memo_.MouseUp(zt::TMouseButton::mbLeft, shift, p.x(), p.y());
        }
        memo_.DblClick();
        memo_.MouseDown(zt::TMouseButton::mbLeft, shift, p.x(), p.y());
    });
    pressDelivered_ = true;
    inDoubleClick_ = true;
}

void TztMemoWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const Qt::CursorShape shape =
        memo_.CursorAt(p.x(), p.y()) == zt::TCursorKind::crIBeam ? Qt::IBeamCursor : Qt::ArrowCursor;
    if (shape != cursorShape_) {
        cursorShape_ = shape;
        setCursor(shape);
    }
    const zt::TShiftState shift = zt::qt::ShiftState(event->modifiers(), event->buttons());
    guarded([&] { memo_.MouseMove(shift, p.x(), p.y()); });
}

void TztMemoWidget::mouseReleaseEvent(QMouseEvent* event) {
    const std::optional<zt::TMouseButton> button = zt::qt::MouseButton(event->button());
    if (!button) return;
    const QPoint p = event->position().toPoint();
    const zt::TShiftState shift = zt::qt::ShiftState(event->modifiers(), event->buttons());
    guarded([&] { memo_.MouseUp(*button, shift, p.x(), p.y()); });
    if (*button == zt::TMouseButton::mbLeft) {
        clickCompleted_ = pressDelivered_ && !inDoubleClick_;
        pressDelivered_ = false;
    }
}

void TztMemoWidget::wheelEvent(QWheelEvent* event) {
    // 120 per notch, as the control counts; sideways turns never scroll the text.
    const int delta = event->angleDelta().y();
    if (delta != 0) guarded([&] { memo_.MouseWheel(delta); });
    event->accept();
}
