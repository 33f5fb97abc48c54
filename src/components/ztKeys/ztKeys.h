// Named keys, the control characters that keys type, and the shift state: the words in which a
// key press reaches the editor control and the menus.
#pragma once

#include <cstdint>

namespace zt {

// Keys by their codes of the Windows virtual-key set, which the control's command table and its
// OnKeyDown handlers speak. Letters and digits are their own capital character.
enum class TVKey : int {
    None = 0,  // what an OnKeyDown handler sets to suppress a key
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Ctrl = 17,
    Alt = 18,
    Pause = 19,
    CapsLock = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    PrintScreen = 44,
    Insert = 45,
    Delete = 46,
    Digit0 = '0',
    Digit9 = '9',
    A = 'A',
    Z = 'Z',
    ContextMenu = 93,
    Numpad0 = 96,
    Numpad9 = 105,
    NumpadMultiply = 106,
    NumpadAdd = 107,
    NumpadSubtract = 109,
    NumpadDecimal = 110,
    NumpadDivide = 111,
    F1 = 112,
    F24 = 135,
    NumLock = 144,
    ScrollLock = 145,
    Semicolon = 186,
    Equal = 187,
    Comma = 188,
    Minus = 189,
    Period = 190,
    Slash = 191,
    Backquote = 192,
    BracketLeft = 219,
    Backslash = 220,
    BracketRight = 221,
    Apostrophe = 222,
};

// number: 1 for F1 ... 24 for F24.
[[nodiscard]] constexpr TVKey FunctionVKey(int number) noexcept {
    return number >= 1 && number <= 24 ? static_cast<TVKey>(static_cast<int>(TVKey::F1) + number - 1) : TVKey::None;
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

}  // namespace zt
