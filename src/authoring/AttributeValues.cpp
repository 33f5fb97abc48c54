// The values the editor's context menu offers for the attribute before the caret.
#include "AttributeValues.h"

#include "CaptionParts.h"

#include <algorithm>
#include <array>

namespace authoring {

namespace {

using namespace std::string_view_literals;

// The arrays have static storage and hold views of string literals, so a span of one stays valid
// for the whole run.
constexpr std::array kAlignImage = {"left"sv, "right"sv, "top"sv, "bottom"sv, "middle"sv};
constexpr std::array kAlignParagraph = {"left"sv, "center"sv, "right"sv, "justify"sv};
constexpr std::array kAlign = {"left"sv, "center"sv, "right"sv};
constexpr std::array kVerticalAlign = {"top"sv, "middle"sv, "bottom"sv};
// The inserted value ends at the first blank, as ValueItemValue cuts it, so a value that itself
// holds a blank would be cut short.
constexpr std::array kNumbering = {"1 - арабские цифры"sv, "A - заглавные буквы"sv, "a - строчные буквы"sv,
                                   "I - заглавные римские"sv, "i - строчные римские"sv};
constexpr std::array kBullet = {"disc"sv, "square"sv, "circle"sv};
constexpr std::array kTarget = {"_blank"sv, "_parent"sv, "_top"sv};
constexpr std::array kDirection = {"left"sv, "right"sv, "up"sv, "down"sv};
constexpr std::array kFace = {"sans-serif - без засечек"sv, "serif - с засечками"sv, "monospace - моноширинный"sv,
                              "cursive - рукописный"sv};
constexpr std::array kScrolling = {"auto"sv, "yes"sv, "no"sv};

// One row of the lookup table; its names must be in small letters, because Matches compares them
// exactly.
struct TValueRow {
    std::string_view Attribute;
    // The tags the row is for; none is any tag.
    std::array<std::string_view, 2> Tags;
    std::span<const std::string_view> Values;

    [[nodiscard]] bool Matches(std::string_view attribute, std::string_view tag) const noexcept {
        if (attribute != Attribute) return false;
        if (Tags[0].empty()) return true;
        // A row for one tag leaves its second slot empty, so an empty tag would be found there.
        // With the test in front, align with no tag skips the "p" row and reaches the general one.
        return !tag.empty() && std::find(Tags.begin(), Tags.end(), tag) != Tags.end();
    }
};

// The first matching row applies.
constexpr std::array kRows = {
    TValueRow{"align", {"img", "marquee"}, kAlignImage},
    TValueRow{"align", {"p"}, kAlignParagraph},
    TValueRow{"align", {}, kAlign},
    TValueRow{"valign", {}, kVerticalAlign},
    TValueRow{"type", {"ol"}, kNumbering},
    TValueRow{"type", {}, kBullet},
    TValueRow{"target", {}, kTarget},
    TValueRow{"direction", {}, kDirection},
    TValueRow{"face", {}, kFace},
    TValueRow{"scrolling", {}, kScrolling},
};

}  // namespace

std::span<const std::string_view> AttributeValues(std::string_view attribute, std::string_view tag) {
    const std::string a = LowerAscii(attribute);
    const std::string t = LowerAscii(tag);
    // Rows for named tags must stand before the general row of the same attribute: align in "p"
    // stops at the row with "justify", while align in "td" falls through to the three common
    // values.
    for (const TValueRow& row : kRows) {
        if (row.Matches(a, t)) return row.Values;
    }
    return {};
}

// Walks left from the caret over blanks, one optional quote, the equals sign and more blanks, then
// over the name. In `<td valign="">` with col 12, p goes from the quote at 12 to "=" at 11 and "n"
// at 10, start stops at 5, and the result is "valign".
std::string AttributeAtCaret(std::string_view line, int col) {
    // p is 1-based and names the character just before the caret, as the walk below reads it.
    if (col <= 0 || col >= static_cast<int>(line.size())) return {};
    const auto at = [line](int p) { return line[static_cast<std::size_t>(p - 1)]; };
    int p = col;
    while (p > 0 && at(p) == ' ') --p;
    if (p == 0) return {};
    // Stepping over the quote can bring p to 0, which the next test must catch before at reads the
    // line.
    if (at(p) == '"') --p;
    if (p == 0 || at(p) != '=') return {};
    --p;
    while (p > 0 && at(p) == ' ') --p;
    if (p == 0) return {};
    int start = p;
    while (start > 1 && at(start - 1) != ' ') --start;
    return std::string(line.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(p - start + 1)));
}

// A found attribute also proves that col lies inside the line and above 0, so caret - 1 cannot
// wrap. In `<p align="left">` with col 10 the closing quote is at 14 and the result is 4.
int QuotedValueAfterCaret(std::string_view line, int col) {
    if (AttributeAtCaret(line, col).empty()) return 0;
    const std::size_t caret = static_cast<std::size_t>(col);
    const std::size_t before = line.find_last_not_of(' ', caret - 1);
    if (before == std::string_view::npos || line[before] != '"') return 0;
    // The search includes the character at the caret, so empty quotes give 0.
    const std::size_t closing = line.find('"', caret);
    return closing == std::string_view::npos ? 0 : static_cast<int>(closing - caret);
}

std::string TagAtCaret(const TLineSource& lines, int caretLine, int caretCol) {
    if (lines.Count <= 0 || caretLine < 0) return {};
    // The "<": at the caret or before it, then back through the earlier lines.
    int lineIndex = std::min(caretLine, lines.Count);
    std::size_t col = 0;
    bool found = false;
    if (lineIndex < lines.Count && caretCol >= 0) {
        const std::string_view text = lines.Line(lineIndex);
        if (static_cast<std::size_t>(caretCol) < text.size()) {
            col = text.rfind('<', static_cast<std::size_t>(caretCol));
            found = col != std::string_view::npos;
        }
    }
    // Earlier lines are searched whole from their ends; the decrement comes first, so the caret's
    // own line is not read again.
    while (!found && --lineIndex >= 0) {
        col = lines.Line(lineIndex).rfind('<');
        found = col != std::string_view::npos;
    }
    if (!found) return {};
    // The name: from the first character after the "<" that is no blank, across line ends.
    ++col;
    for (; lineIndex < lines.Count; ++lineIndex, col = 0) {
        const std::string_view text = lines.Line(lineIndex);
        // When "<" is the last character, col equals the line's length and the name is looked for
        // on the next line, from column 0.
        const std::size_t start = col < text.size() ? text.find_first_not_of(' ', col) : std::string_view::npos;
        if (start == std::string_view::npos) continue;
        // Without a later blank the count is huge, and substr cuts it to the end of the line.
        return std::string(text.substr(start, text.find(' ', start) - start));
    }
    return {};
}

}  // namespace authoring
