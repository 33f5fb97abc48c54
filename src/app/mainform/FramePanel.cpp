// The client area under the tool bar, laid out as the window modes say.
#include "FramePanel.h"

#include "WindowModes.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

namespace tovu {

// Divides the client area between two panes, with the window modes holding the widths. A drag on
// the bar is reported as a change in x, which the panel adds to the editor's width, limits and
// stores in the modes. Layout then reads the widths back from the modes, so a drag and a resize
// both end in LayOutPanes.
TSplitterBar::TSplitterBar(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::SplitHCursor);
    setFixedWidth(TWindowModes::SplitterWidth);
}

void TSplitterBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    dragging_ = true;
    lastX_ = static_cast<int>(event->globalPosition().x());
}

void TSplitterBar::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // Screen coordinates, because the bar itself moves during the drag and positions relative to
    // it would shift.
    const int x = static_cast<int>(event->globalPosition().x());
    if (x != lastX_) {
        const int dx = x - lastX_;
        lastX_ = x;
        emit Dragged(dx);
    }
}

void TSplitterBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) dragging_ = false;
}

TFramePanel::TFramePanel(TWindowModes& modes, QWidget* parent) : QWidget(parent), modes_(modes) {}

void TFramePanel::SetPanes(QWidget* editorPane, TSplitterBar* splitter, QWidget* browserPane) {
    editorPane_ = editorPane;
    splitter_ = splitter;
    browserPane_ = browserPane;
    connect(splitter_, &TSplitterBar::Dragged, this, &TFramePanel::SplitterDragged);
    LayOutPanes();
}

void TFramePanel::LayOutPanes() {
    // A resize can come before SetPanes.
    if (editorPane_ == nullptr) return;
    const int h = height();
    const int editorWidth = modes_.EditorWidth();
    editorPane_->setGeometry(0, 0, editorWidth, h);
    editorPane_->setVisible(editorWidth > 0);
    int x = editorWidth;
    splitter_->setVisible(modes_.SplitterVisible());
    if (modes_.SplitterVisible()) {
        splitter_->setGeometry(x, 0, TWindowModes::SplitterWidth, h);
        x += TWindowModes::SplitterWidth;
    }
    const int rest = std::max(width() - x, 0);
    browserPane_->setGeometry(x, 0, rest, h);
    browserPane_->setVisible(rest > 0);
}

void TFramePanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The modes must know the new width before LayOutPanes asks them for the editor's.
    modes_.SetClientWidth(width());
    LayOutPanes();
}

void TFramePanel::SplitterDragged(int dx) {
    const int full = width() - TWindowModes::SplitterWidth;
    // In a narrow panel the limits meet in the middle, so clamp still gets low <= high: full 400
    // gives 30 to 370, full 40 gives 20 to 20.
    const int low = std::min(MinPaneWidth, full / 2);
    const int high = std::max(full - MinPaneWidth, low);
    modes_.SetEditorWidth(std::clamp(modes_.EditorWidth() + dx, low, high));
    LayOutPanes();
}

}  // namespace tovu
