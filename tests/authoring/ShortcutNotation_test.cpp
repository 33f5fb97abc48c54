// Checks the text form of shortcuts: the portable text written for menus and the texts read back.
#include "ShortcutNotation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace authoring {
namespace {

using zt::TKey;
using zt::TShiftState;
using zt::TShortcut;

// Short names for the flags, which the rows below combine with |.
constexpr TShiftState kShift = TShiftState::Shift;
constexpr TShiftState kCtrl = TShiftState::Ctrl;
constexpr TShiftState kAlt = TShiftState::Alt;
constexpr TShiftState kNone = TShiftState::None;

// Pairs a shortcut with a text. The rows serve both directions: text expected from writing, and
// text given for reading.
struct TTextRow {
    TShortcut Shortcut;
    std::string_view Text;
};

// The written modifier order is fixed, however the flags were combined: Shift and Ctrl with Z give
// "Ctrl+Shift+Z". Modifiers without a key give an empty text, not "Ctrl+".
TEST(ShortcutNotation, PortableTextPutsCtrlAltShiftFirstAndUsesPortableKeyNames) {
    const TTextRow rows[] = {
        {{TKey::S, kCtrl | kAlt}, "Ctrl+Alt+S"},
        {{TKey::Z, kShift | kCtrl}, "Ctrl+Shift+Z"},
        {{TKey::S, kShift | kCtrl | kAlt}, "Ctrl+Alt+Shift+S"},
        {{TKey::Minus, kAlt}, "Alt+-"},
        {{TKey::Minus, kCtrl}, "Ctrl+-"},
        {{TKey::Enter, kCtrl}, "Ctrl+Return"},
        {{TKey::Space, kCtrl}, "Ctrl+Space"},
        {{TKey::F11, kCtrl}, "Ctrl+F11"},
        {{TKey::F1, kNone}, "F1"},
        {{TKey::Digit1, kCtrl}, "Ctrl+1"},
        {{TKey::Insert, kShift}, "Shift+Ins"},
        {{TKey::Delete, kCtrl}, "Ctrl+Del"},
        {{TKey::PageDown, kNone}, "PgDown"},
        {{TKey::Escape, kNone}, "Esc"},
        {{}, ""},
        {{TKey::None, kCtrl}, ""},
    };
    for (const TTextRow& row : rows) EXPECT_EQ(PortableText(row.Shortcut), row.Text);
}

TEST(ShortcutNotation, EveryKeyWithEveryModifierSetReadsBackAsWritten) {
    std::set<std::string_view> names;
    // Counts through the enumerators by value, so it needs them contiguous from A to NumpadDivide.
    // A key added after NumpadDivide would not be covered until this bound moves.
    for (int k = static_cast<int>(TKey::A); k <= static_cast<int>(TKey::NumpadDivide); ++k) {
        const auto key = static_cast<TKey>(k);
        EXPECT_FALSE(KeyName(key).empty()) << k;
        // Two keys sharing a name could not both be read back. The set stores views, so the text
        // behind KeyName must outlive the loop.
        EXPECT_TRUE(names.insert(KeyName(key)).second) << "name used twice: " << KeyName(key);
        // Three modifier flags give eight sets, 0 to 7, which holds only while the flags occupy
        // the lowest three bits.
        for (int m = 0; m < 8; ++m) {
            const TShortcut shortcut{key, static_cast<TShiftState>(m)};
            const std::string text = PortableText(shortcut);
            EXPECT_EQ(ParseShortcut(text), shortcut) << text;
        }
    }
    EXPECT_EQ(KeyName(TKey::None), "");
}

// Reading accepts more than writing produces: modifiers in any order, any letter case and longer
// key names. "Delete" is read, for example, though "Del" is what gets written.
TEST(ShortcutNotation, ReadsTheMenuTableNotation) {
    const TTextRow rows[] = {
        {{TKey::Z, kShift | kCtrl}, "Shift+Ctrl+Z"},
        {{TKey::S, kCtrl | kAlt}, "Alt+Ctrl+S"},
        {{TKey::Minus, kAlt}, "Alt+Minus"},
        {{TKey::Enter, kCtrl}, "Ctrl+Enter"},
        {{TKey::A, kCtrl}, "ctrl+a"},
        {{TKey::Delete, kShift | kCtrl | kAlt}, "Alt+Shift+Ctrl+Delete"},
        {{TKey::Insert, kNone}, "Insert"},
        {{TKey::Escape, kNone}, "Escape"},
        {{TKey::PageUp, kCtrl}, "Ctrl+PageUp"},
        {{TKey::F12, kCtrl}, "CTRL+f12"},
        {{TKey::Minus, kNone}, "-"},
        {{}, ""},
    };
    // An empty text must yield a present but empty shortcut, which is different from the nullopt
    // given for a refused text.
    for (const TTextRow& row : rows) EXPECT_EQ(ParseShortcut(row.Text), row.Shortcut) << row.Text;
}

TEST(ShortcutNotation, RefusesWhatNamesNoSingleKey) {
    // Covers missing keys, repeated or unknown modifiers, two keys at once, and function keys
    // outside 1 to 12. Spaces are not trimmed, and "+" is only a separator, so "Ctrl++" names no
    // key.
    const std::string_view texts[] = {
        "Ctrl+",   "+",        "Ctrl++",  "Ctrl+Ctrl+A", "Shift+Ctrl+Shift+A",
        "Hyper+A", "Ctrl+Foo", "Ctrl",    "Shift+",      "A+B",
        " Ctrl+A", "Ctrl+A ",  "Ctrl++A", "F13",         "F0",
        "AB",
    };
    for (std::string_view text : texts) EXPECT_EQ(ParseShortcut(text), std::nullopt) << '"' << text << '"';
}

// Also ties the key helpers to the names: LetterKey takes capitals, DigitKey 0 to 9, and
// FunctionKey counts from 1, so FunctionKey(1) is "F1".
TEST(ShortcutNotation, LettersDigitsAndFunctionKeysAreNamedAsThemselves) {
    for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(KeyName(zt::LetterKey(c)), std::string(1, c));
    for (int d = 0; d <= 9; ++d) EXPECT_EQ(KeyName(zt::DigitKey(d)), std::to_string(d));
    for (int f = 1; f <= 12; ++f) EXPECT_EQ(KeyName(zt::FunctionKey(f)), "F" + std::to_string(f));
}

}  // namespace
}  // namespace authoring
