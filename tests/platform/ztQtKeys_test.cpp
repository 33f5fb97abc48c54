// Qt keys, modifiers and buttons as the editor, the menus and the macros name them, whichever
// layout is active.
#include <gtest/gtest.h>

#include "ztQtKeys.h"

#include <QKeyEvent>

using namespace zt;
using namespace zt::qt;

namespace {

// Pins how Qt key codes, modifier sets and mouse buttons become the program's shortcuts, control
// characters and shift states. Two tables feed the shortcut mapping: one leaves the scan code at
// zero, so the key code and native key decide, while the other supplies scan codes, so the key's
// place can decide. The remaining tests take the control characters, the rule for typed text and
// the button mapping directly. The constants below are plain unsigned values so that table rows
// can combine them with | and hand the result over as a number.
constexpr unsigned kCtrl = Qt::ControlModifier;
constexpr unsigned kShift = Qt::ShiftModifier;
constexpr unsigned kAlt = Qt::AltModifier;
constexpr unsigned kKeypad = Qt::KeypadModifier;
constexpr unsigned kMeta = Qt::MetaModifier;

// Each row goes through both entry points, which must agree when no scan code is known. The keypad
// bit chooses between keys, as Ctrl+1 gives Digit1 or Numpad1, but never shows in the expected
// state; Meta is dropped as well, so Meta+F5 is expected as plain F5.
TEST(QtKeys, KeysAndModifiersMapToTheirNames) {
    struct TCase {
        int Key;
        unsigned Modifiers;
        // The native virtual key, a second source for the key when the Qt code alone does not
        // settle it; 0 means none is given.
        unsigned Native;
        // An empty shortcut stands for no match, and it carries no modifiers either: Ctrl pressed
        // alone expects {}, not a state of Ctrl without a key.
        TShortcut Expected;
    };
    // Rows that look alike differ on purpose. Backtab gives Tab both with and without Shift, so
    // Shift must come from the modifiers and not be inferred from the key code. 0x3B1 is tried
    // with two native codes: 'Q' yields Q, while 0x7e1 yields nothing.
    const TCase cases[] = {
        {Qt::Key_B, kCtrl, 0, {TKey::B, TShiftState::Ctrl}},
        {Qt::Key_Z, kShift | kCtrl, 0, {TKey::Z, TShiftState::Shift | TShiftState::Ctrl}},
        {Qt::Key_S, kCtrl | kAlt, 0, {TKey::S, TShiftState::Ctrl | TShiftState::Alt}},
        {Qt::Key_1, kCtrl, 0, {TKey::Digit1, TShiftState::Ctrl}},
        {Qt::Key_1, kCtrl | kKeypad, 0, {TKey::Numpad1, TShiftState::Ctrl}},
        {Qt::Key_F11, kCtrl, 0, {TKey::F11, TShiftState::Ctrl}},
        {Qt::Key_Minus, kAlt, 0, {TKey::Minus, TShiftState::Alt}},
        {Qt::Key_Minus, kAlt | kKeypad, 0, {TKey::NumpadSubtract, TShiftState::Alt}},
        {Qt::Key_Return, kCtrl, 0, {TKey::Enter, TShiftState::Ctrl}},
        {Qt::Key_Enter, kCtrl | kKeypad, 0, {TKey::Enter, TShiftState::Ctrl}},
        {Qt::Key_Backtab, kShift, 0, {TKey::Tab, TShiftState::Shift}},
        {Qt::Key_Backtab, 0, 0, {TKey::Tab, TShiftState::Shift}},
        {Qt::Key_Space, kCtrl, 0, {TKey::Space, TShiftState::Ctrl}},
        // The keys the editor acts on, with NumLock off on the keypad too.
        {Qt::Key_PageUp, 0, 0, {TKey::PageUp, TShiftState::None}},
        {Qt::Key_PageDown, kShift, 0, {TKey::PageDown, TShiftState::Shift}},
        {Qt::Key_End, kCtrl, 0, {TKey::End, TShiftState::Ctrl}},
        {Qt::Key_Up, 0, 0, {TKey::Up, TShiftState::None}},
        {Qt::Key_Down, kKeypad, 0, {TKey::Down, TShiftState::None}},
        {Qt::Key_Right, kShift | kCtrl, 0, {TKey::Right, TShiftState::Shift | TShiftState::Ctrl}},
        {Qt::Key_Insert, kShift, 0, {TKey::Insert, TShiftState::Shift}},
        {Qt::Key_Delete, 0, 0, {TKey::Delete, TShiftState::None}},
        {Qt::Key_Delete, kKeypad, 0, {TKey::Delete, TShiftState::None}},
        {Qt::Key_Escape, 0, 0, {TKey::Escape, TShiftState::None}},
        {Qt::Key_Backspace, kCtrl, 0, {TKey::Backspace, TShiftState::Ctrl}},
        {Qt::Key_Apostrophe, 0, 0, {TKey::Apostrophe, TShiftState::None}},
        {Qt::Key_F1, 0, 0, {TKey::F1, TShiftState::None}},
        {Qt::Key_F12, 0, 0, {TKey::F12, TShiftState::None}},
        {Qt::Key_unknown, 0, 0, {}},
        {Qt::Key_Left, kShift, 0, {TKey::Left, TShiftState::Shift}},
        {Qt::Key_Home, kCtrl | kKeypad, 0, {TKey::Home, TShiftState::Ctrl}},
        {Qt::Key_F5, kMeta, 0, {TKey::F5, TShiftState::None}},
        {Qt::Key_Control, kCtrl, 0, {}},
        {Qt::Key_Shift, kShift | kCtrl, 0, {}},
        {Qt::Key_Exclam, kCtrl, 0, {}},
        // Without a place, a punctuation key is the key that types it in the US layout.
        {Qt::Key_Semicolon, kCtrl, 0, {TKey::Semicolon, TShiftState::Ctrl}},
        {Qt::Key_Colon, kShift | kCtrl, 0, {TKey::Semicolon, TShiftState::Shift | TShiftState::Ctrl}},
        {Qt::Key_BraceRight, kShift | kCtrl, 0, {TKey::BracketRight, TShiftState::Shift | TShiftState::Ctrl}},
        {Qt::Key_QuoteDbl, kShift | kCtrl, 0, {TKey::Apostrophe, TShiftState::Shift | TShiftState::Ctrl}},
        {Qt::Key_Slash, kCtrl | kKeypad, 0, {TKey::NumpadDivide, TShiftState::Ctrl}},
        {Qt::Key_Asterisk, kCtrl | kKeypad, 0, {TKey::NumpadMultiply, TShiftState::Ctrl}},
        // The Russian layout: the Cyrillic letter stands for its key.
        {0x418, kCtrl, 0x6c9, {TKey::B, TShiftState::Ctrl}},
        {0x41D, 0, 0, {TKey::Y, TShiftState::None}},
        {0x439, 0, 0, {TKey::Q, TShiftState::None}},
        {0x414, kAlt, 0x6c4, {TKey::L, TShiftState::Alt}},
        {0x42F, kShift | kCtrl, 0x6f1, {TKey::Z, TShiftState::Shift | TShiftState::Ctrl}},
        {0x416, kCtrl, 0x6d6, {}},
        // A native key code that names the Latin key wins over an unknown character.
        {0x3B1, kCtrl, 'Q', {TKey::Q, TShiftState::Ctrl}},
        {0x3B1, kCtrl, 0x7e1, {}},
    };
    // The expectations do not abort, so one failing row still lets the rest of the table run.
    for (const TCase& c : cases) {
        const TShortcut shortcut = ShortcutOfKey(c.Key, c.Modifiers, c.Native);
        EXPECT_EQ(shortcut, c.Expected) << std::hex << c.Key << " " << c.Modifiers;
        // The zero before the native key is the scan code. Keeping it zero stops the key's place
        // from answering, so the event must give the same result as the direct call above.
        const QKeyEvent event(QEvent::KeyPress, c.Key, Qt::KeyboardModifiers::fromInt(static_cast<int>(c.Modifiers)), 0,
                              c.Native, 0);
        EXPECT_EQ(ShortcutOfKeyEvent(event), c.Expected) << std::hex << c.Key;
    }
}

// Only the event overload is used here, since ShortcutOfKey is given no scan code. Place overrides
// the typed character for the digit row, minus and punctuation: 0x416 has no shortcut in the table
// above, yet with scan code 47 it becomes Semicolon.
TEST(QtKeys, TheDigitRowAndTheMinusKeyAreThemselvesWhateverTheyType) {
    struct TCase {
        int Key;
        unsigned Modifiers;
        // The key's physical position, which stays the same when Shift or the layout changes the
        // character.
        unsigned ScanCode;
        TShortcut Expected;
    };
    // Scan code 10 appears with and without the keypad bit: Key_Exclam there is Digit1, but with
    // the bit set it expects nothing, so the place must not be consulted for keypad keys. The
    // slash row has code 51 and expects Backslash, showing that place also beats a character that
    // has a key of its own.
    const TCase cases[] = {
        {Qt::Key_Exclam, kShift | kCtrl, 10, {TKey::Digit1, TShiftState::Shift | TShiftState::Ctrl}},
        {Qt::Key_ParenRight, kShift | kCtrl, 19, {TKey::Digit0, TShiftState::Shift | TShiftState::Ctrl}},
        // «№», Shift+3 of the Russian layout; «&», the 1 key of a French one.
        {0x2116, kShift | kCtrl | kAlt, 12, {TKey::Digit3, TShiftState::Shift | TShiftState::Ctrl | TShiftState::Alt}},
        {Qt::Key_Ampersand, kCtrl, 10, {TKey::Digit1, TShiftState::Ctrl}},
        // The minus key beside the row is the minus key with Shift too.
        {Qt::Key_Underscore, kShift | kCtrl, 20, {TKey::Minus, TShiftState::Shift | TShiftState::Ctrl}},
        {Qt::Key_Minus, kCtrl | kAlt, 20, {TKey::Minus, TShiftState::Ctrl | TShiftState::Alt}},
        // Other keys keep their own meaning: a keypad key, a letter.
        {Qt::Key_Exclam, kShift | kCtrl | kKeypad, 10, {}},
        {Qt::Key_Q, kCtrl, 24, {TKey::Q, TShiftState::Ctrl}},
        // Each punctuation key is the key of its place, with Shift and in the Russian layout.
        {Qt::Key_Plus, kShift | kCtrl, 21, {TKey::Equal, TShiftState::Shift | TShiftState::Ctrl}},
        {Qt::Key_Equal, kCtrl, 21, {TKey::Equal, TShiftState::Ctrl}},
        {0x425, kCtrl, 34, {TKey::BracketLeft, TShiftState::Ctrl}},                          // Х
        {0x42A, kCtrl, 35, {TKey::BracketRight, TShiftState::Ctrl}},                         // Ъ
        {0x416, kCtrl | kAlt, 47, {TKey::Semicolon, TShiftState::Ctrl | TShiftState::Alt}},  // Ж
        {0x42D, kCtrl, 48, {TKey::Apostrophe, TShiftState::Ctrl}},                           // Э
        {0x401, kCtrl, 49, {TKey::Backquote, TShiftState::Ctrl}},                            // Ё
        {Qt::Key_Slash, kShift | kCtrl, 51, {TKey::Backslash, TShiftState::Shift | TShiftState::Ctrl}},
        {0x411, kCtrl, 59, {TKey::Comma, TShiftState::Ctrl}},   // Б
        {0x42E, kCtrl, 60, {TKey::Period, TShiftState::Ctrl}},  // Ю
        // The Russian full stop lies on the slash key; a comma on it with Shift.
        {Qt::Key_Period, kCtrl, 61, {TKey::Slash, TShiftState::Ctrl}},
        {Qt::Key_Comma, kShift | kCtrl, 61, {TKey::Slash, TShiftState::Shift | TShiftState::Ctrl}},
    };
    for (const TCase& c : cases) {
        // The native virtual key is zero here, so a row can pass only through its scan code or its
        // Qt key code.
        const QKeyEvent event(QEvent::KeyPress, c.Key, Qt::KeyboardModifiers::fromInt(static_cast<int>(c.Modifiers)),
                              c.ScanCode, 0, 0);
        EXPECT_EQ(ShortcutOfKeyEvent(event), c.Expected) << std::hex << c.Key;
    }
}

// Ctrl with a letter yields the letter's low five bits: C is 0x43 and gives 0x03, Y is 0x59 and
// gives 0x19. A Cyrillic letter counts as the Latin key it shares, so 0x041D gives 0x19 too.
// Adding Shift changes nothing for V, but Alt cancels the character even alongside Ctrl.
TEST(QtKeys, ControlCharactersTypedByKeys) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        // Empty when the key types no control character, which keeps that case distinct from a
        // character of value zero.
        std::optional<char> ch;
    };
    // Enter and Backspace change their character with Ctrl, to '\n' and '\x7F', whereas Ctrl+Tab
    // must produce none.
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

// Shift and the keypad bit leave text typing enabled; Ctrl or Alt, alone or together, turns it
// off.
TEST(QtKeys, TextIsTypedWithoutCtrlAndAltAndShiftStatesCombine) {
    EXPECT_TRUE(TypesText(Qt::NoModifier));
    EXPECT_TRUE(TypesText(Qt::ShiftModifier | Qt::KeypadModifier));
    EXPECT_FALSE(TypesText(Qt::ControlModifier | Qt::AltModifier));
    EXPECT_FALSE(TypesText(Qt::ControlModifier));
    EXPECT_FALSE(TypesText(Qt::AltModifier | Qt::ShiftModifier));
    // Keyboard modifiers and held buttons merge into one set, so several buttons can be reported
    // at once.
    EXPECT_EQ(ShiftState(Qt::ShiftModifier | Qt::ControlModifier, Qt::LeftButton | Qt::MiddleButton),
              TShiftState::Shift | TShiftState::Ctrl | TShiftState::Left | TShiftState::Middle);
    EXPECT_EQ(ShiftState(Qt::AltModifier, Qt::RightButton), TShiftState::Alt | TShiftState::Right);
    EXPECT_EQ(MouseButton(Qt::LeftButton), TMouseButton::mbLeft);
    EXPECT_EQ(MouseButton(Qt::MiddleButton), TMouseButton::mbMiddle);
    // A button with no counterpart gives an empty optional, so a caller has to test the result
    // before using it.
    EXPECT_EQ(MouseButton(Qt::BackButton), std::nullopt);
}

}  // namespace
