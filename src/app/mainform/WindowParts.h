// The parts of the main window its companions work with, each behind an interface of its own;
// a companion keeps only those it uses.
#pragma once

class QTabBar;
class QWidget;

namespace settings {
struct TAppSettings;
}

namespace tovu {

class TCurrentPage;
class TDialogHost;
class TWindowCommands;
class TWindowEditor;
class TWindowPanes;
class TWindowStatus;

struct TWindowParts {
    // The window itself: the parent of dialogs, and what is activated, shown and closed.
    QWidget& Window;
    TWindowCommands& Commands;
    TWindowEditor& Editor;
    TWindowStatus& Status;
    TWindowPanes& Panes;
    TCurrentPage& Page;
    // The strip of the documents' tabs, which the documents drive.
    QTabBar& Tabs;
    // The window's dialogs and boxes.
    TDialogHost& Dialogs;
    // The settings store's image, read at start and written at close; the window and the dialogs
    // read and change it, nothing keeps a copy.
    settings::TAppSettings& Settings;
};

}  // namespace tovu
