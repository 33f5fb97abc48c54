// TztMemoWidget: the Qt widget that hosts an editor control. Qt events go in as the control's
// key, mouse, wheel, focus and resize calls; the control's invalidation, pixel moves, caret and
// clipboard come back out through the host interface.
#pragma once

#include <QAccessible>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "DocumentCodec.h"
#include "Replacement.h"
#include "ztErrors.h"
#include "ztMemoHost.h"

namespace zt {
class TztCustomMemo;
}
class TztMemoAnnouncer;

// Usage: the owner keeps the control (the main window's `Editor`) and wraps it:
//     auto* view = new TztMemoWidget(editor, parent);
// The control must outlive the widget. Set the control's font and colours on the control itself.
class TztMemoWidget : public QWidget, private zt::TztMemoHost, private QAccessible::ActivationObserver {
    Q_OBJECT

public:
    explicit TztMemoWidget(zt::TztCustomMemo& memo, QWidget* parent = nullptr);
    ~TztMemoWidget() override;
    TztMemoWidget(const TztMemoWidget&) = delete;
    TztMemoWidget& operator=(const TztMemoWidget&) = delete;

    [[nodiscard]] zt::TztCustomMemo& Memo() const noexcept { return memo_; }

    // What a typed or pasted character that Windows-1251 lacks becomes: "&#NNNN;" by default (a
    // page), the CSS escape for a style sheet, "?" for any other file.
    void SetReplacement(utf8::Replacement mode) noexcept { replacement_ = mode; }
    [[nodiscard]] utf8::Replacement Replacement() const noexcept { return replacement_; }
    // How UTF-8 text from outside (captions, macros, templates, addresses) goes into the document
    // shown now, and its text out again.
    [[nodiscard]] utf8::TDocumentCodec Codec() const;

    // Receives the text of an error that escaped the control while it handled an event; the
    // silent abort never arrives. Without a handler the text goes to the Qt log.
    void SetErrorHandler(std::function<void(const std::string& message)> handler) { onError_ = std::move(handler); }

    // Called once the control has taken text typed at the keyboard (a key's character, an input
    // method's text) and has finished with it, before the next event; not for control keys.
    void SetTypedHandler(std::function<void()> handler) { onTyped_ = std::move(handler); }

    // The caret's rectangle in widget pixels (empty while no caret is shown).
    [[nodiscard]] QRect CaretRect() const;

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // What a screen reader is told of the editor and reads of it, made when first needed: while
    // no assistive technology is active, nothing of it is made or computed.
    [[nodiscard]] TztMemoAnnouncer& Announcer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    // Tab and Shift+Tab are typed into the text; they never move the focus.
    bool focusNextPrevChild(bool next) override;

private:
    // --- the host
    [[nodiscard]] int ClientWidth() const override { return width(); }
    [[nodiscard]] int ClientHeight() const override { return height(); }
    void InvalidateRect(const zt::TRect& r) override;
    void InvalidateAll() override;
    void Update() override;
    void ScrollRect(const zt::TRect& r, int dx, int dy) override;
    [[nodiscard]] std::optional<zt::TSize> TextExtent(const zt::TFont& font, std::string_view text) const override;
    void CreateCaret(int width, int height) override;
    void DestroyCaret() override;
    void SetCaretPos(int x, int y) override;
    void ShowCaret() override;
    void HideCaret() override;
    [[nodiscard]] bool Focused() const override { return hasFocus(); }
    bool SetFocus() override;
    [[nodiscard]] std::optional<std::string> ClipboardText() const override;
    void SetClipboardText(const std::string& text) override;
    // A timer of 0 ms fires once the window's events are handled: the control's slices of idle
    // work run between events, each at most 5 ms long.
    void RequestIdleWork() override;
    void idleWork();
    void ShownTextChanged(const zt::TTextChange& change) override;
    void ViewChanged() override;
    // The screen reader went: what was kept for it goes too, and costs nothing more.
    void accessibilityActiveChanged(bool active) override;

    // Each character of text as a typed one, in the code page.
    void type(const QString& text);
    void blink();
    // The text an input method is composing, drawn at the caret.
    void paintPreedit(QPainter& painter);
    void restartBlink();
    void updateCaret() { update(CaretRect()); }
    void reportError(const char* message);
    // Runs a call into the control: Qt's event loop must see no exception.
    template <typename F>
    void guarded(F&& f) {
        try {
            f();
        } catch (const zt::EAbort&) {
            // the silent abort ends the action and says nothing
        } catch (const std::exception& e) {
            reportError(e.what());
        }
    }

    // The screen reader's changes of the text go through guarded as the user's do.
    friend class TztMemoAccessible;

    zt::TztCustomMemo& memo_;
    std::unique_ptr<TztMemoAnnouncer> announcer_;
    utf8::Replacement replacement_ = utf8::Replacement::CharacterReference;
    std::function<void(const std::string&)> onError_;
    std::function<void()> onTyped_;
    bool painting_ = false;
    // A left press reached the control and its release has not come yet: a double click then
    // arrives after the press that belongs to it.
    bool pressDelivered_ = false;
    // The last left press and release made a whole single click, the first half of a double one.
    bool clickCompleted_ = false;
    bool inDoubleClick_ = false;
    Qt::CursorShape cursorShape_ = Qt::ArrowCursor;

    QTimer blinkTimer_;
    QTimer idleTimer_;
    bool caretExists_ = false;
    bool caretShown_ = false;
    bool caretOn_ = true;
    QPoint caretPos_;
    // What an input method is composing now; empty when nothing is.
    QString preedit_;
    QSize caretSize_;
};
