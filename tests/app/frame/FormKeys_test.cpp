// The window's function keys and the keys a web page keeps.
#include "FormKeys.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

using zt::TKey;
using zt::TShiftState;
using zt::TShortcut;

// Modifiers are flags: a row joins two of them with a bar, as Shift+Alt below.
constexpr TShiftState kNone = TShiftState::None;
constexpr TShiftState kShift = TShiftState::Shift;
constexpr TShiftState kCtrl = TShiftState::Ctrl;
constexpr TShiftState kAlt = TShiftState::Alt;

// The key alone picks the handler, except for F3: with Alt, also with Shift held as well, it
// closes instead of opening, while F3 with Ctrl still opens. F1, F6, a letter and no key at all
// have no handler.
TEST(FormKeys, FunctionKeysActWhateverModifiersAreHeld) {
    struct TCase {
        TShortcut Key;
        std::string_view Handler;
    };
    const TCase cases[] = {
        {{TKey::F9, kNone}, "GoBtnClick"},
        {{TKey::F2, kCtrl}, "SaveBtnClick"},
        {{TKey::F3, kNone}, "OpenBtnClick"},
        {{TKey::F3, kCtrl}, "OpenBtnClick"},
        {{TKey::F3, kAlt}, "CloseBtnClick"},
        {{TKey::F3, kShift | kAlt}, "CloseBtnClick"},
        {{TKey::F4, kNone}, "Win2BtnClick"},
        {{TKey::F5, kShift | kCtrl}, "Win1BtnClick"},
        {{TKey::F1, kNone}, ""},
        {{TKey::F6, kNone}, ""},
        {{TKey::B, kCtrl}, ""},
        {{TKey::None, kCtrl}, ""},
    };
    for (const TCase& c : cases) {
        const std::optional<authoring::THandlerName> handler = FunctionKeyHandler(c.Key);
        // A missing handler is compared as an empty name, which is what the rows with an empty
        // string expect.
        EXPECT_EQ(handler ? handler->View() : std::string_view(), c.Handler) << static_cast<int>(c.Key.Key);
    }
}

// Here the modifiers count as much as the key. Ctrl+C belongs to the page but Ctrl+Shift+C does
// not, and Left is a page key with Shift but not with Alt.
TEST(FormKeys, PageKeysAreCopySelectAllAndTheKeysOfFieldsAndLinks) {
    struct TCase {
        TShortcut Key;
        bool Page;
    };
    const TCase cases[] = {
        {{TKey::C, kCtrl}, true},           {{TKey::A, kCtrl}, true},    {{TKey::Backspace, kNone}, true},
        {{TKey::Tab, kNone}, true},         {{TKey::Tab, kShift}, true}, {{TKey::Enter, kNone}, true},
        {{TKey::Left, kShift}, true},       {{TKey::Down, kNone}, true}, {{TKey::Delete, kNone}, true},
        {{TKey::C, kShift | kCtrl}, false}, {{TKey::S, kCtrl}, false},   {{TKey::Enter, kCtrl}, false},
        {{TKey::Left, kAlt}, false},        {{TKey::F5, kNone}, false},  {{TKey::A, kNone}, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsPageKey(c.Key), c.Page) << static_cast<int>(c.Key.Key) << " " << static_cast<int>(c.Key.Modifiers);
}

}  // namespace
}  // namespace tovu
