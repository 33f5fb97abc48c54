// `Bar`'s widget: a flat tool bar on the window's own background.
#pragma once

#include <QToolBar>

namespace tovu {

// The style's tool bar gradient is left out: the buttons stand on the window's background, as on
// a flat bar. Qt fills that gradient with its paint threads, which the window's first paint would
// wait to start.
class TFlatToolBar final : public QToolBar {
public:
    using QToolBar::QToolBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tovu
