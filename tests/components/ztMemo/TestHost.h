// A host for the editor control's tests: fixed client size, a clipboard, and a record of what
// the control asked of its window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ztMemoHost.h"

namespace zt::test {

// Stands in for the window around the control. Its answers come from public fields that a test
// sets beforehand, and the control's requests end up in counters, the list of rectangles and the
// caret fields, to be checked afterwards. Nothing is reset between steps, so counts run on over
// the host's whole life.
class TestHost : public TztMemoHost {
public:
    int width = 400;
    int height = 300;
    bool focused = true;
    bool refuseFocus = false;
    // Empty until something is put there, which differs from holding an empty text.
    std::optional<std::string> clipboard;
    std::vector<TRect> invalidated;
    int invalidatedAll = 0;
    int focusRequests = 0;
    int idleRequests = 0;
    bool caretShown = false;
    TPoint caretPos;

    [[nodiscard]] int ClientWidth() const override { return width; }
    [[nodiscard]] int ClientHeight() const override { return height; }
    void InvalidateRect(const TRect& r) override { invalidated.push_back(r); }
    void InvalidateAll() override { ++invalidatedAll; }
    void Update() override {}
    void CreateCaret(int, int) override {}
    void DestroyCaret() override { caretShown = false; }
    void SetCaretPos(int x, int y) override { caretPos = {x, y}; }
    void ShowCaret() override { caretShown = true; }
    void HideCaret() override { caretShown = false; }
    [[nodiscard]] bool Focused() const override { return focused; }
    bool SetFocus() override {
        ++focusRequests;
        // The request is counted before the refusal, and focused keeps its old value.
        if (refuseFocus) return false;
        focused = true;
        return true;
    }
    // Whether a rectangle covering the row r was invalidated.
    [[nodiscard]] bool WasInvalidatedRow(const TRect& r) const {
        // One rectangle must cover r alone; several that cover it only together don't count.
        for (const TRect& i : invalidated)
            if (i.Top <= r.Top && i.Bottom >= r.Bottom && i.Left <= r.Left && i.Right >= r.Right) return true;
        return false;
    }
    void RequestIdleWork() override { ++idleRequests; }
    [[nodiscard]] std::optional<std::string> ClipboardText() const override { return clipboard; }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
};

}  // namespace zt::test
