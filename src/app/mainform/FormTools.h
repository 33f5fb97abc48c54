// The main window's settings dialog and about box: "Настройки ..." edits five of the window's
// settings and its preprocessor rules and macros, "Справка" (F1) shows the about box.
#pragma once

#include "SystemInfo.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace settings {
struct TAppSettings;
}

namespace tovu {

class TAboutBox;
class TDialogHost;
class TToolsForm;
class TWindowCommands;
class TWindowEditor;
struct TWindowParts;

class TFormTools final {
public:
    // Connects ToolsMIClick and HelpMIClick to the window, whose dialog host runs the dialogs.
    // rulesReplaced runs after the dialog gave the window new preprocessor rules (the file
    // dialogs' filter follows them); liveChosen is given the live preview's switch as the dialog
    // leaves it. system is what the about box tells of the system: read once, at start. The
    // window's parts must outlive this.
    TFormTools(const TWindowParts& window, std::function<void()> rulesReplaced, std::function<void(bool on)> liveChosen,
               TSystemInfo system = ReadSystemInfo());
    ~TFormTools();
    TFormTools(const TFormTools&) = delete;
    TFormTools& operator=(const TFormTools&) = delete;

    // The settings dialog over the window's settings and lists; closed with OK, the window takes
    // what it holds, and the next macro key and preview use the new lists.
    void ToolsMIClick();
    // The about box, closed by its button.
    void HelpMIClick();

    // Made the first time they are needed, then kept with what they last showed.
    [[nodiscard]] TToolsForm& ToolsForm();
    [[nodiscard]] TAboutBox& AboutBox();
    // The system as read at start.
    [[nodiscard]] const TSystemInfo& System() const noexcept { return system_; }

private:
    QWidget& window_;
    TWindowCommands& commands_;
    TWindowEditor& editor_;
    TDialogHost& host_;
    settings::TAppSettings& settings_;
    std::function<void()> rulesReplaced_;
    std::function<void(bool on)> liveChosen_;
    TSystemInfo system_;
    // Children of the window; a window that goes first takes them along.
    QPointer<TToolsForm> toolsForm_;
    QPointer<TAboutBox> aboutBox_;
};

}  // namespace tovu
