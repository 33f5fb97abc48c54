// Reading the settings store at start and writing it at exit.
#pragma once

#include <functional>
#include <string>

#include "AppSettings.h"
#include "SettingsRegistry.h"

namespace settings {

// What LoadSettings asks of the main window; each may be empty.
struct TLoadSettingsEvents {
    // Reopens a remembered document (the document manager's OpenFile); called between
    // SetSilentOpen(true) and SetSilentOpen(false). A failure it throws skips that file.
    std::function<void(const std::string& path)> OpenFile;
    std::function<void(bool silent)> SetSilentOpen;
    // Whether a remembered history file still exists; empty: the file system is asked.
    TFileHistory::TFileExists FileExists;
    // The rules are read: the file dialogs' filter is built from them.
    std::function<void()> RulesLoaded;
    // Offers the program on HTML files (the desktop entry); whatever it throws ends LoadSettings.
    std::function<void()> RegisterShellVerb;
};

// Reads every setting into s; each read is guarded, so a missing, unreadable or wrongly typed
// value leaves the default (or, for the font, the value s already holds) and reading goes on.
// s.WindowMode is expected to be 2 and s.Font the editor's font as designed.
void LoadSettings(TSettingsRegistry& reg, TAppSettings& s, const TLoadSettingsEvents& events = {});

// Writes everything from s. Nothing is guarded but the deletion of surplus list values: a store
// that refuses a write throws, and the caller decides.
void SaveSettings(TSettingsRegistry& reg, const TAppSettings& s);

// "LoadedFiles" value names in the order the documents are reopened: decimal names by their
// number, any other names after them in the store's order.
[[nodiscard]] std::vector<std::string> LoadedFilesOrder(std::vector<std::string> names);

}  // namespace settings
