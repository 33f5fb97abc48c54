// The colour command's names and codes: the whole table, and the colours the command writes.
#include "ColorNames.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace authoring {
namespace {

// The order is part of the contract, since ColorText answers with the first row that holds a
// value. Two values occur twice: 00FFFF as aqua (row 1) and cyan (row 10), and FF00FF as fuchsia
// (row 18) and magenta (row 31). Swapping such a pair would change what is written.
TEST(ColorNames, TheTableHoldsTheFortyFiveNamesInOrder) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"aqua", "00FFFF"},       {"aquamarine", "7FFFD4"}, {"azure", "F0FFFF"},       {"beige", "F5F5DC"},
        {"black", "000000"},      {"blue", "0000FF"},       {"brown", "A52A2A"},       {"chocolate", "D2691E"},
        {"coral", "FF7F50"},      {"cyan", "00FFFF"},       {"darkblue", "00008B"},    {"darkcyan", "008B8B"},
        {"darkgray", "A9A9A9"},   {"darkgreen", "006400"},  {"darkmagenta", "8B008B"}, {"darkred", "8B0000"},
        {"darkviolet", "9400D3"}, {"fuchsia", "FF00FF"},    {"gold", "FFD700"},        {"gray", "808080"},
        {"green", "008000"},      {"indigo", "4B0082"},     {"ivory", "FFFFF0"},       {"khaki", "F0E68C"},
        {"lightblue", "ADD8E6"},  {"lightcyan", "E0FFFF"},  {"lightgreen", "90EE90"},  {"lightgrey", "D3D3D3"},
        {"lime", "00FF00"},       {"limegreen", "32CD32"},  {"magenta", "FF00FF"},     {"maroon", "800000"},
        {"navy", "000080"},       {"olive", "808000"},      {"orange", "FFA500"},      {"pink", "FFC0CB"},
        {"purple", "800080"},     {"red", "FF0000"},        {"silver", "C0C0C0"},      {"teal", "008080"},
        {"tomato", "FF6347"},     {"violet", "EE82EE"},     {"wheat", "F5DEB3"},       {"white", "FFFFFF"},
        {"yellow", "FFFF00"},
    };
    const auto names = ColorNames();
    // The sizes must agree before the loop indexes both tables by the same i, so a mismatch ends
    // the test here.
    ASSERT_EQ(names.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(names[i].Name, expected[i].first) << "row " << i + 1;
        EXPECT_EQ(names[i].Hex, expected[i].second) << "row " << i + 1;
    }
}

// The third colour checks the padding: 0x0A and 0x0D each need a leading zero, or the code would
// be shorter than six digits.
TEST(ColorNames, TheCodeIsTheHashAndSixUpperCaseDigitsRedFirst) {
    EXPECT_EQ(ColorCode(255, 0, 0), "#FF0000");
    EXPECT_EQ(ColorCode(0, 0, 0), "#000000");
    EXPECT_EQ(ColorCode(0x0A, 0xBC, 0x0D), "#0ABC0D");
    EXPECT_EQ(ColorCode(255, 255, 255), "#FFFFFF");
}

TEST(ColorNames, AColorWithANameIsWrittenAsTheFirstNameWithItsValue) {
    struct Case {
        unsigned char Red, Green, Blue;
        const char* Text;
    };
    const Case cases[] = {
        {255, 0, 0, "red"},
        {255, 0, 1, "#FF0001"},
        // Two names of one colour: the first in table order wins.
        {0, 255, 255, "aqua"},
        {255, 0, 255, "fuchsia"},
        {139, 0, 139, "darkmagenta"},
        {0, 0, 0, "black"},
        {255, 255, 0, "yellow"},
        {0x12, 0x34, 0xAB, "#1234AB"},
        {254, 254, 254, "#FEFEFE"},
    };
    // The int casts make a failure print numbers; an unsigned char would be streamed as a
    // character.
    for (const Case& c : cases)
        EXPECT_EQ(ColorText(c.Red, c.Green, c.Blue), c.Text) << int(c.Red) << "," << int(c.Green) << "," << int(c.Blue);
}

TEST(ColorNames, EveryNameOfTheTableIsWhatItsValueInsertsUnlessAnEarlierRowHasIt) {
    const auto names = ColorNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string hex(names[i].Hex);
        // The digits are read as one number with red in the highest byte. D2691E gives 0xD2 after
        // a shift by 16, 0xD269 after a shift by 8, which the cast cuts to 0x69, and 0x1E
        // unshifted.
        const auto value = std::stoul(hex, nullptr, 16);
        const std::string text = ColorText(static_cast<unsigned char>(value >> 16),
                                           static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value));
        std::string first;
        // The search runs up to and including row i, so it finds at least the row itself. For cyan
        // it stops at aqua, for magenta at fuchsia.
        for (std::size_t j = 0; j <= i && first.empty(); ++j) {
            if (names[j].Hex == names[i].Hex) first = names[j].Name;
        }
        EXPECT_EQ(text, first) << names[i].Name;
    }
}

}  // namespace
}  // namespace authoring
