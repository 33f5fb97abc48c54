// Where a position of a style sheet stands, found by looking back from it.
#include "CssContext.h"

#include "CaptionParts.h"
#include "LineCursor.h"
#include "MarkupChars.h"

#include <array>

namespace authoring {

namespace {

using namespace std::string_view_literals;

// The at-rules whose blocks hold rules, not declarations.
constexpr std::array kRuleBlocks = {"media"sv, "supports"sv,       "layer"sv,     "container"sv,        "document"sv,
                                    "scope"sv, "starting-style"sv, "keyframes"sv, "-webkit-keyframes"sv};

// Reads a sheet backwards down to its start, a comment as one blank, a string on one line as its
// opening quote.
class TBackReader {
public:
    TBackReader(const TLineSource& lines, TLineCursor from, TCssSheetStart start)
        : lines_(lines), at_(from), start_(lines, start.Line, start.Col), declarationsOnly_(start.DeclarationsOnly) {}

    [[nodiscard]] const TLineCursor& Position() const noexcept { return at_; }

    // The character before the position, stepped over; "\0" at the sheet's start.
    char Back() {
        if (!start_.IsBefore(at_)) return '\0';
        const char c = at_.Back();
        if (c == '/' && at_.Before() == '*' && start_.IsBefore(at_)) {
            at_.Back();
            skipComment();
            return ' ';
        }
        if (c == '"' || c == '\'') {
            if (const std::size_t open = at_.Head().rfind(c); open != std::string_view::npos) {
                const TLineCursor opening(lines_, at_.Line(), static_cast<int>(open));
                if (!opening.IsBefore(start_)) at_ = opening;
            }
        }
        return c;
    }

    // Back over blanks; the character before them, not stepped over.
    char SkipBlanks() {
        for (;;) {
            const TLineCursor here = at_;
            const char c = Back();
            if (!IsMarkupSpace(c)) {
                at_ = here;
                return c;
            }
        }
    }

    // Back over the name before the position; the name.
    std::string Name() {
        std::string name;
        for (;;) {
            const TLineCursor here = at_;
            const char c = Back();
            if (!IsNameChar(c)) {
                at_ = here;
                return name;
            }
            name.insert(name.begin(), c);
        }
    }

    // Back to the nearest ";", "{", "}" or ":" outside brackets; that character, stepped over, or
    // "\0" at the start. *plain tells whether only blanks and name characters came before it.
    char FindStop(bool* plain) {
        int depth = 0;
        *plain = true;
        for (;;) {
            const char c = Back();
            if (c == '\0') return c;
            if (c == ')' || c == ']') {
                ++depth;
            } else if ((c == '(' || c == '[') && depth > 0) {
                --depth;
            } else if (depth == 0 && (c == ';' || c == '{' || c == '}' || c == ':')) {
                return c;
            }
            if (!IsMarkupSpace(c) && !IsNameChar(c)) *plain = false;
        }
    }

    // Whether what follows `stop`, just stepped over, stands in a block of declarations: the block
    // the "{" opens, or the one around a ";" (its "{" no "}" closes); before the sheet's first
    // character only a list of declarations (a style attribute's) does.
    bool DeclarationsAfter(char stop) {
        if (stop == '{') return !opensRuleBlock();
        if (stop == '\0') return declarationsOnly_;
        int depth = 0;
        for (;;) {
            const char c = Back();
            if (c == '\0') return declarationsOnly_;
            if (c == '}') ++depth;
            if (c == '{' && depth-- == 0) return !opensRuleBlock();
        }
    }

private:
    void skipComment() {
        while (start_.IsBefore(at_)) {
            if (at_.Back() == '*' && at_.Before() == '/') {
                at_.Back();
                return;
            }
        }
    }

    // The "{" just stepped over follows an at-rule whose block holds rules.
    bool opensRuleBlock() {
        std::string prelude;
        for (;;) {
            const char c = Back();
            if (c == '\0' || c == ';' || c == '{' || c == '}') break;
            prelude.insert(prelude.begin(), c);
        }
        const std::size_t at = prelude.find_first_not_of(" \t\n");
        if (at == std::string::npos || prelude[at] != '@') return false;
        std::size_t end = at + 1;
        while (end < prelude.size() && IsNameChar(prelude[end])) ++end;
        const std::string name = LowerAscii(std::string_view(prelude).substr(at + 1, end - at - 1));
        for (const std::string_view rules : kRuleBlocks)
            if (name == rules) return true;
        return false;
    }

    const TLineSource& lines_;
    TLineCursor at_;
    TLineCursor start_;
    bool declarationsOnly_;
};

}  // namespace

TCssContext CssContextAt(const TLineSource& lines, int line, int col, TCssSheetStart start) {
    if (lines.Count <= 0 || line < 0 || line >= lines.Count) return {};
    const TLineCursor caret(lines, line, col);
    const std::string_view head = caret.Head();
    TBackReader reader(lines, caret, start);
    bool plain = true;
    const char stop = reader.FindStop(&plain);
    TCssContext place;
    if (stop == ':') {
        // A value, on the colon's line, of the property before it, which begins a declaration
        // ("a:hover" begins a selector).
        const TLineCursor colon = reader.Position();
        if (colon.Line() != line) return {};
        reader.SkipBlanks();
        const std::string property = reader.Name();
        if (property.empty()) return {};
        const char before = reader.SkipBlanks();
        if (before != ';' && before != '{' && before != '\0') return {};
        reader.Back();
        if (!reader.DeclarationsAfter(before)) return {};
        place.Place = TCssPlace::Value;
        place.Property = LowerAscii(property);
        std::size_t value = static_cast<std::size_t>(colon.Col()) + 1;
        while (value < head.size() && IsMarkupSpace(head[value])) ++value;
        place.Start = static_cast<int>(value);
        return place;
    }
    // A property's name: blanks and the name typed so far after a ";", a "{" or the start.
    if (!plain || stop == '}' || !reader.DeclarationsAfter(stop)) return {};
    std::size_t word = head.size();
    while (word > 0 && IsNameChar(head[word - 1])) --word;
    if (word < head.size() && head[word] >= '0' && head[word] <= '9') return {};
    place.Place = TCssPlace::Property;
    place.Start = static_cast<int>(word);
    return place;
}

}  // namespace authoring
