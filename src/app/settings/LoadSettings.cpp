// Reading the settings store at start.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>

#include "SettingsKeys.h"
#include "SettingsStore.h"

namespace settings {

namespace {

// Runs one read; whatever it throws leaves a line on standard error and nothing else, so that
// what it would have set keeps its default.
template <typename Read>
void guarded(Read&& read) {
    try {
        read();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tovu: a setting could not be read: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "tovu: a setting could not be read\n");
    }
}

bool openExisting(TSettingsRegistry& reg, std::string_view key) {
    bool opened = false;
    guarded([&] { opened = reg.OpenKey(KeyPath(key), false); });
    return opened;
}

bool readBool(const TSettingsRegistry& reg, const TBoolSetting& v) {
    bool value = v.Default;
    guarded([&] { value = reg.ReadBool(v.Name).value_or(v.Default); });
    return value;
}

std::int32_t readInt(const TSettingsRegistry& reg, const TIntSetting& v) {
    std::int32_t value = v.Default;
    guarded([&] { value = reg.ReadInteger(v.Name).value_or(v.Default); });
    return value;
}

std::string readEncoding(const TSettingsRegistry& reg) {
    std::string value(kEncodingOfWrongType);
    guarded([&] {
        if (reg.ValueKind(kEncoding.Name) == TValueKind::None)
            value = std::string(kEncoding.Default);
        else
            value = reg.ReadString(kEncoding.Name).value_or(std::string(kEncodingOfWrongType));
    });
    return value;
}

void readFont(const TSettingsRegistry& reg, TFontSettings& font) {
    guarded([&] {
        if (auto v = reg.ReadInteger(kFontCharset); v && *v >= 0 && *v <= 255) font.Charset = *v;
    });
    guarded([&] {
        if (auto v = reg.ReadInteger(kFontColor)) font.Color = static_cast<std::uint32_t>(*v);
    });
    // Size after Height: when both are stored, Size decides. A height beyond any real font (a
    // damaged store) is not taken, so the font stays as it is.
    guarded([&] {
        if (auto v = reg.ReadInteger(kFontHeight); v && TFontSettings::IsSaneHeight(*v)) font.SetHeight(*v);
    });
    guarded([&] {
        if (auto v = reg.ReadInteger(kFontSize); v && font.IsSaneSize(*v)) font.SetSize(*v);
    });
    // An empty face name would give the editor some proportional default; the current font stays.
    guarded([&] {
        if (auto v = reg.ReadString(kFontName); v && !v->empty()) font.Name = *v;
    });
    guarded([&] {
        if (auto v = reg.ReadInteger(kFontStyle)) font.Style = *v & 0x0F;
    });
}

void reopenFiles(TSettingsRegistry& reg, const TLoadSettingsEvents& events) {
    std::vector<std::string> names;
    guarded([&] { names = LoadedFilesOrder(reg.GetValueNames()); });
    if (events.SetSilentOpen) events.SetSilentOpen(true);
    for (const std::string& name : names) {
        guarded([&] {
            const std::optional<std::string> path = reg.ReadString(name);
            if (path && !path->empty() && events.OpenFile) events.OpenFile(*path);
        });
    }
    if (events.SetSilentOpen) events.SetSilentOpen(false);
}

// Reads prefix + 1, prefix + 2, ... until a value is missing, empty or unreadable. Without the
// key the list gets its default entry. The key is left to the writing at exit: made empty now, a
// run that never closes its window (killed, crashed) would leave the next start an empty list.
void readList(TSettingsRegistry& reg, std::string_view key, std::string_view prefix, std::string_view defaultEntry,
              std::vector<std::string>& list, int& loadedCount) {
    if (openExisting(reg, key)) {
        for (int k = 1;; ++k) {
            std::optional<std::string> v;
            try {
                v = reg.ReadString(std::string(prefix) + std::to_string(k));
            } catch (const std::exception& error) {
                std::fprintf(stderr, "tovu: the list %s ends at an entry that could not be read: %s\n",
                             std::string(key).c_str(), error.what());
                break;
            }
            if (!v || v->empty()) break;
            list.push_back(std::move(*v));
        }
    } else {
        list.emplace_back(defaultEntry);
    }
    loadedCount = static_cast<int>(list.size());
    guarded([&] { reg.CloseKey(); });
}

}  // namespace

std::vector<std::string> LoadedFilesOrder(std::vector<std::string> names) {
    auto number = [](const std::string& n) -> std::optional<unsigned long long> {
        unsigned long long v = 0;
        const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
        if (n.empty() || ec != std::errc() || end != n.data() + n.size()) return std::nullopt;
        return v;
    };
    std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
        const auto na = number(a);
        const auto nb = number(b);
        if (na && nb) return *na < *nb;
        return na.has_value() && !nb.has_value();
    });
    return names;
}

void LoadSettings(TSettingsRegistry& reg, TAppSettings& s, const TLoadSettingsEvents& events) {
    reg.OpenKey(KeyPath(kParametersKey), true);
    s.SaveWinMode = readBool(reg, kSaveWinMode);
    s.WindowMode = s.SaveWinMode ? readInt(reg, kNumWin) : kNumWin.Default;
    if (s.WindowMode != 1) s.WindowMode = 2;
    s.AutoSave = readBool(reg, kAutoSave);
    s.LineNumbers = readBool(reg, kLineNumbers);
    s.LivePreview = readBool(reg, kLivePreview);
    s.Hints = readBool(reg, kHints);
    s.Completion = readBool(reg, kCompletion);
    s.SaveLoadedFiles = readBool(reg, kSaveLoadedFiles);
    s.NewFileEncoding = readEncoding(reg);

    if (s.SaveLoadedFiles && openExisting(reg, kLoadedFilesKey)) reopenFiles(reg, events);

    if (openExisting(reg, kFontKey)) readFont(reg, s.Font);

    if (openExisting(reg, kFileHistoryKey)) {
        const TFileHistory::TFileExists exists = events.FileExists ? events.FileExists : FileExists;
        guarded([&] { s.History.Load(reg, exists); });
        guarded([&] { reg.CloseKey(); });
    }

    readList(reg, kPreprocessorsKey, kRuleValuePrefix, kDefaultRule, s.PreprocessorList, s.LoadedPreprocessorCount);
    if (events.RulesLoaded) events.RulesLoaded();
    readList(reg, kShortcutsKey, kShortcutValuePrefix, kDefaultShortcut, s.ShortcutList, s.LoadedShortcutCount);

    if (events.RegisterShellVerb) events.RegisterShellVerb();
}

}  // namespace settings
