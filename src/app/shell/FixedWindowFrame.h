// The frame of a small fixed-size dialog or box: a title and a close button, no minimise or
// maximise button, and a window manager's minimise undone.
#pragma once

#include <Qt>

class QWidget;

namespace tovu {

// A dialog window with a title, the window menu and a close button, nothing else; the window
// manager is told so (on X11 through the Motif hints, which most honour).
[[nodiscard]] Qt::WindowFlags FixedDialogFlags() noexcept;

// Gives window those flags and keeps it from being minimised: a window manager that offers the
// button anyway (openbox ignores the hints for its buttons) has its minimise taken back at once,
// since a minimised modal dialog would leave the window below it seemingly frozen.
void KeepFixedFrame(QWidget& window);

}  // namespace tovu
