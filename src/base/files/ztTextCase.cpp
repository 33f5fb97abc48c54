// Letter case of UTF-8 text.
#include "ztTextCase.h"

namespace zt {

namespace {

// Each range is shifted by the fixed distance between its two cases: 0x20 for most, 0x50 for
// U+0400..U+040F, so U+0401 gives U+0451. U+00D7 is left out because it is the multiplication
// sign, and the shift would turn it into the division sign, U+00F7.
char32_t lowerOf(char32_t c) noexcept {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c == 0x490) return 0x491;
    return c;
}

char32_t upperOf(char32_t c) noexcept {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    if (c == 0x491) return 0x490;
    return c;
}

// Only one- and two-byte sequences hold the letters mapped above, and a mapped letter keeps its
// sequence length, so the text is rewritten in place without a full decode.
template <typename Map>
std::string mapLetters(std::string_view text, Map map) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size();) {
        const auto b0 = static_cast<unsigned char>(out[i]);
        if (b0 < 0x80) {
            out[i] = static_cast<char>(map(b0));
            ++i;
            continue;
        }
        // Example: D0 81 decodes to U+0401, lower-cases to U+0451 and is written back as D1 91.
        if ((b0 & 0xE0) == 0xC0 && i + 1 < out.size()) {
            const auto b1 = static_cast<unsigned char>(out[i + 1]);
            if ((b1 & 0xC0) == 0x80) {
                const char32_t c = (static_cast<char32_t>(b0 & 0x1F) << 6) | (b1 & 0x3F);
                const char32_t m = map(c);
                // An overlong pair such as C1 81 would decode to plain "A"; the test on c leaves
                // its bytes unchanged.
                if (c >= 0x80 && m >= 0x80 && m < 0x800) {
                    out[i] = static_cast<char>(0xC0 | (m >> 6));
                    out[i + 1] = static_cast<char>(0x80 | (m & 0x3F));
                }
                i += 2;
                continue;
            }
        }
        // Stray, truncated and longer sequences pass through one byte at a time; their
        // continuation bytes match neither branch above.
        ++i;
    }
    return out;
}

}  // namespace

std::string Utf8Lower(std::string_view text) { return mapLetters(text, lowerOf); }

std::string Utf8Upper(std::string_view text) { return mapLetters(text, upperOf); }

// Case mapping never changes the byte length, so texts of unequal size are rejected before any
// copy is made.
bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Utf8Lower(a) == Utf8Lower(b);
}

}  // namespace zt
