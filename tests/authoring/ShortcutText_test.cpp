// The text that names a hot-key macro, from the key pressed and the modifiers held.
#include "ShortcutText.h"

#include <gtest/gtest.h>

#include <string_view>

namespace authoring {
namespace {

using zt::TKey;
using zt::TShiftState;
using zt::TShortcut;

// Pins down how a pressed key and its held modifiers become the text of a hot-key macro, and the
// virtual key codes behind that text. The first test compares whole texts, the second the bare
// codes. The two tables back each other up: F12 has code 123, and character 123 is the "{" that
// ends "Ctrl+{". A change to a key's code therefore has to show in both.
constexpr TShiftState kShift = TShiftState::Shift;
constexpr TShiftState kCtrl = TShiftState::Ctrl;
constexpr TShiftState kAlt = TShiftState::Alt;

// The modifiers come out in the fixed order Ctrl, Shift, Alt, however they are combined: kCtrl |
// kAlt | kShift with K gives "Ctrl+Shift+Alt+K".
TEST(ShortcutText, CtrlShiftAltThenTheCharacterOfTheVirtualKeyCode) {
    struct TCase {
        // Filled from a nested brace pair, the key first and the modifier set second.
        TShortcut Key;
        std::string_view Text;
    };
    const TCase cases[] = {
        {{TKey::C, kCtrl | kAlt}, "Ctrl+Alt+C"},
        {{TKey::Q, kCtrl}, "Ctrl+Q"},
        {{TKey::A, kCtrl}, "Ctrl+A"},
        {{TKey::Z, kCtrl}, "Ctrl+Z"},
        {{TKey::K, kCtrl | kShift}, "Ctrl+Shift+K"},
        {{TKey::K, kCtrl | kAlt | kShift}, "Ctrl+Shift+Alt+K"},
        {{TKey::Digit1, kCtrl}, "Ctrl+1"},
        {{TKey::Digit0, kCtrl | kShift}, "Ctrl+Shift+0"},
        {{TKey::Digit9, kCtrl}, "Ctrl+9"},
        // Other keys give the character of their code in the Windows code page.
        {{TKey::F1, kCtrl}, "Ctrl+p"},
        {{TKey::F12, kCtrl}, "Ctrl+{"},
        {{TKey::Minus, kCtrl}, "Ctrl+\u0405"},
        {{TKey::Minus, kCtrl | kShift}, "Ctrl+Shift+\u0405"},
        {{TKey::Space, kCtrl}, "Ctrl+ "},
        {{TKey::Delete, kCtrl}, "Ctrl+."},
        {{TKey::Left, kCtrl}, "Ctrl+%"},
        {{TKey::Enter, kCtrl}, "Ctrl+\r"},
        // The punctuation keys and the keypad, by their codes 186 to 222 and 96 to 111.
        {{TKey::Semicolon, kCtrl}, "Ctrl+\u0454"},
        {{TKey::Equal, kCtrl}, "Ctrl+\u00BB"},
        {{TKey::Comma, kCtrl}, "Ctrl+\u0458"},
        {{TKey::Period, kCtrl}, "Ctrl+\u0455"},
        {{TKey::Slash, kCtrl | kShift}, "Ctrl+Shift+\u0457"},
        {{TKey::Backquote, kCtrl}, "Ctrl+\u0410"},
        {{TKey::BracketLeft, kCtrl}, "Ctrl+\u042B"},
        {{TKey::Backslash, kCtrl}, "Ctrl+\u042C"},
        {{TKey::BracketRight, kCtrl}, "Ctrl+\u042D"},
        {{TKey::Apostrophe, kCtrl | kAlt}, "Ctrl+Alt+\u042E"},
        {{TKey::Numpad0, kCtrl}, "Ctrl+`"},
        {{TKey::Numpad1, kCtrl}, "Ctrl+a"},
        {{TKey::Numpad9, kCtrl}, "Ctrl+i"},
        {{TKey::NumpadMultiply, kCtrl}, "Ctrl+j"},
        {{TKey::NumpadAdd, kCtrl}, "Ctrl+k"},
        {{TKey::NumpadSubtract, kCtrl}, "Ctrl+m"},
        {{TKey::NumpadDecimal, kCtrl}, "Ctrl+n"},
        {{TKey::NumpadDivide, kCtrl}, "Ctrl+o"},
        // Only Ctrl combinations are macros; Ctrl is written in any case.
        {{TKey::C, kAlt}, "Ctrl+Alt+C"},
        {{TKey::None, kCtrl}, ""},
    };
    // The first Key is the shortcut and the second its key, printed as a number on failure to tell
    // the row.
    for (const TCase& c : cases) EXPECT_EQ(ShortcutText(c.Key), c.Text) << static_cast<int>(c.Key.Key);
}

// Letters and digits have their own capital letter or digit as code, which is why "Ctrl+A" reads
// naturally while other keys do not.
TEST(ShortcutText, VirtualKeyCodesOfTheNamedKeys) {
    EXPECT_EQ(VirtualKeyCode(TKey::A), 'A');
    EXPECT_EQ(VirtualKeyCode(TKey::Z), 'Z');
    EXPECT_EQ(VirtualKeyCode(TKey::Digit5), '5');
    EXPECT_EQ(VirtualKeyCode(TKey::F9), 120);
    EXPECT_EQ(VirtualKeyCode(TKey::F12), 123);
    // 189 is 0xBD, which is U+0405 in Windows-1251, the character the first test expects for
    // Minus.
    EXPECT_EQ(VirtualKeyCode(TKey::Minus), 189);
    EXPECT_EQ(VirtualKeyCode(TKey::PageDown), 34);
    EXPECT_EQ(VirtualKeyCode(TKey::Down), 40);
    EXPECT_EQ(VirtualKeyCode(TKey::Semicolon), 186);
    EXPECT_EQ(VirtualKeyCode(TKey::Apostrophe), 222);
    EXPECT_EQ(VirtualKeyCode(TKey::Numpad0), 96);
    EXPECT_EQ(VirtualKeyCode(TKey::NumpadDivide), 111);
    // Code 0 stands for no key, the case in which the text is empty even with Ctrl held.
    EXPECT_EQ(VirtualKeyCode(TKey::None), 0);
}

}  // namespace
}  // namespace authoring
