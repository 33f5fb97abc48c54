// Qt keys, modifiers and buttons in the control's terms.
#include <gtest/gtest.h>

#include "ztQtKeys.h"

using namespace zt;
using namespace zt::qt;

namespace {

// Feeds Qt key codes, modifier flags and mouse buttons to the conversion functions and compares
// the results with fixed values. VirtualKey is given the key alone, ControlCharacter the key with
// its modifiers, and TypesText the modifiers alone; ShiftState merges keyboard and mouse flags
// into one set. All of them are called with plain values, so no widget or event is involved and
// the tests do not depend on each other.
TEST(QtKeys, VirtualKeyCodes) {
    // A key without a virtual-key code gives 0. Several keys may share a code, as Return and Enter
    // share 13 and Tab and Backtab share 9, so a code cannot be turned back into one Qt key.
    // Cyrillic letters count in either case: capital 0x041D gives 89, the code of Y, and small
    // 0x0439 gives 81, the code of Q.
    const std::pair<int, int> cases[] = {
        {Qt::Key_A, 65},
        {Qt::Key_Z, 90},
        {Qt::Key_0, 48},
        {Qt::Key_9, 57},
        {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34},
        {Qt::Key_End, 35},
        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},
        {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},
        {Qt::Key_F1, 112},
        {Qt::Key_F9, 120},
        {Qt::Key_F12, 123},
        {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},
        {Qt::Key_Tab, 9},
        {Qt::Key_Backtab, 9},
        {Qt::Key_Escape, 27},
        {Qt::Key_Backspace, 8},
        {Qt::Key_Space, 32},
        {Qt::Key_Apostrophe, 222},
        {Qt::Key_unknown, 0},
        // Cyrillic letters name the Latin letter keys they share; Ж is a punctuation key.
        {0x041D, 89},
        {0x0439, 81},
        {0x0418, 66},
        {0x0416, 0},
    };
    // The numbers are the virtual-key set's, which the named keys keep.
    for (auto [qtKey, vk] : cases) EXPECT_EQ(static_cast<int>(VirtualKey(qtKey)), vk) << std::hex << qtKey;
}

TEST(QtKeys, ControlCharactersTypedByKeys) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        // Empty when the combination produces no control character, which is distinct from
        // producing a character with code 0.
        std::optional<char> ch;
    };
    // Ctrl with a letter gives the letter's place in the alphabet: C is the 3rd, so 0x03, and V
    // the 22nd, so 0x16, with or without Shift. Alt suppresses the character even when Ctrl is
    // held too.
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, '\r'},
        {Qt::Key_Enter, Qt::KeypadModifier, '\r'},
        {Qt::Key_Return, Qt::ControlModifier, '\n'},
        {Qt::Key_Return, Qt::ShiftModifier, '\r'},
        {Qt::Key_Backspace, Qt::NoModifier, '\b'},
        {Qt::Key_Backspace, Qt::ControlModifier, '\x7F'},
        {Qt::Key_Tab, Qt::NoModifier, '\t'},
        {Qt::Key_Backtab, Qt::ShiftModifier, '\t'},
        {Qt::Key_Tab, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Escape, Qt::NoModifier, '\x1B'},
        {Qt::Key_C, Qt::ControlModifier, '\x03'},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, '\x16'},
        {Qt::Key_Y, Qt::ControlModifier, '\x19'},
        {Qt::Key_C, Qt::NoModifier, std::nullopt},
        {0x041D, Qt::ControlModifier, '\x19'},
        {0x0441, Qt::ControlModifier, '\x03'},  // Ctrl+Н, Ctrl+с
        {0x041D, Qt::NoModifier, std::nullopt},
        {Qt::Key_C, Qt::AltModifier, std::nullopt},
        {Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, std::nullopt},
        {Qt::Key_Return, Qt::AltModifier, std::nullopt},
        {Qt::Key_Left, Qt::ControlModifier, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ControlCharacter(c.key, c.mods), c.ch) << std::hex << c.key;
}

TEST(QtKeys, TextIsTypedWithoutCtrlAndAltAndShiftStatesCombine) {
    EXPECT_TRUE(TypesText(Qt::NoModifier));
    EXPECT_TRUE(TypesText(Qt::ShiftModifier | Qt::KeypadModifier));
    EXPECT_FALSE(TypesText(Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(TypesText(Qt::ControlModifier));
    EXPECT_FALSE(TypesText(Qt::AltModifier | Qt::ShiftModifier));
    EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton | Qt::MiddleButton),
              TShiftState::Shift | TShiftState::Ctrl | TShiftState::Left | TShiftState::Middle);
    EXPECT_EQ(ShiftState(Qt::AltModifier, Qt::RightButton), TShiftState::Alt | TShiftState::Right);
    EXPECT_EQ(MouseButton(Qt::LeftButton), TMouseButton::mbLeft);
    EXPECT_EQ(MouseButton(Qt::MiddleButton), TMouseButton::mbMiddle);
    // A button with no counterpart gives an empty result rather than falling back to one of the
    // known buttons.
    EXPECT_EQ(MouseButton(Qt::BackButton), std::nullopt);
}

}  // namespace
