// The main window's settings dialog and about box.
#include "FormTools.h"

#include "AboutBox.h"
#include "DialogHost.h"
#include "MainForm.h"
#include "ProgramVersion.h"
#include "ToolsForm.h"
#include "WebViewLoader.h"

namespace tovu {

TFormTools::TFormTools(TMainForm& form, std::function<void()> rulesReplaced, std::function<void(bool on)> liveChosen,
                       TSystemInfo system)
    : form_(form),
      host_(form.Dialogs()),
      rulesReplaced_(std::move(rulesReplaced)),
      liveChosen_(std::move(liveChosen)),
      system_(std::move(system)) {
    form_.ConnectHandler("ToolsMIClick", [this](QObject*) { ToolsMIClick(); });
    form_.ConnectHandler("HelpMIClick", [this](QObject*) { HelpMIClick(); });
}

TFormTools::~TFormTools() {
    form_.ConnectHandler("ToolsMIClick", {});
    form_.ConnectHandler("HelpMIClick", {});
    delete toolsForm_.data();
    delete aboutBox_.data();
}

TToolsForm& TFormTools::ToolsForm() {
    if (toolsForm_ == nullptr) toolsForm_ = new TToolsForm(host_, &form_);
    return *toolsForm_;
}

TAboutBox& TFormTools::AboutBox() {
    if (aboutBox_ == nullptr)
        aboutBox_ = new TAboutBox(ProgramVersion(), system_, ProgramHomePage(), WebEngineVersion(), &form_);
    return *aboutBox_;
}

void TFormTools::ToolsMIClick() {
    settings::TAppSettings& current = form_.Settings;
    TToolsForm& dialog = ToolsForm();
    dialog.FormShow({current.SaveWinMode, current.SaveLoadedFiles, current.AutoSave, current.NewFileEncoding,
                     current.PreprocessorList, current.ShortcutList, current.LineNumbers, current.LivePreview,
                     current.Hints, current.Completion});
    if (host_.Execute(dialog) != QDialog::Accepted) return;
    TToolsSettings chosen = dialog.Settings();
    current.SaveWinMode = chosen.SaveWinMode;
    current.SaveLoadedFiles = chosen.SaveLoadedFiles;
    current.AutoSave = chosen.AutoSave;
    current.NewFileEncoding = std::move(chosen.NewFileEncoding);
    current.PreprocessorList = std::move(chosen.PreprocessorList);
    if (rulesReplaced_) rulesReplaced_();
    current.ShortcutList = std::move(chosen.ShortcutList);
    current.LineNumbers = chosen.LineNumbers;
    form_.ShowLineNumbers(current.LineNumbers);
    if (liveChosen_)
        liveChosen_(chosen.LivePreview);
    else
        current.LivePreview = chosen.LivePreview;
    current.Hints = chosen.Hints;
    current.Completion = chosen.Completion;
    form_.NotifySettingsChanged();
}

void TFormTools::HelpMIClick() { host_.Execute(AboutBox()); }

}  // namespace tovu
