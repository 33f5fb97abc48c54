// The values the editor's context menu offers for the attribute before the caret, and how the
// attribute and its tag are found in the text around the caret.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace authoring {

// The values offered for an attribute of a tag, in order, looked up with both names in small
// letters (A to Z only); empty for a pair the table does not know. The rows for "any other tag"
// also answer for an empty tag name. A value may carry a description after its first blank
// ("1 - арабские цифры"); UTF-8.
[[nodiscard]] std::span<const std::string_view> AttributeValues(std::string_view attribute, std::string_view tag);

// The attribute whose value the caret stands at the start of, on `line` with the caret at `col`
// (0-based): the caret right after `name=` or `name="`, with only blanks between, and a character
// on its right. Only a blank ends the name on its left: in `<td valign=` it is "valign", while a
// "<" right before the name belongs to it. Empty otherwise.
[[nodiscard]] std::string AttributeAtCaret(std::string_view line, int col);

// How many characters of a value already stand between the quotes whose opening one the caret
// follows (the caret where AttributeAtCaret finds an attribute, right after its quote and any
// blanks): those up to the closing quote on the same line, which a value chosen from the menu
// replaces. 0 when the quotes are empty, there is no quote or no closing one.
[[nodiscard]] int QuotedValueAfterCaret(std::string_view line, int col);

// The text's lines, 0 to count - 1, as the search for the tag reads them.
struct TLineSource {
    int Count = 0;
    std::function<std::string_view(int index)> Line;
};

// The name of the tag the caret stands in: the text after the nearest "<" at or before the caret
// (searching back through earlier lines; a caret at or beyond its line's end starts on the line
// before), blanks and line ends skipped, up to the next blank or the end of that line. Not made
// small; empty when there is no "<" or nothing after it.
[[nodiscard]] std::string TagAtCaret(const TLineSource& lines, int caretLine, int caretCol);

}  // namespace authoring
