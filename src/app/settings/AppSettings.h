// What the main window keeps of the settings store between start and exit.
#pragma once

#include <string>
#include <vector>

#include "FileHistory.h"
#include "FontSettings.h"

namespace settings {

struct TAppSettings {
    int WindowMode = 2;  // "NumWin": 1 one pane at a time, 2 side by side
    bool SaveWinMode = true;
    bool SaveLoadedFiles = false;
    bool AutoSave = false;
    bool LineNumbers = false;  // "LineNumbers": the editor's gutter shows them
    // "LivePreview": the browser pane follows the current document's text as it is typed.
    bool LivePreview = true;
    bool Hints = true;            // "Hints": pages are checked and their faults explained
    bool Completion = true;       // "Completion": tags, attributes and CSS are completed
    std::string NewFileEncoding;  // "UTF8" or "ANSI"; anything else counts as "ANSI"
    // The documents' paths when closing was asked, one per tab, empty for untitled ones.
    std::vector<std::string> LoadedFilesSnapshot;
    std::vector<std::string> PreprocessorList;
    std::vector<std::string> ShortcutList;
    // Entries read at start; values beyond the lists' lengths up to these are deleted at exit.
    int LoadedPreprocessorCount = 0;
    int LoadedShortcutCount = 0;
    TFontSettings Font;
    TFileHistory History;
};

}  // namespace settings
