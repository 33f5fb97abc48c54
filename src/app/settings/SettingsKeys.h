// Every key and value of the settings store, with its type and the default a missing or
// wrongly typed value gives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace settings {

// Under the store's root; each key's full path is this, a backslash and the key's name.
inline constexpr std::string_view kBasePath = "\\Software\\Varen\\Tovu\\2.0";

inline constexpr std::string_view kParametersKey = "Parameters";
inline constexpr std::string_view kLoadedFilesKey = "LoadedFiles";
inline constexpr std::string_view kFontKey = "Font";
inline constexpr std::string_view kFileHistoryKey = "FileHistory";
inline constexpr std::string_view kPreprocessorsKey = "Preprocessors";
inline constexpr std::string_view kShortcutsKey = "Shortcuts";

// The full path of a key under the base.
[[nodiscard]] inline std::string KeyPath(std::string_view key) {
    return std::string(kBasePath) + "\\" + std::string(key);
}

// Typed values with the default a missing value, or one of another type, gives.
struct TIntSetting {
    std::string_view Key;
    std::string_view Name;
    std::int32_t Default;
};
struct TBoolSetting {
    std::string_view Key;
    std::string_view Name;
    bool Default;
};
struct TStringSetting {
    std::string_view Key;
    std::string_view Name;
    std::string_view Default;
};

inline constexpr TIntSetting kNumWin{kParametersKey, "NumWin", 2};
inline constexpr TBoolSetting kSaveWinMode{kParametersKey, "SaveWinMode", true};
inline constexpr TBoolSetting kSaveLoadedFiles{kParametersKey, "SaveLoadedFiles", false};
inline constexpr TBoolSetting kAutoSave{kParametersKey, "AutoSave", false};
// Line numbers in the editor's gutter; the program's own addition, off as the gutter is.
inline constexpr TBoolSetting kLineNumbers{kParametersKey, "LineNumbers", false};
// The program's own: the browser pane follows the text as it is typed.
inline constexpr TBoolSetting kLivePreview{kParametersKey, "LivePreview", true};
// The hints that explain a page's faults, and the completion of tags, attributes and CSS as one
// types; the program's own additions, both on at first.
inline constexpr TBoolSetting kHints{kParametersKey, "Hints", true};
inline constexpr TBoolSetting kCompletion{kParametersKey, "Completion", true};
// Missing: empty, which counts as "ANSI"; a value of another type: "ANSI".
inline constexpr TStringSetting kEncoding{kParametersKey, "Encoding", ""};
inline constexpr std::string_view kEncodingOfWrongType = "ANSI";

// The font's values keep the editor's font when missing.
inline constexpr std::string_view kFontCharset = "Charset";
inline constexpr std::string_view kFontColor = "Color";
inline constexpr std::string_view kFontHeight = "Height";
inline constexpr std::string_view kFontSize = "Size";
inline constexpr std::string_view kFontName = "Name";
inline constexpr std::string_view kFontStyle = "Style";

// Numbered value names: "File1".."File5" of the history, "File1".. of the rules, "Key1".. of the
// macros; "LoadedFiles" names its values by tab position from "0".
inline constexpr std::string_view kHistoryValuePrefix = "File";
inline constexpr std::string_view kRuleValuePrefix = "File";
inline constexpr std::string_view kShortcutValuePrefix = "Key";

// The lists' contents when their key is missing.
inline constexpr std::string_view kDefaultRule = "*.htt|htt|Шаблоны для препроцессора HTT";
inline constexpr std::string_view kDefaultShortcut = "Ctrl+Alt+C|<code>\\c\\s</code>";

}  // namespace settings
