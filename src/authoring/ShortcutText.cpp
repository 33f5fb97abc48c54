// The text form of a key combination that names a hot-key macro.
#include "ShortcutText.h"

#include "utf8.h"

namespace authoring {

int VirtualKeyCode(TKey key) noexcept
{
    const int k = static_cast<int>(key);
    if (key >= TKey::A && key <= TKey::Z)
        return 'A' + (k - static_cast<int>(TKey::A));
    if (key >= TKey::Digit0 && key <= TKey::Digit9)
        return '0' + (k - static_cast<int>(TKey::Digit0));
    if (key >= TKey::F1 && key <= TKey::F12)
        return 112 + (k - static_cast<int>(TKey::F1));
    switch (key) {
    case TKey::Minus: return 189;
    case TKey::Space: return 32;
    case TKey::Enter: return 13;
    case TKey::Tab: return 9;
    case TKey::Escape: return 27;
    case TKey::Backspace: return 8;
    case TKey::Insert: return 45;
    case TKey::Delete: return 46;
    case TKey::Home: return 36;
    case TKey::End: return 35;
    case TKey::PageUp: return 33;
    case TKey::PageDown: return 34;
    case TKey::Left: return 37;
    case TKey::Up: return 38;
    case TKey::Right: return 39;
    case TKey::Down: return 40;
    default: return 0;
    }
}

std::string ShortcutText(TShortcut key)
{
    if (key.IsEmpty())
        return {};
    std::string text = "Ctrl+";
    if (key.Shift())
        text += "Shift+";
    if (key.Alt())
        text += "Alt+";
    const char code = static_cast<char>(VirtualKeyCode(key.Key));
    text += utf8::CodePageToUtf8(std::string_view(&code, 1));
    return text;
}

} // namespace authoring
