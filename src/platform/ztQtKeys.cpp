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
    // Small letters lie 0x20 above their capitals, so they are folded first and share the one
    // table.
    if (qtKey >= 0x0430 && qtKey <= 0x044F) qtKey -= 0x20;
    // Ё lies outside both ranges and comes back unchanged.
    if (qtKey < 0x0410 || qtKey > 0x042F) return qtKey;
    // Н is U+041D, index 13, which holds Y. The string needs one entry for each of the 32 letters,
    // in code order.
    const char latin = kLatin[static_cast<std::size_t>(qtKey - 0x0410)];
    // Б meets a comma in the table and so keeps its Cyrillic code.
    return latin >= 'A' && latin <= 'Z' ? Qt::Key_A + (latin - 'A') : qtKey;
}

}  // namespace

TVKey VirtualKey(int qtKey) noexcept {
    // Done first, so that a Cyrillic letter passes the letter test below as its Latin key.
    qtKey = latinKey(qtKey);
    // Letters and digits are their own capital character in both key sets.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<TVKey>(qtKey);
    // FunctionVKey is given the number on the key, counted from 1: F5 passes 5.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return FunctionVKey(qtKey - Qt::Key_F1 + 1);
    using enum TVKey;
    // Several Qt keys may share one code: Qt reports Shift+Tab as Backtab, and the keypad's Enter
    // apart from Return. The array size must follow the rows, since missing rows would be filled
    // with zero entries.
    static constexpr std::array<std::pair<int, TVKey>, 37> table{{
        {Qt::Key_Backspace, Backspace},
        {Qt::Key_Tab, Tab},
        {Qt::Key_Backtab, Tab},
        {Qt::Key_Return, Enter},
        {Qt::Key_Enter, Enter},
        {Qt::Key_Shift, Shift},
        {Qt::Key_Control, Ctrl},
        {Qt::Key_Alt, Alt},
        {Qt::Key_Pause, Pause},
        {Qt::Key_CapsLock, CapsLock},
        {Qt::Key_Escape, Escape},
        {Qt::Key_Space, Space},
        {Qt::Key_PageUp, PageUp},
        {Qt::Key_PageDown, PageDown},
        {Qt::Key_End, End},
        {Qt::Key_Home, Home},
        {Qt::Key_Left, Left},
        {Qt::Key_Up, Up},
        {Qt::Key_Right, Right},
        {Qt::Key_Down, Down},
        {Qt::Key_Print, PrintScreen},
        {Qt::Key_Insert, Insert},
        {Qt::Key_Delete, Delete},
        {Qt::Key_Menu, ContextMenu},
        {Qt::Key_NumLock, NumLock},
        {Qt::Key_ScrollLock, ScrollLock},
        {Qt::Key_Semicolon, Semicolon},
        {Qt::Key_Equal, Equal},
        {Qt::Key_Comma, Comma},
        {Qt::Key_Minus, Minus},
        {Qt::Key_Period, Period},
        {Qt::Key_Slash, Slash},
        {Qt::Key_QuoteLeft, Backquote},
        {Qt::Key_BracketLeft, BracketLeft},
        {Qt::Key_Backslash, Backslash},
        {Qt::Key_BracketRight, BracketRight},
        {Qt::Key_Apostrophe, Apostrophe},
    }};
    for (auto [key, vk] : table)
        if (key == qtKey) return vk;
    // Reached also by Cyrillic letters on punctuation keys, whose codes are not in the table.
    return None;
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
    // Alt alone makes no control character, but Ctrl+Alt goes on: with Enter it still gives the
    // Ctrl+Enter character, while letters are turned away below.
    if (alt && !ctrl) return std::nullopt;
    switch (qtKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return CharOf(ctrl ? TCtrlChar::CtrlEnter : TCtrlChar::Enter);
        case Qt::Key_Backspace: return CharOf(ctrl ? TCtrlChar::CtrlBackspace : TCtrlChar::Backspace);
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            // Ctrl+Tab types nothing; Shift+Tab, arriving as Backtab, types the same character as
            // Tab.
            if (ctrl) return std::nullopt;
            return CharOf(TCtrlChar::Tab);
        case Qt::Key_Escape: return CharOf(TCtrlChar::Escape);
        default: break;
    }
    qtKey = latinKey(qtKey);
    // Ctrl+С on the Russian layout becomes C here and gives 3. A letter without Ctrl falls through
    // to nothing, since it is no control character.
    if (ctrl && !alt && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<char>(qtKey - Qt::Key_A + 1);
    return std::nullopt;
}

bool TypesText(Qt::KeyboardModifiers modifiers) noexcept {
    // Shift and the keypad modifier do not count, so capitals and keypad digits are still typed.
    return !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace zt::qt
