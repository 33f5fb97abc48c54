// What the main window's parts use of its two panes: the window modes that lay them out, and the
// browser pane's web view, title bar and status bar.
#pragma once

class QString;

namespace tovu {

class TWebView;
class TWindowModes;

class TWindowPanes {
public:
    [[nodiscard]] virtual const TWindowModes& Modes() const noexcept = 0;
    // The stored mode from the settings: 1 lays the window out for one pane.
    virtual void RestoreWindowMode(int storedMode) = 0;
    // In one-pane mode swaps the visible pane; the first step of the preview command.
    virtual void TogglePane() = 0;

    // The web view, created on first use; nullptr when the browser engine cannot be loaded.
    [[nodiscard]] virtual TWebView* WebView() = 0;
    [[nodiscard]] virtual bool HasWebView() const noexcept = 0;
    // Before the window is shown: the web view will come without a command of the user's (the
    // live preview), so the window is made ready for it (TBrowserPane::PrepareForWebView).
    virtual void PrepareForWebView() = 0;
    // The page's title in the pane's title bar.
    virtual void ShowPageTitle(const QString& title) = 0;
    // The pane's status bar; an empty text clears it.
    virtual void ShowPageStatus(const QString& text) = 0;

protected:
    ~TWindowPanes() = default;
};

}  // namespace tovu
