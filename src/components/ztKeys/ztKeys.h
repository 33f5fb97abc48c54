// Named keys, the control characters that keys type, the shift state and a key with its
// modifiers: the words in which a key press reaches the editor control, the menus and the macros.
#pragma once

#include <cstdint>

namespace zt {

// The keys that the editor, the menus and the hot-key macros name: one set for all of them. Enter
// stands for both Enter keys (main and keypad); Minus is the minus key of the main keyboard only,
// the keypad one is another key. The punctuation keys are named by what they type in the US
// layout, which is also their place. Letters, digits, function keys and the keypad's digits are
// contiguous, so a key code maps by offset.
enum class TKey : std::uint8_t {
    None,  // no key, or a key without a name; what an OnKeyDown handler sets to suppress a key
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Minus,
    Space,
    Enter,
    Tab,
    Escape,
    Backspace,
    Insert,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    Left,
    Up,
    Right,
    Down,
    Semicolon,
    Equal,
    Comma,
    Period,
    Slash,
    Backquote,
    BracketLeft,
    Backslash,
    BracketRight,
    Apostrophe,
    Numpad0,
    Numpad1,
    Numpad2,
    Numpad3,
    Numpad4,
    Numpad5,
    Numpad6,
    Numpad7,
    Numpad8,
    Numpad9,
    NumpadMultiply,
    NumpadAdd,
    NumpadSubtract,
    NumpadDecimal,
    NumpadDivide,
};

[[nodiscard]] constexpr TKey LetterKey(char c) noexcept {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return TKey::None;
    return static_cast<TKey>(static_cast<int>(TKey::A) + (c - 'A'));
}

[[nodiscard]] constexpr TKey DigitKey(int digit) noexcept {
    if (digit < 0 || digit > 9) return TKey::None;
    return static_cast<TKey>(static_cast<int>(TKey::Digit0) + digit);
}

[[nodiscard]] constexpr TKey NumpadKey(int digit) noexcept {
    if (digit < 0 || digit > 9) return TKey::None;
    return static_cast<TKey>(static_cast<int>(TKey::Numpad0) + digit);
}

// number: 1 for F1 ... 12 for F12.
[[nodiscard]] constexpr TKey FunctionKey(int number) noexcept {
    if (number < 1 || number > 12) return TKey::None;
    return static_cast<TKey>(static_cast<int>(TKey::F1) + number - 1);
}

// The letter key that types c in the standard Russian layout (ЙЦУКЕН over QWERTY), either case:
// И is the B key, С the C key. None for any other character, and for letters whose key is no
// letter key (Х, Ъ, Ж, Э, Б, Ю, Ё).
[[nodiscard]] constexpr TKey CyrillicLetterKey(char32_t c) noexcept {
    // Indexed by capital letter from А (U+0410) to Я (U+042F); punctuation where the key is no letter.
    constexpr char kLatin[] = "F,DULT;PBQRKVYJGHCNEA[WXIO]SM'.Z";
    static_assert(sizeof kLatin - 1 == 0x30 - 0x10);
    if (c >= 0x0430 && c <= 0x044F) c -= 0x20;
    if (c < 0x0410 || c > 0x042F) return TKey::None;
    return LetterKey(kLatin[c - 0x0410]);
}

// The control characters that keys type, named after the key; they arrive as typed characters.
enum class TCtrlChar : unsigned char {
    None = 0,
    CtrlC = 3,
    Backspace = 8,
    Tab = 9,
    CtrlEnter = 10,
    Enter = 13,
    CtrlV = 22,
    CtrlX = 24,
    CtrlY = 25,
    Escape = 27,
    CtrlBackspace = 127,
};

[[nodiscard]] constexpr char CharOf(TCtrlChar c) noexcept { return static_cast<char>(c); }

// The keys and mouse buttons held during an event. The menus' shortcuts use the first three.
enum class TShiftState : std::uint8_t {
    None = 0,
    Shift = 1,
    Alt = 2,
    Ctrl = 4,
    Left = 8,
    Right = 16,
    Middle = 32,
};

[[nodiscard]] constexpr TShiftState operator|(TShiftState a, TShiftState b) noexcept {
    return static_cast<TShiftState>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

[[nodiscard]] constexpr TShiftState operator&(TShiftState a, TShiftState b) noexcept {
    return static_cast<TShiftState>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}

constexpr TShiftState& operator|=(TShiftState& a, TShiftState b) noexcept { return a = a | b; }

// Whether any of flags is held in set.
[[nodiscard]] constexpr bool Has(TShiftState set, TShiftState flags) noexcept {
    return (set & flags) != TShiftState::None;
}

// The keyboard modifiers alone, without the mouse buttons.
[[nodiscard]] constexpr TShiftState KeyModifiers(TShiftState set) noexcept {
    return set & (TShiftState::Shift | TShiftState::Alt | TShiftState::Ctrl);
}

// A key with any of Shift, Ctrl and Alt: a key press as the menus and the macros match it, and a
// menu item's shortcut.
struct TShortcut {
    TKey Key = TKey::None;
    // Shift, Ctrl and Alt only.
    TShiftState Modifiers = TShiftState::None;

    // No key: the item has no shortcut, and no key press equals it.
    [[nodiscard]] constexpr bool IsEmpty() const noexcept { return Key == TKey::None; }
    [[nodiscard]] constexpr bool Shift() const noexcept { return Has(Modifiers, TShiftState::Shift); }
    [[nodiscard]] constexpr bool Ctrl() const noexcept { return Has(Modifiers, TShiftState::Ctrl); }
    [[nodiscard]] constexpr bool Alt() const noexcept { return Has(Modifiers, TShiftState::Alt); }

    friend constexpr bool operator==(const TShortcut&, const TShortcut&) noexcept = default;
};

}  // namespace zt
