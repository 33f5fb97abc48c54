// The client area under the tool bar, laid out as the window modes say.
#pragma once

#include <QWidget>

namespace tovu {

class TWindowModes;

// The 3-pixel vertical bar between the two panes; dragging it moves the panes' border.
class TSplitterBar final : public QWidget {
    Q_OBJECT
public:
    explicit TSplitterBar(QWidget* parent = nullptr);

signals:
    // The bar was dragged by dx pixels since the last report.
    void Dragged(int dx);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool dragging_ = false;
    int lastX_ = 0;
};

// Left to right: the editor pane, the splitter and the browser pane, which takes the rest. The
// widths come from the window modes; a resize tells them the new client width.
class TFramePanel final : public QWidget {
    Q_OBJECT
public:
    // Neither pane is made narrower than this by dragging the splitter.
    static constexpr int MinPaneWidth = 30;

    TFramePanel(TWindowModes& modes, QWidget* parent = nullptr);

    // The three children; the panel lays them out, their owner fills them.
    void SetPanes(QWidget* editorPane, TSplitterBar* splitter, QWidget* browserPane);
    // Places the panes as the modes say now.
    void LayOutPanes();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SplitterDragged(int dx);

    TWindowModes& modes_;
    QWidget* editorPane_ = nullptr;
    TSplitterBar* splitter_ = nullptr;
    QWidget* browserPane_ = nullptr;
};

}  // namespace tovu
