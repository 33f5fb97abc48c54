// The colour command's names and codes.
#include "ColorNames.h"

namespace authoring {

namespace {

// Turns three colour bytes into the text to insert, a name where the table has one and a "#" code
// otherwise. ColorText builds the code with ColorCode and compares its digits with the table from
// the top, so the order of entries decides which of two equal colours is named. Entries must hold
// six upper-case digits without "#", or they would never match.
constexpr TColorName kColorNames[] = {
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

void AppendHex(std::string& out, unsigned char value) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    // The high half goes first and each half is 0 to 15, so the index stays within the digits: 165
    // gives "A5", and 7 keeps its leading zero as "07".
    out += digits[value >> 4];
    out += digits[value & 0x0F];
}

}  // namespace

std::span<const TColorName> ColorNames() noexcept { return kColorNames; }

std::string ColorCode(unsigned char red, unsigned char green, unsigned char blue) {
    std::string code = "#";
    AppendHex(code, red);
    AppendHex(code, green);
    AppendHex(code, blue);
    return code;
}

std::string ColorText(unsigned char red, unsigned char green, unsigned char blue) {
    const std::string code = ColorCode(red, green, blue);
    // hex is a view into code, which must therefore outlive the loop.
    const std::string_view hex = std::string_view(code).substr(1);
    for (const TColorName& color : kColorNames) {
        // 0, 255, 255 becomes "00FFFF" and stops at "aqua"; 1, 2, 3 matches no entry and comes
        // back as "#010203".
        if (color.Hex == hex) return std::string(color.Name);
    }
    return code;
}

}  // namespace authoring
