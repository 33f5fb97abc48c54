// The main window's settings dialog and about box.
#include "FormTools.h"

#include "AboutBox.h"
#include "AppSettings.h"
#include "DialogHost.h"
#include "ProgramVersion.h"
#include "ToolsForm.h"
#include "WebViewLoader.h"
#include "WindowCommands.h"
#include "WindowEditor.h"
#include "WindowParts.h"

namespace tovu {

// Runs the settings dialog and the about box, each made on first use and kept for later openings.
// The settings dialog is filled from the application settings, and an accepted choice is copied
// back field by field. Along the way the two callbacks and the editor are told of what changed, so
// the order of the copying matters.
TFormTools::TFormTools(const TWindowParts& window, std::function<void()> rulesReplaced,
                       std::function<void(bool on)> liveChosen, TSystemInfo system)
    : window_(window.Window),
      commands_(window.Commands),
      editor_(window.Editor),
      host_(window.Dialogs),
      settings_(window.Settings),
      rulesReplaced_(std::move(rulesReplaced)),
      liveChosen_(std::move(liveChosen)),
      system_(std::move(system)) {
    commands_.ConnectHandler("ToolsMIClick", [this](QObject*) { ToolsMIClick(); });
    commands_.ConnectHandler("HelpMIClick", [this](QObject*) { HelpMIClick(); });
}

// The handlers capture this and are cleared before the dialogs they open are deleted.
TFormTools::~TFormTools() {
    commands_.ConnectHandler("ToolsMIClick", {});
    commands_.ConnectHandler("HelpMIClick", {});
    delete toolsForm_.data();
    delete aboutBox_.data();
}

TToolsForm& TFormTools::ToolsForm() {
    if (toolsForm_ == nullptr) toolsForm_ = new TToolsForm(host_, &window_);
    return *toolsForm_;
}

TAboutBox& TFormTools::AboutBox() {
    if (aboutBox_ == nullptr)
        aboutBox_ = new TAboutBox(ProgramVersion(), system_, ProgramHomePage(), WebEngineVersion(), &window_);
    return *aboutBox_;
}

void TFormTools::ToolsMIClick() {
    settings::TAppSettings& current = settings_;
    TToolsForm& dialog = ToolsForm();
    // The values are matched by position, so their order must follow the fields of the type
    // FormShow takes.
    dialog.FormShow({current.SaveWinMode, current.SaveLoadedFiles, current.AutoSave, current.NewFileEncoding,
                     current.PreprocessorList, current.ShortcutList, current.LineNumbers, current.LivePreview,
                     current.Hints, current.Completion});
    // Any other ending leaves the settings as they were.
    if (host_.Execute(dialog) != QDialog::Accepted) return;
    TToolsSettings chosen = dialog.Settings();
    current.SaveWinMode = chosen.SaveWinMode;
    current.SaveLoadedFiles = chosen.SaveLoadedFiles;
    current.AutoSave = chosen.AutoSave;
    current.NewFileEncoding = std::move(chosen.NewFileEncoding);
    current.PreprocessorList = std::move(chosen.PreprocessorList);
    // Called after the new list is stored, so a callback that reads the settings finds the new
    // rules. It runs on every acceptance, even when the list is unchanged.
    if (rulesReplaced_) rulesReplaced_();
    current.ShortcutList = std::move(chosen.ShortcutList);
    current.LineNumbers = chosen.LineNumbers;
    editor_.ShowLineNumbers(current.LineNumbers);
    // When a callback is given, the choice is handed to it and the setting is not written here;
    // without one it is stored directly.
    if (liveChosen_)
        liveChosen_(chosen.LivePreview);
    else
        current.LivePreview = chosen.LivePreview;
    current.Hints = chosen.Hints;
    current.Completion = chosen.Completion;
    // Comes last, when the fields above have their new values.
    editor_.NotifySettingsChanged();
}

void TFormTools::HelpMIClick() { host_.Execute(AboutBox()); }

}  // namespace tovu
