// The tokens of a style sheet, cut by the editor's line scanner set up for CSS.
#include "CssTokens.h"

#include "ztCharSet.h"
#include "ztStringList.h"
#include "ztSyntaxScanner.h"

#include <algorithm>
#include <cstring>

namespace authoring {

namespace {

// "-" and "." belong to names and numbers ("font-size", "1.5em"), "#" to colours and "%" to
// values, so none of them is a delimiter; "@" begins a rule's name.
[[nodiscard]] const zt::TSyntaxScanner& CssScanner() {
    static const zt::TSyntaxScanner scanner = [] {
        zt::TSyntaxScanner s(zt::TCharSet(" \t:;{},()\"'!/*>+~[]=<|^$"), zt::TScanStyles{});
        const zt::TztStringList none;
        s.Load(none, none, none, false, "", "/*", "*/");
        return s;
    }();
    return scanner;
}

class TTokenList {
public:
    void Push(TCssTokenKind kind, std::size_t start, std::size_t end) {
        // A number and its unit come as two tokens of the scanner ("10", "px"): one word here.
        if (!tokens_.empty() && tokens_.back().Kind == kind && tokens_.back().End == start &&
            (kind == TCssTokenKind::Word || kind == TCssTokenKind::Blank || kind == TCssTokenKind::Comment)) {
            tokens_.back().End = end;
            return;
        }
        tokens_.push_back({kind, start, end});
    }

    [[nodiscard]] std::vector<TCssToken> Take() { return std::move(tokens_); }

private:
    std::vector<TCssToken> tokens_;
};

// Where a string whose quote stands at s[open] ends: after its closing quote, or at the line's end.
[[nodiscard]] std::size_t StringEnd(std::string_view s, std::size_t open) noexcept {
    const char quote = s[open];
    for (std::size_t i = open + 1; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
        } else if (s[i] == quote) {
            return i + 1;
        }
    }
    return s.size();
}

[[nodiscard]] TCssTokenKind KindOf(zt::TTokenKind kind, char first) noexcept {
    switch (kind) {
        case zt::TTokenKind::tkComment: return TCssTokenKind::Comment;
        case zt::TTokenKind::tkBlank: return TCssTokenKind::Blank;
        case zt::TTokenKind::tkDelimiter: return first == '\t' ? TCssTokenKind::Blank : TCssTokenKind::Delimiter;
        default: return TCssTokenKind::Word;
    }
}

}  // namespace

std::vector<TCssToken> CssTokens(std::string_view text, std::size_t from, std::size_t to) {
    const zt::TSyntaxScanner& scanner = CssScanner();
    to = std::min(to, text.size());
    TTokenList tokens;
    zt::TScanState state;
    std::size_t lineStart = from;
    while (lineStart < to) {
        const void* lf = std::memchr(text.data() + lineStart, '\n', to - lineStart);
        const std::size_t lineEnd = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - text.data()) : to;
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        std::size_t pos = 0;
        while (pos < line.size()) {
            const zt::TScanToken token = scanner.Next(line, pos, state);
            if (token.Kind == zt::TTokenKind::tkEndOfLine) break;
            const char first = line[token.Start];
            if (token.Kind == zt::TTokenKind::tkDelimiter && (first == '"' || first == '\'')) {
                const std::size_t end = StringEnd(line, token.Start);
                tokens.Push(TCssTokenKind::String, lineStart + token.Start, lineStart + end);
                pos = end;
                continue;
            }
            tokens.Push(KindOf(token.Kind, first), lineStart + token.Start, lineStart + token.End);
            pos = token.End;
        }
        if (lineEnd < to)
            tokens.Push(state.InComment ? TCssTokenKind::Comment : TCssTokenKind::Blank, lineEnd, lineEnd + 1);
        lineStart = lineEnd + 1;
    }
    return tokens.Take();
}

}  // namespace authoring
