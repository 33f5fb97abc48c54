// The tokens of a style sheet, cut by the editor's own line scanner set up for CSS: words (names,
// numbers with their units, colours), single delimiters, strings, comments and blanks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace authoring {

enum class TCssTokenKind : std::uint8_t {
    Word,       // color, 10px, #ff0000, -webkit-box, @media: a run of what is no delimiter
    Delimiter,  // one of : ; { } , ( ) ! / * > + ~ [ ] = < and the like
    String,     // "…" or '…', its quotes included
    Comment,    // /* … */, or the part of one on a line
    Blank,      // blanks, tabs and line breaks
};

struct TCssToken {
    TCssTokenKind Kind = TCssTokenKind::Blank;
    // Byte offsets into the text.
    std::size_t Start = 0;
    std::size_t End = 0;

    [[nodiscard]] bool Is(char delimiter, std::string_view text) const noexcept {
        return Kind == TCssTokenKind::Delimiter && text[Start] == delimiter;
    }
};

// The tokens of text[from, to), in order and covering it whole; a comment may run over lines.
[[nodiscard]] std::vector<TCssToken> CssTokens(std::string_view text, std::size_t from, std::size_t to);

}  // namespace authoring
