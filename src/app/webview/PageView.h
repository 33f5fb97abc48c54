// The engine's view in the pane: its context menu in Russian with only what works there, and the
// user's clicks and keys noted for the page they went to.
#pragma once

#include <QWebEngineView>

#include <functional>

namespace tovu {

class TPageView final : public QWebEngineView {
public:
    explicit TPageView(QWidget* parent);

    // "Исходный текст" in the context menu of a page from a file: the user wants its text.
    std::function<void()> OnShowSource;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace tovu
