// What the editor control asks of the window that hosts it; a control without a host is headless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ztCanvas.h"
#include "ztFont.h"
#include "ztLineWatcher.h"
#include "ztTypes.h"

namespace zt {

class TztMemoHost {
public:
    virtual ~TztMemoHost() = default;

    // Client size in pixels.
    [[nodiscard]] virtual int ClientWidth() const = 0;
    [[nodiscard]] virtual int ClientHeight() const = 0;
    // Schedules a repaint of a rectangle, or of the whole control.
    virtual void InvalidateRect(const TRect& r) = 0;
    virtual void InvalidateAll() = 0;
    // Paints what is invalid now.
    virtual void Update() = 0;
    // Moves the pixels of r by (dx, dy), clipped to r; the control invalidates what the move
    // uncovers. A host without a pixel move repaints r instead, which shows the same.
    virtual void ScrollRect(const TRect& r, int dx, int dy) {
        (void)dx;
        (void)dy;
        InvalidateRect(r);
    }

    // Width and height of text in a font; nullopt from a host that cannot measure, whose control
    // then keeps the cell size it has.
    [[nodiscard]] virtual std::optional<TSize> TextExtent(const TFont& font, std::string_view text) const {
        (void)font;
        (void)text;
        return std::nullopt;
    }

    // The system caret: one per focused control, placed in client pixels.
    virtual void CreateCaret(int width, int height) = 0;
    virtual void DestroyCaret() = 0;
    virtual void SetCaretPos(int x, int y) = 0;
    virtual void ShowCaret() = 0;
    virtual void HideCaret() = 0;

    [[nodiscard]] virtual bool Focused() const = 0;
    // Asks for the input focus; false when the platform refuses it now.
    virtual bool SetFocus() = 0;

    // Asks for a call of the control's IdleWork once the window has no events waiting. A host
    // without one never calls back: what is left is then done by the paints that need it.
    virtual void RequestIdleWork() {}

    // What a screen reader is told through the window. Every change of the text of the document
    // shown, once it was made: the control's own padding of the caret's line among them, none of
    // a document while it is being left. And the end of every operation that may have moved the
    // caret or the selection or shown another document, once they stand where it leaves them.
    virtual void ShownTextChanged(const TTextChange& change) { (void)change; }
    virtual void ViewChanged() {}

    // Clipboard text in the editor's code page with CR LF breaks; nullopt when it holds no text.
    [[nodiscard]] virtual std::optional<std::string> ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace zt
