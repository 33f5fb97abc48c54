// What the editor control asks of the window that hosts it; a control without a host is headless.
#pragma once

#include <optional>
#include <string>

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

    // The system caret: one per focused control, placed in client pixels.
    virtual void CreateCaret(int width, int height) = 0;
    virtual void DestroyCaret() = 0;
    virtual void SetCaretPos(int x, int y) = 0;
    virtual void ShowCaret() = 0;
    virtual void HideCaret() = 0;

    [[nodiscard]] virtual bool Focused() const = 0;
    // Asks for the input focus; false when the platform refuses it now.
    virtual bool SetFocus() = 0;

    // Clipboard text in the editor's code page with CR LF breaks; nullopt when it holds no text.
    [[nodiscard]] virtual std::optional<std::string> ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

}  // namespace zt
