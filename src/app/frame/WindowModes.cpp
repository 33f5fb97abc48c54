// The window modes and views: which panes show, how wide the editor pane is, which toggles are down.
#include "WindowModes.h"

#include <algorithm>

namespace tovu {

// Tracks the pane layout as plain numbers and flags, without touching a widget. Mode 2 goes with
// view 3, mode 1 with view 1 or 2, where the editor width is FullWidth() or 0; savedEditorWidth_
// carries the split through that time. The initializers build on each other, so the declaration
// order of these members matters.
TWindowModes::TWindowModes(int clientWidth) noexcept
    : clientWidth_(std::max(clientWidth, 0)), editorWidth_(clientWidth_ / 2), savedEditorWidth_(editorWidth_) {}

// Never negative, as std::clamp needs an upper bound not below 0: a client width of 1000 gives
// 997, one of 2 gives 0.
int TWindowModes::FullWidth() const noexcept { return std::max(clientWidth_ - SplitterWidth, 0); }

void TWindowModes::Win1() noexcept {
    if (windowMode_ == 2) {
        savedEditorWidth_ = editorWidth_;
        editorWidth_ = FullWidth();
        splitterVisible_ = false;
    } else if (viewState_ == 2) {
        // From the browser alone the editor comes back; the view would otherwise claim an editor
        // pane of width 0.
        editorWidth_ = FullWidth();
    }
    windowMode_ = 1;
    viewState_ = 1;
    goDown_ = false;
}

void TWindowModes::Win2() noexcept {
    if (windowMode_ == 1) {
        // The window may have shrunk meanwhile: a saved 700 comes back as 500 at client width 503.
        editorWidth_ = std::clamp(savedEditorWidth_, 0, FullWidth());
        splitterVisible_ = true;
    }
    windowMode_ = 2;
    viewState_ = 3;
    goDown_ = false;
}

bool TWindowModes::TogglePane() noexcept {
    if (windowMode_ != 1) {
        goDown_ = false;
        return false;
    }
    if (editorWidth_ > 0 && editorWidth_ < FullWidth()) savedEditorWidth_ = editorWidth_;
    editorWidth_ = viewState_ == 1 ? 0 : FullWidth();
    // Swaps 1 and 2; view 3 cannot occur in one-pane mode.
    viewState_ = 3 - viewState_;
    goDown_ = viewState_ == 2;
    return !goDown_;
}

bool TWindowModes::PanelDblClick() noexcept {
    if (windowMode_ == 2) {
        Win1();
        return true;
    }
    Win2();
    return false;
}

void TWindowModes::RestoreWindowMode(int storedMode) noexcept {
    if (storedMode == 1) {
        windowMode_ = 2;
        Win1();
    }
}

void TWindowModes::SetClientWidth(int clientWidth) noexcept {
    clientWidth_ = std::max(clientWidth, 0);
    if (halfSplit_) {
        // Updated in one-pane mode too, so Win2 later restores half of the new width.
        savedEditorWidth_ = clientWidth_ / 2;
        if (viewState_ == 3) editorWidth_ = savedEditorWidth_;
    }
    if (viewState_ == 1)
        editorWidth_ = FullWidth();
    else if (viewState_ == 2)
        editorWidth_ = 0;
    else
        editorWidth_ = std::min(editorWidth_, FullWidth());
}

void TWindowModes::SetEditorWidth(int editorWidth) noexcept {
    if (windowMode_ == 2) {
        editorWidth_ = std::clamp(editorWidth, 0, FullWidth());
        halfSplit_ = false;
    }
}

}  // namespace tovu
