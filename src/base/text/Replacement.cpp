// What a character that Windows-1251 lacks becomes when text is converted to the code page.
#include "Replacement.h"

#include <charconv>
#include <cstdint>

namespace utf8 {

namespace {

// Only text is folded, so lower must already be in lower case or it can never match.
bool EqualsAsciiNoCase(std::string_view text, std::string_view lower) noexcept {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

}  // namespace

Replacement ReplacementForFile(std::string_view fileName) noexcept {
    if (fileName.empty()) return Replacement::CharacterReference;
    // Only the last path component has an extension: "my.site/readme" has none.
    const std::size_t slash = fileName.find_last_of("/\\");
    const std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    // The last dot decides: "page.htm.txt" counts as "txt", and a bare ".css" as a style sheet. A
    // trailing dot leaves an empty extension, which falls through to QuestionMark.
    const std::size_t dot = base.rfind('.');
    if (dot == std::string_view::npos) return Replacement::QuestionMark;
    const std::string_view ext = base.substr(dot + 1);
    if (EqualsAsciiNoCase(ext, "htm") || EqualsAsciiNoCase(ext, "html") || EqualsAsciiNoCase(ext, "htt"))
        return Replacement::CharacterReference;
    if (EqualsAsciiNoCase(ext, "css")) return Replacement::CssEscape;
    return Replacement::QuestionMark;
}

// The text is built in the result's own 16-character array, so nothing is allocated and the
// noexcept holds.
ReplacementText MakeReplacement(char32_t codePoint, Replacement mode, bool blankAfter) noexcept {
    ReplacementText r;
    char* out = r.chars.data();
    switch (mode) {
        case Replacement::QuestionMark: out[r.size++] = '?'; break;
        case Replacement::CharacterReference: {
            out[r.size++] = '&';
            out[r.size++] = '#';
            // The end passed here keeps one place free for the semicolon. Even a ten-digit 32-bit
            // value fits, at 13 characters in all.
            const auto done =
                std::to_chars(out + r.size, out + r.chars.size() - 1, static_cast<std::uint32_t>(codePoint));
            r.size = static_cast<std::size_t>(done.ptr - out);
            out[r.size++] = ';';
            break;
        }
        case Replacement::CssEscape: {
            static constexpr char kHex[] = "0123456789ABCDEF";
            out[r.size++] = '\\';
            // Goes from the highest four bits to the lowest and keeps leading zeros, so U+00E9
            // becomes \0000E9. CSS reads at most six digits, so a following letter such as "a"
            // cannot be taken into the escape.
            for (int shift = 20; shift >= 0; shift -= 4) out[r.size++] = kHex[(codePoint >> shift) & 0xF];
            if (blankAfter) out[r.size++] = ' ';
            break;
        }
    }
    return r;
}

}  // namespace utf8
