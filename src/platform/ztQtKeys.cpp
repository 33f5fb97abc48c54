// Key, modifier and button translation for the editor widget, the window's key handling and the
// key editor.
#include "ztQtKeys.h"

#include <QKeyEvent>

namespace zt::qt {

namespace {

[[nodiscard]] TKey NamedKey(int qtKey) noexcept {
    switch (qtKey) {
        case Qt::Key_Minus: return TKey::Minus;
        case Qt::Key_Space: return TKey::Space;
        case Qt::Key_Return:
        case Qt::Key_Enter: return TKey::Enter;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return TKey::Tab;
        case Qt::Key_Escape: return TKey::Escape;
        case Qt::Key_Backspace: return TKey::Backspace;
        case Qt::Key_Insert: return TKey::Insert;
        case Qt::Key_Delete: return TKey::Delete;
        case Qt::Key_Home: return TKey::Home;
        case Qt::Key_End: return TKey::End;
        case Qt::Key_PageUp: return TKey::PageUp;
        case Qt::Key_PageDown: return TKey::PageDown;
        case Qt::Key_Left: return TKey::Left;
        case Qt::Key_Up: return TKey::Up;
        case Qt::Key_Right: return TKey::Right;
        case Qt::Key_Down: return TKey::Down;
        default: return TKey::None;
    }
}

// The keypad's digits and operators, by what they type (NumLock on); with NumLock off they report
// Home, End and the other named keys, which stand for those.
[[nodiscard]] TKey KeypadKey(int qtKey) noexcept {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return zt::NumpadKey(qtKey - Qt::Key_0);
    switch (qtKey) {
        case Qt::Key_Asterisk: return TKey::NumpadMultiply;
        case Qt::Key_Plus: return TKey::NumpadAdd;
        case Qt::Key_Minus: return TKey::NumpadSubtract;
        case Qt::Key_Period:
        case Qt::Key_Comma: return TKey::NumpadDecimal;
        case Qt::Key_Slash: return TKey::NumpadDivide;
        default: return TKey::None;
    }
}

// The punctuation keys by their place, as X and Wayland number them (the kernel's code plus 8):
// each is the key that types the character in the US layout, whatever the active layout types
// there (the Russian layout's Ж is the semicolon key, its full stop the slash key).
[[nodiscard]] TKey PunctuationKeyAt(unsigned nativeScanCode) noexcept {
    switch (nativeScanCode) {
        case 21: return TKey::Equal;
        case 34: return TKey::BracketLeft;
        case 35: return TKey::BracketRight;
        case 47: return TKey::Semicolon;
        case 48: return TKey::Apostrophe;
        case 49: return TKey::Backquote;
        case 51: return TKey::Backslash;
        case 59: return TKey::Comma;
        case 60: return TKey::Period;
        case 61: return TKey::Slash;
        default: return TKey::None;
    }
}

// The same keys by the character they type in the US layout, with Shift or without: for a
// platform that reports no place.
[[nodiscard]] TKey PunctuationKeyTyping(int qtKey) noexcept {
    switch (qtKey) {
        case Qt::Key_Semicolon:
        case Qt::Key_Colon: return TKey::Semicolon;
        case Qt::Key_Equal:
        case Qt::Key_Plus: return TKey::Equal;
        case Qt::Key_Comma:
        case Qt::Key_Less: return TKey::Comma;
        case Qt::Key_Period:
        case Qt::Key_Greater: return TKey::Period;
        case Qt::Key_Slash:
        case Qt::Key_Question: return TKey::Slash;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde: return TKey::Backquote;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft: return TKey::BracketLeft;
        case Qt::Key_Backslash:
        case Qt::Key_Bar: return TKey::Backslash;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight: return TKey::BracketRight;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl: return TKey::Apostrophe;
        default: return TKey::None;
    }
}

[[nodiscard]] TKey KeyOf(int qtKey, bool keypad, unsigned nativeVirtualKey, unsigned nativeScanCode) noexcept {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return zt::LetterKey(static_cast<char>(qtKey));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return zt::FunctionKey(qtKey - Qt::Key_F1 + 1);
    if (keypad) {
        if (const TKey key = KeypadKey(qtKey); key != TKey::None) return key;
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return TKey::None;
    } else if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return zt::DigitKey(qtKey - Qt::Key_0);
    }
    if (const TKey named = NamedKey(qtKey); named != TKey::None) return named;
    if (const TKey cyrillic = CyrillicLetterKey(static_cast<char32_t>(qtKey)); cyrillic != TKey::None) return cyrillic;
    // Platforms whose native code is the layout-independent key code (a Windows virtual key).
    if (nativeVirtualKey >= 'A' && nativeVirtualKey <= 'Z') return zt::LetterKey(static_cast<char>(nativeVirtualKey));
    // The digit row by its place, whatever it types: X and Wayland number the keys as the kernel
    // does plus 8, so 10 is the 1 key and 19 the 0 key. Shift+1 reports "!" (on a Russian layout
    // Shift+3 "№", on a French one 1 itself "&"), where the key is the digit key as Windows names it.
    if (!keypad && nativeScanCode >= 10 && nativeScanCode <= 19)
        return zt::DigitKey(static_cast<int>(nativeScanCode - 9) % 10);
    // The minus key beside the row, 20, likewise: with Shift it reports "_", where Windows names
    // the key by the same code as without.
    if (keypad) return TKey::None;
    if (nativeScanCode == 20) return TKey::Minus;
    if (const TKey punctuation = PunctuationKeyAt(nativeScanCode); punctuation != TKey::None) return punctuation;
    return PunctuationKeyTyping(qtKey);
}

}  // namespace

TShortcut ShortcutOfKey(int qtKey, unsigned qtModifiers, unsigned nativeVirtualKey, unsigned nativeScanCode) noexcept {
    const TKey key = KeyOf(qtKey, (qtModifiers & Qt::KeypadModifier) != 0, nativeVirtualKey, nativeScanCode);
    if (key == TKey::None) return {};
    TShiftState modifiers = TShiftState::None;
    // Shift+Tab arrives as Backtab; the Shift is part of it.
    if ((qtModifiers & Qt::ShiftModifier) != 0 || qtKey == Qt::Key_Backtab) modifiers = modifiers | TShiftState::Shift;
    if ((qtModifiers & Qt::ControlModifier) != 0) modifiers = modifiers | TShiftState::Ctrl;
    if ((qtModifiers & Qt::AltModifier) != 0) modifiers = modifiers | TShiftState::Alt;
    return {key, modifiers};
}

TShortcut ShortcutOfKeyEvent(const QKeyEvent& event) noexcept {
    return ShortcutOfKey(event.key(), static_cast<unsigned>(event.modifiers().toInt()), event.nativeVirtualKey(),
                         event.nativeScanCode());
}

// Gathers the held keys and buttons into one set of flags; modifiers without a flag here, such as
// Meta or the keypad's, are dropped.
TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) noexcept {
    TShiftState s = TShiftState::None;
    if (modifiers & Qt::ShiftModifier) s |= TShiftState::Shift;
    if (modifiers & Qt::ControlModifier) s |= TShiftState::Ctrl;
    if (modifiers & Qt::AltModifier) s |= TShiftState::Alt;
    if (buttons & Qt::LeftButton) s |= TShiftState::Left;
    if (buttons & Qt::RightButton) s |= TShiftState::Right;
    if (buttons & Qt::MiddleButton) s |= TShiftState::Middle;
    return s;
}

std::optional<TMouseButton> MouseButton(Qt::MouseButton button) noexcept {
    switch (button) {
        case Qt::LeftButton: return TMouseButton::mbLeft;
        case Qt::RightButton: return TMouseButton::mbRight;
        case Qt::MiddleButton: return TMouseButton::mbMiddle;
        // Extra buttons, such as back and forward, have no counterpart and give nothing.
        default: return std::nullopt;
    }
}

std::optional<char> ControlCharacter(int qtKey, Qt::KeyboardModifiers modifiers) noexcept {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (alt && !ctrl) return std::nullopt;
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return CharOf(ctrl ? TCtrlChar::CtrlEnter : TCtrlChar::Enter);
        case Qt::Key_Backspace: return CharOf(ctrl ? TCtrlChar::CtrlBackspace : TCtrlChar::Backspace);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (ctrl) return std::nullopt;
            return CharOf(TCtrlChar::Tab);
        case Qt::Key_Escape: return CharOf(TCtrlChar::Escape);
        default: break;
    }
    if (ctrl && !alt) {
        const TKey key = qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z ? LetterKey(static_cast<char>(qtKey))
                                                                  : CyrillicLetterKey(static_cast<char32_t>(qtKey));
        if (key != TKey::None) return static_cast<char>(static_cast<int>(key) - static_cast<int>(TKey::A) + 1);
    }
    return std::nullopt;
}

bool TypesText(Qt::KeyboardModifiers modifiers) noexcept {
    // Shift and the keypad modifier do not count, so capitals and keypad digits are still typed.
    return !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace zt::qt
