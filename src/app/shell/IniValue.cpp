// The text a typed settings value takes in the INI file.
#include "IniValue.h"

#include <charconv>

namespace tovu {

namespace {

// Gives each typed value a tagged text form and reads it back. The three writers put a tag before
// the payload; ParseIniValue chooses the kind by that tag alone and passes integer and binary
// payloads to strict parsers, where one bad character rejects the whole value. A string's payload
// is taken as it stands, so "str:int:5" is the string "int:5".
constexpr std::string_view kStringTag = "str:";
constexpr std::string_view kIntegerTag = "int:";
constexpr std::string_view kBinaryTag = "bin:";
constexpr std::string_view kHexDigits = "0123456789abcdef";

int hexDigit(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> parseInteger(std::string_view digits) {
    std::int32_t n = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, ec] = std::from_chars(digits.data(), end, n);
    // from_chars skips no spaces and takes no "+". "12x" fails because parsing stops before the
    // end, "2147483648" because it overflows 32 bits.
    if (digits.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return n;
}

std::optional<std::string> parseHex(std::string_view hex) {
    // A byte needs two digits, so an odd length is refused; empty text passes and gives an empty
    // binary value.
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.push_back(static_cast<char>(high * 16 + low));
    }
    return bytes;
}

}  // namespace

std::string IniStringText(std::string_view value) { return std::string(kStringTag).append(value); }

std::string IniIntegerText(std::int32_t value) { return std::string(kIntegerTag) + std::to_string(value); }

std::string IniBinaryText(std::string_view bytes) {
    std::string text(kBinaryTag);
    text.reserve(kBinaryTag.size() + bytes.size() * 2);
    for (const char c : bytes) {
        // Where char is signed, a byte from 0x80 up would shift to a negative index. As unsigned,
        // 0xE9 gives 14 and 9, written "e9".
        const auto b = static_cast<unsigned char>(c);
        text.push_back(kHexDigits[b >> 4]);
        text.push_back(kHexDigits[b & 0x0F]);
    }
    return text;
}

std::optional<TIniValue> ParseIniValue(std::string_view text) {
    using settings::TValueKind;
    // substr shortens to what is there, so text shorter than the tag compares unequal instead of
    // throwing.
    const auto tagged = [&](std::string_view tag) { return text.substr(0, tag.size()) == tag; };
    if (tagged(kStringTag)) return TIniValue{TValueKind::String, std::string(text.substr(kStringTag.size())), 0};
    if (tagged(kIntegerTag)) {
        const std::optional<std::int32_t> n = parseInteger(text.substr(kIntegerTag.size()));
        if (!n) return std::nullopt;
        return TIniValue{TValueKind::Integer, {}, *n};
    }
    if (tagged(kBinaryTag)) {
        std::optional<std::string> bytes = parseHex(text.substr(kBinaryTag.size()));
        if (!bytes) return std::nullopt;
        return TIniValue{TValueKind::Binary, std::move(*bytes), 0};
    }
    return std::nullopt;
}

}  // namespace tovu
