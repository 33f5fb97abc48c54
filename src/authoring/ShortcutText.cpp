// The text form of a key combination that names a hot-key macro.
#include "ShortcutText.h"

#include "utf8.h"

namespace authoring {

using zt::TKey;

namespace {

// The codes of the keys that are not letters, digits, function keys or the keypad's digits.
struct TKeyCode {
    TKey Key;
    int Code;
};
// One row per key, because these codes do not run parallel to the order of TKey. VirtualKeyCode
// comes here only for keys outside its four ranges.
constexpr TKeyCode kCodes[] = {
    {TKey::Minus, 189},
    {TKey::Space, 32},
    {TKey::Enter, 13},
    {TKey::Tab, 9},
    {TKey::Escape, 27},
    {TKey::Backspace, 8},
    {TKey::Insert, 45},
    {TKey::Delete, 46},
    {TKey::Home, 36},
    {TKey::End, 35},
    {TKey::PageUp, 33},
    {TKey::PageDown, 34},
    {TKey::Left, 37},
    {TKey::Up, 38},
    {TKey::Right, 39},
    {TKey::Down, 40},
    {TKey::Semicolon, 186},
    {TKey::Equal, 187},
    {TKey::Comma, 188},
    {TKey::Period, 190},
    {TKey::Slash, 191},
    {TKey::Backquote, 192},
    {TKey::BracketLeft, 219},
    {TKey::Backslash, 220},
    {TKey::BracketRight, 221},
    {TKey::Apostrophe, 222},
    {TKey::NumpadMultiply, 106},
    {TKey::NumpadAdd, 107},
    {TKey::NumpadSubtract, 109},
    {TKey::NumpadDecimal, 110},
    {TKey::NumpadDivide, 111},
};

}  // namespace

int VirtualKeyCode(TKey key) noexcept {
    // Works only while each range's enumerators stand in TKey in the same unbroken order as their
    // codes: F5 is four places after F1, so 112 + 4 gives 116.
    const auto offset = [key](TKey first, int code) { return code + static_cast<int>(key) - static_cast<int>(first); };
    if (key >= TKey::A && key <= TKey::Z) return offset(TKey::A, 'A');
    if (key >= TKey::Digit0 && key <= TKey::Digit9) return offset(TKey::Digit0, '0');
    if (key >= TKey::F1 && key <= TKey::F12) return offset(TKey::F1, 112);
    if (key >= TKey::Numpad0 && key <= TKey::Numpad9) return offset(TKey::Numpad0, 96);
    for (const TKeyCode& c : kCodes)
        if (c.Key == key) return c.Code;
    return 0;
}

// None is answered first, since its code 0 would otherwise be passed on as a one-byte string
// holding NUL.
std::string KeyCharacter(TKey key) {
    if (key == TKey::None) return {};
    // Codes above 127, such as 189 for Minus, may turn negative as a char, but the byte is kept
    // and that byte is what gets converted.
    const char code = static_cast<char>(VirtualKeyCode(key));
    return utf8::CodePageToUtf8(std::string_view(&code, 1));
}

std::string ShortcutText(zt::TShortcut key) {
    if (key.IsEmpty()) return {};
    // Shift comes before Alt here, the reverse of PortableText, so the two notations cannot be
    // compared with each other. Letter case matters too: A gives "A", code 65, while keypad 1
    // gives "a", code 97.
    std::string text = "Ctrl+";
    if (key.Shift()) text += "Shift+";
    if (key.Alt()) text += "Alt+";
    return text + KeyCharacter(key.Key);
}

}  // namespace authoring
