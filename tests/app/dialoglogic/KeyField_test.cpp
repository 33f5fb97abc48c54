// The key editor's key field: typing, leaving it, the shortcut text, and a row's text read back.
#include "KeyField.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

TEST(TypedKeyText, LettersBecomeTheCapitalOfTheirLatinKey) {
    const struct {
        const char* Typed;
        const char* Entered;
    } cases[] = {
        {"a", "A"},
        {"q", "Q"},
        {"z", "Z"},
        {"Q", "Q"},
        {"1", "1"},
        {"-", "-"},
        // A Cyrillic letter is the Latin letter of its key, which the macro is matched by; one
        // whose key is no letter key stays as typed.
        {"й", "Q"},
        {"Й", "Q"},
        {"и", "B"},
        {"я", "Z"},
        {"ж", "ж"},
        {"Ё", "Ё"},
        {"ї", "ї"},
        {"`", "`"},
        {"{", "{"},
    };
    for (const auto& c : cases) EXPECT_EQ(TypedKeyText(c.Typed), c.Entered) << c.Typed;
}

TEST(PressedKeyText, PunctuationAndKeypadKeysEnterTheCharacterOfTheirCode) {
    using zt::TKey;
    const struct {
        TKey Key;
        const char* Entered;
    } cases[] = {
        {TKey::Semicolon, "є"},
        {TKey::Equal, "»"},
        {TKey::Comma, "ј"},
        {TKey::Minus, "Ѕ"},
        {TKey::Period, "ѕ"},
        {TKey::Slash, "ї"},
        {TKey::Backquote, "А"},
        {TKey::BracketLeft, "Ы"},
        {TKey::Backslash, "Ь"},
        {TKey::BracketRight, "Э"},
        {TKey::Apostrophe, "Ю"},
        {TKey::Numpad0, "`"},
        {TKey::Numpad5, "e"},
        {TKey::NumpadAdd, "k"},
        {TKey::NumpadDivide, "o"},
        // Every other key types what goes in, or edits the field.
        {TKey::Q, ""},
        {TKey::Digit1, ""},
        {TKey::Space, ""},
        {TKey::Backspace, ""},
        {TKey::Left, ""},
        {TKey::F1, ""},
        {TKey::None, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PressedKeyText(c.Key), c.Entered) << static_cast<int>(c.Key);
}

TEST(KeyFieldExit, KeepsTheFirstCharacterOfTheTrimmedField) {
    const struct {
        const char* Field;
        const char* Kept;
        bool Empty;
    } cases[] = {
        {"Q", "Q", false},
        // Pasted text is not upper-cased: the small q stays.
        {"qw", "q", false},
        {"  x  ", "x", false},
        {"\tЖук", "Ж", false},
        {"", "", true},
        {"   ", "", true},
        {"\r\n", "", true},
    };
    for (const auto& c : cases) {
        const TKeyFieldExit exit = KeyFieldExit(c.Field);
        EXPECT_EQ(exit.Text, c.Kept) << c.Field;
        EXPECT_EQ(exit.Empty, c.Empty) << c.Field;
    }
}

TEST(KeyShortcutText, CtrlThenShiftThenAltThenTheFirstCharacter) {
    const struct {
        bool Shift;
        bool Alt;
        const char* Field;
        const char* Text;
    } cases[] = {
        {false, false, "Q", "Ctrl+Q"},         {false, true, "Q", "Ctrl+Alt+Q"}, {true, false, "Q", "Ctrl+Shift+Q"},
        {true, true, "Q", "Ctrl+Shift+Alt+Q"}, {false, false, "qw", "Ctrl+q"},   {false, true, " 1 ", "Ctrl+Alt+1"},
        {true, false, "ж", "Ctrl+Shift+ж"},    {false, false, "", "???"},        {true, true, "  ", "???"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyShortcutText(c.Shift, c.Alt, c.Field), c.Text) << c.Field << c.Shift << c.Alt;
}

TEST(ParseKeyCaption, ShiftAltAndTheLastCharacter) {
    const struct {
        const char* Caption;
        TKeyCaption Parsed;
    } cases[] = {
        {"Ctrl+Alt+C", {false, true, "C"}},
        {"Ctrl+Shift+K", {true, false, "K"}},
        {"Ctrl+Shift+Alt+Q", {true, true, "Q"}},
        {"Ctrl+q", {false, false, "q"}},
        {"Ctrl+Alt+ж", {false, true, "ж"}},
        // The shortcut of the plus key itself.
        {"Ctrl++", {false, false, "+"}},
        {"???", {false, false, ""}},
        {"", {false, false, ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseKeyCaption(c.Caption), c.Parsed) << c.Caption;
}

// A row's text read into the editor and written back unchanged.
TEST(ParseKeyCaption, GivesTheShortcutTextBack) {
    for (const char* caption : {"Ctrl+Alt+C", "Ctrl+Shift+Alt+1", "Ctrl+Shift+ю", "Ctrl+q"}) {
        const TKeyCaption parsed = ParseKeyCaption(caption);
        EXPECT_EQ(KeyShortcutText(parsed.Shift, parsed.Alt, parsed.Key), caption);
    }
}

}  // namespace
}  // namespace tovu
