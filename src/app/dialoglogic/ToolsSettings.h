// What the settings dialog edits: the main window's settings on its first page (four of the store's
// own, the line numbers, the live preview, the hints and the completion) and its two lists, copied
// in when the dialog opens and out when it closes with OK; and the rows its two lists show.
#pragma once

#include "SplitEntries.h"

#include <string>
#include <string_view>
#include <vector>

namespace tovu {

struct TToolsSettings {
    bool SaveWinMode = true;
    bool SaveLoadedFiles = false;
    bool AutoSave = false;
    // "UTF8" or "ANSI"; anything else counts as "ANSI".
    std::string NewFileEncoding;
    std::vector<std::string> PreprocessorList;
    std::vector<std::string> ShortcutList;
    bool LineNumbers = false;
    // The program's own: "LivePreview".
    bool LivePreview = true;
    bool Hints = true;
    bool Completion = true;
    friend bool operator==(const TToolsSettings&, const TToolsSettings&) = default;
};

[[nodiscard]] inline bool IsUtf8Encoding(std::string_view encoding) noexcept { return encoding == "UTF8"; }
[[nodiscard]] inline std::string EncodingName(bool utf8) { return utf8 ? "UTF8" : "ANSI"; }

// A rule row shows the mask ("*." and the extension), the command and the description; a key row
// the shortcut text and the macro text. Rows and entries convert both ways through the store's
// split and join.
using TRuleRow = settings::TRule;
using TKeyRow = settings::TShortcutEntry;

// The row's caption for what the rule editor's mask field holds, and back: the caption without
// its "*." (a caption without one is shown whole).
[[nodiscard]] std::string RuleCaption(std::string_view maskField);
[[nodiscard]] std::string MaskField(std::string_view caption);

// The delete questions, naming the row.
[[nodiscard]] std::string DeleteRuleQuestion(std::string_view caption);
[[nodiscard]] std::string DeleteKeyQuestion(std::string_view shortcut);

}  // namespace tovu
