// What a character that Windows-1251 lacks becomes when text is converted to the code page.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace utf8 {

enum class Replacement {
    QuestionMark,        // "?": every file that is neither a page nor a style sheet
    CharacterReference,  // "&#NNNN;", the decimal code point: pages and page templates
    CssEscape,           // "\XXXXXX", six upper-case hex digits: style sheets
};

// The replacement for a document by its file name or path: ".htm", ".html" and ".htt" (page
// templates) give CharacterReference, ".css" gives CssEscape, any other extension or none gives
// QuestionMark. Extensions compare without regard to ASCII case ("INDEX.HTM" is a page). An empty
// name is an untitled page, so it gives CharacterReference too.
[[nodiscard]] Replacement ReplacementForFile(std::string_view fileName) noexcept;

// The text that stands for one replaced character; "&#1114111;" is the longest.
struct ReplacementText {
    std::array<char, 16> chars{};
    std::size_t size = 0;
    [[nodiscard]] std::string_view View() const noexcept { return {chars.data(), size}; }
};

// What replaces `codePoint` in `mode`. With CssEscape, `blankAfter` adds one blank after the six
// digits: a CSS escape swallows one white-space character after its digits, so the caller asks for
// the blank when white space follows (or when it cannot see what follows) to keep "é x" from being
// shown as "éx". The blank is swallowed in its place, so it never changes what the browser shows.
[[nodiscard]] ReplacementText MakeReplacement(char32_t codePoint, Replacement mode, bool blankAfter) noexcept;

}  // namespace utf8
