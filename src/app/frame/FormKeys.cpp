// The window's own keys: the function keys of its key handler and the keys a web page keeps.
#include "FormKeys.h"

namespace tovu {

using authoring::THandlerName;
using zt::TKey;
using zt::TShiftState;
using zt::TShortcut;

std::optional<authoring::THandlerName> FunctionKeyHandler(TShortcut key) noexcept {
    switch (key.Key) {
        case TKey::F9: return THandlerName("GoBtnClick");
        case TKey::F2: return THandlerName("SaveBtnClick");
        case TKey::F3: return key.Alt() ? THandlerName("CloseBtnClick") : THandlerName("OpenBtnClick");
        case TKey::F4: return THandlerName("Win2BtnClick");
        case TKey::F5: return THandlerName("Win1BtnClick");
        default: return std::nullopt;
    }
}

bool IsPageKey(TShortcut key) noexcept {
    if (key.Modifiers == TShiftState::Ctrl) return key.Key == TKey::C || key.Key == TKey::A;
    if (key.Ctrl() || key.Alt()) return false;
    // Shift goes with them: Shift+Tab steps back, Shift+arrows select.
    switch (key.Key) {
        case TKey::Backspace:
        case TKey::Tab:
        case TKey::Enter:
        case TKey::Delete:
        case TKey::Left:
        case TKey::Right:
        case TKey::Up:
        case TKey::Down: return true;
        default: return false;
    }
}

}  // namespace tovu
