// The window's function keys, the keys a web page keeps, and the Latin keys under Cyrillic letters.
#include "FormKeys.h"
#include "LayoutKeys.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

using authoring::TKey;
using authoring::TShortcut;
using zt::TShiftState;

constexpr TShiftState kNone = TShiftState::None;
constexpr TShiftState kShift = TShiftState::Shift;
constexpr TShiftState kCtrl = TShiftState::Ctrl;
constexpr TShiftState kAlt = TShiftState::Alt;

// FunctionKeyHandler returns the name of the handler, or an empty string for a key it doesn't
// take. In these rows the modifiers change the result only for F3: with Alt it closes instead of
// opening, even when Shift is held too, while Ctrl+F3 still opens.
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
    for (const TCase& c : cases) EXPECT_EQ(FunctionKeyHandler(c.Key), c.Handler) << static_cast<int>(c.Key.Key);
}

// Unlike the function keys, these depend on the exact modifiers. Ctrl+C belongs to the page but
// Ctrl+Shift+C doesn't; Shift is accepted with Tab and Left, while Alt+Left and Ctrl+Enter are
// refused. A plain A is no page key either.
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

TEST(LayoutKeys, EachCyrillicLetterStandsForItsKeyInBothCases) {
    // The Russian layout row by row, with the Latin letter of each key.
    const std::u32string rows[] = {U"ЙЦУКЕНГШЩЗ", U"ФЫВАПРОЛД", U"ЯЧСМИТЬ"};
    const std::string latin[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    // The two arrays are paired by index, so each Cyrillic row must be as long as its Latin one
    // (10, 9 and 7 letters); the inner loop takes its bound from the Cyrillic row alone.
    for (int row = 0; row < 3; ++row) {
        for (std::size_t i = 0; i < rows[row].size(); ++i) {
            const char32_t upper = rows[row][i];
            const TKey key = authoring::LetterKey(latin[row][i]);
            EXPECT_EQ(CyrillicLetterKey(upper), key) << latin[row][i];
            // In Unicode the small letters from а to я lie 0x20 above their capitals: Й is U+0419
            // and й is U+0439.
            EXPECT_EQ(CyrillicLetterKey(upper + 0x20), key) << latin[row][i];
        }
    }
}

// Х, Ъ, Ж, Э, Б, Ю and Ё sit on keys that carry punctuation in the Latin layout, so they have no
// letter key to stand for. Latin letters, digits and the blank give no key either, and U+0400,
// U+0450 and U+0460 check code points outside the range from А to я.
TEST(LayoutKeys, LettersOnPunctuationKeysAndOtherCharactersGiveNoKey) {
    // Going through std::u32string leaves out the literal's closing zero, which a loop over the
    // bare array would visit as one more character.
    for (const char32_t c : std::u32string(U"ХЪЖЭБЮЁхъжэбюёAz1 \u0400\u0450\u0460"))
        EXPECT_EQ(CyrillicLetterKey(c), TKey::None) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace tovu
