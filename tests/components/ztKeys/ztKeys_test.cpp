// The named keys: letters, digits, function keys and the keypad by offset, and the Latin keys under
// the Cyrillic letters of the Russian layout.
#include "ztKeys.h"

#include <gtest/gtest.h>

#include <string>

namespace zt {
namespace {

// The characters on either side of the letters catch a range check that is off by one: '@' is
// 0x40, just before 'A', and '[' is 0x5B, just after 'Z'. A lower-case letter gives the same key
// as its capital.
TEST(Keys, LettersDigitsAndFunctionKeysMapByOffset) {
    EXPECT_EQ(LetterKey('A'), TKey::A);
    EXPECT_EQ(LetterKey('z'), TKey::Z);
    EXPECT_EQ(LetterKey('M'), TKey::M);
    EXPECT_EQ(LetterKey('@'), TKey::None);
    EXPECT_EQ(LetterKey('['), TKey::None);
    EXPECT_EQ(LetterKey('1'), TKey::None);
    EXPECT_EQ(DigitKey(0), TKey::Digit0);
    EXPECT_EQ(DigitKey(9), TKey::Digit9);
    EXPECT_EQ(DigitKey(10), TKey::None);
    EXPECT_EQ(DigitKey(-1), TKey::None);
    EXPECT_EQ(FunctionKey(1), TKey::F1);
    EXPECT_EQ(FunctionKey(12), TKey::F12);
    EXPECT_EQ(FunctionKey(0), TKey::None);
    EXPECT_EQ(FunctionKey(13), TKey::None);
    EXPECT_EQ(NumpadKey(7), TKey::Numpad7);
    EXPECT_EQ(NumpadKey(-1), TKey::None);
}

// Equality has to weigh both parts: the first unequal shortcut differs only in its modifiers, the
// second only in its key.
TEST(Keys, ModifierQueriesReadTheirOwnBitOnly) {
    const TShortcut shiftCtrl{TKey::Z, TShiftState::Shift | TShiftState::Ctrl};
    EXPECT_TRUE(shiftCtrl.Shift());
    EXPECT_TRUE(shiftCtrl.Ctrl());
    EXPECT_FALSE(shiftCtrl.Alt());
    EXPECT_NE(shiftCtrl, (TShortcut{TKey::Z, TShiftState::Ctrl}));
    EXPECT_NE(shiftCtrl, (TShortcut{TKey::Y, TShiftState::Shift | TShiftState::Ctrl}));
    EXPECT_TRUE(TShortcut{}.IsEmpty());
    EXPECT_FALSE((TShortcut{TKey::F1}).IsEmpty());
}

TEST(Keys, EachCyrillicLetterStandsForItsKeyInBothCases) {
    // The Russian layout row by row, with the Latin letter of each key.
    const std::u32string rows[] = {U"ЙЦУКЕНГШЩЗ", U"ФЫВАПРОЛД", U"ЯЧСМИТЬ"};
    // Paired with the Cyrillic rows by index, so both strings of a row must keep the same length:
    // 10, 9 and 7 letters.
    const std::string latin[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    for (int row = 0; row < 3; ++row) {
        for (std::size_t i = 0; i < rows[row].size(); ++i) {
            const char32_t upper = rows[row][i];
            const TKey key = LetterKey(latin[row][i]);
            EXPECT_EQ(CyrillicLetterKey(upper), key) << latin[row][i];
            // Small а to я lie 0x20 above their capitals in Unicode: Й is U+0419 and й is U+0439.
            EXPECT_EQ(CyrillicLetterKey(upper + 0x20), key) << latin[row][i];
        }
    }
}

// Ё (U+0401) and ё (U+0451) lie outside the run U+0410 to U+044F and are 0x50 apart, so the 0x20
// step does not hold for them.
TEST(Keys, LettersOnPunctuationKeysAndOtherCharactersGiveNoKey) {
    for (const char32_t c : std::u32string(U"ХЪЖЭБЮЁхъжэбюёAz1 \u0400\u0450\u0460"))
        EXPECT_EQ(CyrillicLetterKey(c), TKey::None) << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace zt
