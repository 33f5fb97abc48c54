// Key, modifier and button translation for the editor widget.
#include "ztQtKeys.h"

#include <array>
#include <string_view>
#include <utility>

namespace zt::qt {

namespace {

// A Cyrillic letter of the Russian layout as the Latin letter key it shares, as the platform's
// key codes name keys: Ctrl+Н is Ctrl+Y whichever layout is active. Other keys as they are.
int latinKey(int qtKey) noexcept {
    // Indexed by capital letter from А (U+0410) to Я (U+042F); the punctuation keys stay.
    constexpr std::string_view kLatin = "F,DULT;PBQRKVYJGHCNEA[WXIO]SM'.Z";
    if (qtKey >= 0x0430 && qtKey <= 0x044F) qtKey -= 0x20;
    if (qtKey < 0x0410 || qtKey > 0x042F) return qtKey;
    const char latin = kLatin[static_cast<std::size_t>(qtKey - 0x0410)];
    return latin >= 'A' && latin <= 'Z' ? Qt::Key_A + (latin - 'A') : qtKey;
}

}  // namespace

int VirtualKey(int qtKey) noexcept {
    qtKey = latinKey(qtKey);
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    static constexpr std::array<std::pair<int, int>, 36> table{{
        {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},     {Qt::Key_Return, 13},
        {Qt::Key_Enter, 13},      {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},    {Qt::Key_Alt, 18},
        {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},
        {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},        {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},       {Qt::Key_Up, 38},         {Qt::Key_Right, 39},      {Qt::Key_Down, 40},
        {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},     {Qt::Key_Menu, 93},
        {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187},
        {Qt::Key_Comma, 188},     {Qt::Key_Minus, 189},     {Qt::Key_Period, 190},    {Qt::Key_Slash, 191},
        {Qt::Key_QuoteLeft, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220}, {Qt::Key_BracketRight, 221},
    }};
    for (auto [key, vk] : table)
        if (key == qtKey) return vk;
    if (qtKey == Qt::Key_Apostrophe) return 222;
    return 0;
}

TShiftState ShiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) noexcept {
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

std::optional<TMouseButton> MouseButton(Qt::MouseButton button) noexcept {
    switch (button) {
        case Qt::LeftButton: return TMouseButton::mbLeft;
        case Qt::RightButton: return TMouseButton::mbRight;
        case Qt::MiddleButton: return TMouseButton::mbMiddle;
        default: return std::nullopt;
    }
}

std::optional<char> ControlCharacter(int qtKey, Qt::KeyboardModifiers modifiers) noexcept {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    if (alt && !ctrl) return std::nullopt;
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return ctrl ? '\n' : '\r';
        case Qt::Key_Backspace: return ctrl ? '\x7F' : '\b';
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            if (ctrl) return std::nullopt;
            return '\t';
        case Qt::Key_Escape: return '\x1B';
        default: break;
    }
    qtKey = latinKey(qtKey);
    if (ctrl && !alt && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<char>(qtKey - Qt::Key_A + 1);
    return std::nullopt;
}

bool TypesText(Qt::KeyboardModifiers modifiers) noexcept {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool alt = modifiers & Qt::AltModifier;
    return ctrl == alt;
}

}  // namespace zt::qt
