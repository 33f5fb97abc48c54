// The window modes and views: which panes show, how wide the editor pane is, which toggles are down.
#pragma once

namespace tovu {

// WindowMode 1 shows one pane at a time, 2 both side by side. ViewState 1 is the editor pane
// alone, 2 the browser pane alone, 3 both. The browser pane always takes what the editor pane and
// the splitter leave of the client width.
class TWindowModes {
public:
    static constexpr int SplitterWidth = 3;

    // Both panes, the editor pane at half the client width (rounded toward zero).
    explicit TWindowModes(int clientWidth) noexcept;

    [[nodiscard]] int WindowMode() const noexcept { return windowMode_; }
    [[nodiscard]] int ViewState() const noexcept { return viewState_; }
    [[nodiscard]] int ClientWidth() const noexcept { return clientWidth_; }
    [[nodiscard]] int EditorWidth() const noexcept { return editorWidth_; }
    [[nodiscard]] int SavedEditorWidth() const noexcept { return savedEditorWidth_; }
    [[nodiscard]] bool SplitterVisible() const noexcept { return splitterVisible_; }
    [[nodiscard]] bool Win1Down() const noexcept { return windowMode_ == 1; }
    [[nodiscard]] bool Win2Down() const noexcept { return windowMode_ == 2; }
    [[nodiscard]] bool GoDown() const noexcept { return goDown_; }
    // The preview shows a page only while the browser pane is in view.
    [[nodiscard]] bool BrowserShown() const noexcept { return viewState_ != 1; }

    // One pane, the editor shown (F5).
    void Win1() noexcept;
    // Both panes, the editor pane at the width it had before one-pane mode (F4).
    void Win2() noexcept;
    // In one-pane mode swaps the visible pane; in two-pane mode only releases the browser button.
    // True when the editor should take the focus.
    [[nodiscard]] bool TogglePane() noexcept;
    // Double click on the browser's title: in two-pane mode goes to one pane and answers true, the
    // preview command then follows; otherwise returns to both panes.
    [[nodiscard]] bool PanelDblClick() noexcept;
    // The mode read from the settings: 1 lays the window out for one pane.
    void RestoreWindowMode(int storedMode) noexcept;

    // The client area got a new width; a single pane keeps filling it. Until the splitter is
    // first dragged the split stays at half the width: the window gets its maximized size only
    // after it was made.
    void SetClientWidth(int clientWidth) noexcept;
    // The splitter was dragged (two-pane mode only).
    void SetEditorWidth(int editorWidth) noexcept;

private:
    [[nodiscard]] int FullWidth() const noexcept;

    int clientWidth_;
    int windowMode_ = 2;
    int viewState_ = 3;
    int editorWidth_;
    int savedEditorWidth_;
    bool splitterVisible_ = true;
    bool goDown_ = false;
    bool halfSplit_ = true;
};

}  // namespace tovu
