// The browser pane with its title bar, the web view and its status bar.
#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QStatusBar;

namespace tovu {

class TWebView;

// The navy title bar over the page; a double click on it or on its label is reported.
class TTitleBar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 19;
    explicit TTitleBar(QWidget* parent = nullptr);
    [[nodiscard]] QLabel* Label() const noexcept { return label_; }

signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int Margin = 4;
    QLabel* label_;
};

class TBrowserPane final : public QWidget {
    Q_OBJECT
public:
    explicit TBrowserPane(QWidget* parent = nullptr);

    [[nodiscard]] TTitleBar* TitleBar() const noexcept { return titleBar_; }
    [[nodiscard]] QStatusBar* StatusBar() const noexcept { return statusBar_; }
    // The web view, created the first time it is asked for: starting the browser engine costs
    // more than the whole window, and nothing is shown in it before the first preview. nullptr
    // when the engine cannot be loaded.
    [[nodiscard]] TWebView* WebView();
    // Readies the window, before it is first shown, for a web view that comes later. The view
    // composes its page through OpenGL, and Qt gives a shown window whose first such child
    // arrives a new native window: the focus and the keys typed meanwhile are lost. A hidden
    // OpenGL widget in the view's place makes the window compose that way from its creation,
    // at the cost of starting OpenGL with the window.
    void PrepareForWebView();
    // The web view if it was made, without making it.
    [[nodiscard]] TWebView* ExistingWebView() const noexcept { return webView_; }
    // What makes the web view inside the pane, instead of the engine module (a test's own view);
    // it must come before the view is first asked for.
    using TWebViewFactory = std::function<TWebView*(QWidget* parent)>;
    void SetWebViewFactory(TWebViewFactory factory) { factory_ = std::move(factory); }

private:
    TTitleBar* titleBar_;
    // Holds the place of the web view, painted like an empty page until the view exists.
    QWidget* webHost_;
    TWebView* webView_ = nullptr;
    // Keeps the window composing through OpenGL until the web view does.
    QWidget* glPlaceholder_ = nullptr;
    TWebViewFactory factory_;
    QStatusBar* statusBar_;
};

}  // namespace tovu
