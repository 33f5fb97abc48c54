// A menu shortcut: one key with any of Shift, Ctrl and Alt.
#pragma once

#include <cstdint>

#include "ztKeys.h"

namespace authoring {

// The keys the menus and the hot-key macros name. Enter stands for both Enter keys (main and
// keypad); Minus is the minus key of the main keyboard only, the keypad one is another key. The
// punctuation keys are named by what they type in the US layout, which is also their place.
enum class TKey : std::uint8_t {
    None,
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

// Letters, digits and function keys are contiguous, so a toolkit's key code maps by offset.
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

using zt::TShiftState;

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

}  // namespace authoring
