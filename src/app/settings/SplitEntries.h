// The stored list entries taken apart: preprocessor rules and hot-key macros.
#pragma once

#include <string>
#include <string_view>

namespace settings {

// A rule: mask, "|", command, "|", description.
struct TRule {
    std::string Mask;  // lower case, "*.htt"
    std::string Command;
    std::string Description;
    friend bool operator==(const TRule&, const TRule&) = default;
};

// A macro: shortcut, "|", text.
struct TShortcutEntry {
    std::string Shortcut;
    std::string Text;
    friend bool operator==(const TShortcutEntry&, const TShortcutEntry&) = default;
};

// The mask is the text before the first "|" in lower case (the whole entry when it has none);
// the rest, at most 999 characters, splits at its first "|" into the command and the
// description (at most 999 characters); further "|" stay in the description.
[[nodiscard]] TRule SplitRule(std::string_view entry);

// The shortcut is the text before the first "|" (the whole entry when it has none), the text at
// most 999 characters after it.
[[nodiscard]] TShortcutEntry SplitShortcut(std::string_view entry);

// The entries a rule and a macro are stored as: the parts joined by "|".
[[nodiscard]] std::string JoinRule(const TRule& rule);
[[nodiscard]] std::string JoinShortcut(const TShortcutEntry& entry);

// At most count characters (code points) of UTF-8 text.
[[nodiscard]] std::string Utf8Prefix(std::string_view text, std::size_t count);

}  // namespace settings
