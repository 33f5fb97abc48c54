// Writing the settings store at exit.
#include <cstdio>
#include <exception>

#include "SettingsKeys.h"
#include "SettingsStore.h"

namespace settings {

namespace {

// Writes prefix + 1 .. prefix + N, then deletes the values the list no longer fills, up to the
// count read at start; a deletion that fails is ignored.
void writeList(TSettingsRegistry& reg, std::string_view key, std::string_view prefix,
               const std::vector<std::string>& list, int loadedCount) {
    reg.OpenKey(KeyPath(key), true);
    const int n = static_cast<int>(list.size());
    for (int k = 1; k <= n; ++k)
        reg.WriteString(std::string(prefix) + std::to_string(k), list[static_cast<std::size_t>(k - 1)]);
    for (int k = n + 1; k <= loadedCount; ++k) {
        try {
            reg.DeleteValue(std::string(prefix) + std::to_string(k));
        } catch (const std::exception& error) {
            // A value left over is never read: the list ends before it.
            std::fprintf(stderr, "tovu: a surplus setting could not be deleted: %s\n", error.what());
        }
    }
    reg.CloseKey();
}

}  // namespace

void SaveSettings(TSettingsRegistry& reg, const TAppSettings& s) {
    reg.OpenKey(KeyPath(kParametersKey), true);
    reg.WriteInteger(kNumWin.Name, s.WindowMode);
    reg.WriteBool(kSaveWinMode.Name, s.SaveWinMode);
    reg.WriteBool(kSaveLoadedFiles.Name, s.SaveLoadedFiles);
    reg.WriteBool(kAutoSave.Name, s.AutoSave);
    reg.WriteBool(kLineNumbers.Name, s.LineNumbers);
    reg.WriteBool(kLivePreview.Name, s.LivePreview);
    reg.WriteBool(kHints.Name, s.Hints);
    reg.WriteBool(kCompletion.Name, s.Completion);
    reg.WriteString(kEncoding.Name, s.NewFileEncoding);

    if (s.SaveLoadedFiles) {
        reg.OpenKey(KeyPath(kLoadedFilesKey), true);
        for (const std::string& name : reg.GetValueNames()) reg.DeleteValue(name);
        // Untitled documents leave gaps: a value's name is its tab position.
        for (std::size_t i = 0; i < s.LoadedFilesSnapshot.size(); ++i)
            if (!s.LoadedFilesSnapshot[i].empty()) reg.WriteString(std::to_string(i), s.LoadedFilesSnapshot[i]);
    }

    reg.OpenKey(KeyPath(kFontKey), true);
    reg.WriteInteger(kFontCharset, s.Font.Charset & 0xFF);
    reg.WriteInteger(kFontColor, static_cast<std::int32_t>(s.Font.Color));
    reg.WriteInteger(kFontHeight, s.Font.Height());
    reg.WriteInteger(kFontSize, s.Font.Size());
    reg.WriteString(kFontName, s.Font.Name);
    reg.WriteInteger(kFontStyle, s.Font.Style & 0xFF);

    reg.OpenKey(KeyPath(kFileHistoryKey), true);
    s.History.Save(reg);

    writeList(reg, kPreprocessorsKey, kRuleValuePrefix, s.PreprocessorList, s.LoadedPreprocessorCount);
    writeList(reg, kShortcutsKey, kShortcutValuePrefix, s.ShortcutList, s.LoadedShortcutCount);
}

}  // namespace settings
