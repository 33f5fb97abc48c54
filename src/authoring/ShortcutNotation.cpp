// The text form of a shortcut: written as "Ctrl+Alt+Shift+Key", read with the modifiers in any order.
#include "ShortcutNotation.h"

#include <array>
#include <cstddef>

namespace authoring {

using zt::TKey;
using zt::TShiftState;
using zt::TShortcut;

namespace {

// Indexed by TKey; the names QKeySequence uses in its portable text.
constexpr std::array<std::string_view, static_cast<std::size_t>(TKey::NumpadDivide) + 1> kKeyNames = {
    "",
    "A",
    "B",
    "C",
    "D",
    "E",
    "F",
    "G",
    "H",
    "I",
    "J",
    "K",
    "L",
    "M",
    "N",
    "O",
    "P",
    "Q",
    "R",
    "S",
    "T",
    "U",
    "V",
    "W",
    "X",
    "Y",
    "Z",
    "0",
    "1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "F1",
    "F2",
    "F3",
    "F4",
    "F5",
    "F6",
    "F7",
    "F8",
    "F9",
    "F10",
    "F11",
    "F12",
    "-",
    "Space",
    "Return",
    "Tab",
    "Esc",
    "Backspace",
    "Ins",
    "Del",
    "Home",
    "End",
    "PgUp",
    "PgDown",
    "Left",
    "Up",
    "Right",
    "Down",
    ";",
    "=",
    ",",
    ".",
    "/",
    "`",
    "[",
    "\\",
    "]",
    "'",
    // The keypad's keys, which no menu names: QKeySequence writes them with "Num+", which the
    // notation, split at "+", does not read back.
    "Num0",
    "Num1",
    "Num2",
    "Num3",
    "Num4",
    "Num5",
    "Num6",
    "Num7",
    "Num8",
    "Num9",
    "Num*",
    "NumPlus",
    "Num-",
    "Num.",
    "Num/",
};

// A second spelling accepted only when reading. Text is written from kKeyNames, so "Ctrl+Enter"
// parses and comes back as "Ctrl+Return".
struct TKeyAlias {
    std::string_view Name;
    TKey Key;
};

// The names the menu table and the keyboard's own legends use where they differ from the above.
constexpr std::array<TKeyAlias, 7> kKeyAliases = {{
    {"Minus", TKey::Minus},
    {"Enter", TKey::Enter},
    {"Escape", TKey::Escape},
    {"Insert", TKey::Insert},
    {"Delete", TKey::Delete},
    {"PageUp", TKey::PageUp},
    {"PageDown", TKey::PageDown},
}};

// Folds a to z only and leaves other bytes alone, so matching does not depend on the locale.
[[nodiscard]] constexpr char AsciiUpper(char c) noexcept {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

[[nodiscard]] bool SameName(std::string_view a, std::string_view b) noexcept {
    // Equal lengths also keep b[i] in range in the loop below.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    }
    return true;
}

[[nodiscard]] TKey KeyFromName(std::string_view name) noexcept {
    if (name.empty()) return TKey::None;
    // Starts at 1 because entry 0 is the empty name of TKey::None. The position found is cast
    // straight to the key, so the table must keep the order of the enum.
    for (std::size_t i = 1; i < kKeyNames.size(); ++i) {
        if (SameName(name, kKeyNames[i])) return static_cast<TKey>(i);
    }
    for (const TKeyAlias& alias : kKeyAliases) {
        if (SameName(name, alias.Name)) return alias.Key;
    }
    return TKey::None;
}

// None means the name is no modifier; ParseShortcut treats that as an error.
[[nodiscard]] TShiftState ModifierFromName(std::string_view name) noexcept {
    if (SameName(name, "Shift")) return TShiftState::Shift;
    if (SameName(name, "Ctrl")) return TShiftState::Ctrl;
    if (SameName(name, "Alt")) return TShiftState::Alt;
    return TShiftState::None;
}

}  // namespace

std::string_view KeyName(TKey key) noexcept {
    const auto index = static_cast<std::size_t>(key);
    // A value beyond the table gives an empty name, the same as TKey::None.
    return index < kKeyNames.size() ? kKeyNames[index] : std::string_view{};
}

// The modifier order is fixed, so equal shortcuts give equal text. Ctrl, Shift and Minus give
// "Ctrl+Shift+-", which ParseShortcut reads back.
std::string PortableText(TShortcut shortcut) {
    if (shortcut.IsEmpty()) return {};
    std::string text;
    if (shortcut.Ctrl()) text += "Ctrl+";
    if (shortcut.Alt()) text += "Alt+";
    if (shortcut.Shift()) text += "Shift+";
    text += KeyName(shortcut.Key);
    return text;
}

std::optional<TShortcut> ParseShortcut(std::string_view text) {
    // Empty text is a valid way to say "no shortcut"; nullopt is kept for text that cannot be
    // read.
    if (text.empty()) return TShortcut{};
    TShortcut shortcut;
    // Every part before the last '+' is a modifier; the key name itself may be "-" but never "+".
    std::size_t start = 0;
    // For "Ctrl+Shift+-" the '+' is found at 4 and then at 10, so start moves to 5 and then 11,
    // leaving "-" as the key.
    for (std::size_t plus = text.find('+'); plus != std::string_view::npos; plus = text.find('+', start)) {
        const TShiftState modifier = ModifierFromName(text.substr(start, plus - start));
        // Refuses a repeated modifier ("Ctrl+Ctrl+A"), an empty part ("+A") and a second key
        // ("A+B"). Spaces are not trimmed, so "Ctrl +A" fails as well.
        if (modifier == TShiftState::None || Has(shortcut.Modifiers, modifier)) return std::nullopt;
        shortcut.Modifiers = shortcut.Modifiers | modifier;
        start = plus + 1;
    }
    shortcut.Key = KeyFromName(text.substr(start));
    // Catches an unknown key name and a missing one, as in "Ctrl+", so modifiers are never
    // returned without a key.
    if (shortcut.IsEmpty()) return std::nullopt;
    return shortcut;
}

}  // namespace authoring
