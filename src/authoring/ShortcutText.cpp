// The text form of a key combination that names a hot-key macro.
#include "ShortcutText.h"

#include "utf8.h"

namespace authoring {

zt::TVKey VirtualKey(TKey key) noexcept {
    using zt::TVKey;
    const auto offset = [key](TKey first, TVKey code) {
        return static_cast<TVKey>(static_cast<int>(code) + static_cast<int>(key) - static_cast<int>(first));
    };
    if (key >= TKey::A && key <= TKey::Z) return offset(TKey::A, TVKey::A);
    if (key >= TKey::Digit0 && key <= TKey::Digit9) return offset(TKey::Digit0, TVKey::Digit0);
    if (key >= TKey::F1 && key <= TKey::F12) return offset(TKey::F1, TVKey::F1);
    if (key >= TKey::Numpad0 && key <= TKey::Numpad9) return offset(TKey::Numpad0, TVKey::Numpad0);
    switch (key) {
        case TKey::Minus: return TVKey::Minus;
        case TKey::Space: return TVKey::Space;
        case TKey::Enter: return TVKey::Enter;
        case TKey::Tab: return TVKey::Tab;
        case TKey::Escape: return TVKey::Escape;
        case TKey::Backspace: return TVKey::Backspace;
        case TKey::Insert: return TVKey::Insert;
        case TKey::Delete: return TVKey::Delete;
        case TKey::Home: return TVKey::Home;
        case TKey::End: return TVKey::End;
        case TKey::PageUp: return TVKey::PageUp;
        case TKey::PageDown: return TVKey::PageDown;
        case TKey::Left: return TVKey::Left;
        case TKey::Up: return TVKey::Up;
        case TKey::Right: return TVKey::Right;
        case TKey::Down: return TVKey::Down;
        case TKey::Semicolon: return TVKey::Semicolon;
        case TKey::Equal: return TVKey::Equal;
        case TKey::Comma: return TVKey::Comma;
        case TKey::Period: return TVKey::Period;
        case TKey::Slash: return TVKey::Slash;
        case TKey::Backquote: return TVKey::Backquote;
        case TKey::BracketLeft: return TVKey::BracketLeft;
        case TKey::Backslash: return TVKey::Backslash;
        case TKey::BracketRight: return TVKey::BracketRight;
        case TKey::Apostrophe: return TVKey::Apostrophe;
        case TKey::NumpadMultiply: return TVKey::NumpadMultiply;
        case TKey::NumpadAdd: return TVKey::NumpadAdd;
        case TKey::NumpadSubtract: return TVKey::NumpadSubtract;
        case TKey::NumpadDecimal: return TVKey::NumpadDecimal;
        case TKey::NumpadDivide: return TVKey::NumpadDivide;
        default: return TVKey::None;
    }
}

std::string KeyCharacter(TKey key) {
    if (key == TKey::None) return {};
    const char code = static_cast<char>(VirtualKey(key));
    return utf8::CodePageToUtf8(std::string_view(&code, 1));
}

std::string ShortcutText(TShortcut key) {
    if (key.IsEmpty()) return {};
    std::string text = "Ctrl+";
    if (key.Shift()) text += "Shift+";
    if (key.Alt()) text += "Alt+";
    return text + KeyCharacter(key.Key);
}

}  // namespace authoring
