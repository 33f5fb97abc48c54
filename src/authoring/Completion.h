// What the editor completes as a learner types: an element's name after "<", an attribute's name
// in a start tag and a value between its quotes, a CSS property's name and its value, each with
// its Russian meaning; and the end tag "</" begins.
#pragma once

#include "AttributeValues.h"
#include "PageKind.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

enum class TCompletionKind : std::uint8_t { None, Element, Attribute, AttributeValue, CssProperty, CssValue };

struct TCompletionContext {
    TCompletionKind Kind = TCompletionKind::None;
    // What the completion replaces: the text of the line from Start to the caret.
    int Line = 0;
    int Start = 0;
    // The element of the start tag (Attribute, AttributeValue), in small letters.
    std::string Element;
    // The attribute (AttributeValue) or the property (CssValue), in small letters.
    std::string Name;

    friend bool operator==(const TCompletionContext&, const TCompletionContext&) = default;
};

struct TCompletionItem {
    std::string Text;     // what is inserted: "strong", "href", "color", "center"
    std::string Caption;  // its Russian meaning; may be empty

    friend bool operator==(const TCompletionItem&, const TCompletionItem&) = default;
};

// What can be completed at (line, col) of a document of that kind.
[[nodiscard]] TCompletionContext CompletionContextAt(const TLineSource& lines, int line, int col, TPageKind kind);

// What is typed of the context's word with the caret at col on lineText, its line; nullopt once
// the caret left it: another line, before its start, or past a character the word cannot hold.
[[nodiscard]] std::optional<std::string> TypedText(const TCompletionContext& context, std::string_view lineText,
                                                   int caretLine, int col);

// The items for what is typed, in small letters or not: those that begin with it first, then
// those that hold it elsewhere, each in the table's order; obsolete elements are never offered.
[[nodiscard]] std::vector<TCompletionItem> CompletionItems(const TCompletionContext& context, std::string_view typed);

// The snippet that replaces the typed text when an item is chosen, in the notation of
// InsertSnippet (Snippet.h). `after` is the caret's line after the caret: what stands there
// already is not inserted again. An element with an end tag becomes "name>" and "</name>" with
// the caret between; a void element "name>" (the caret before the ">" when it has attributes of
// its own); an attribute `name=""` with the caret between the quotes (a boolean one its name
// alone); a property "name: ;" with the caret before the ";".
[[nodiscard]] std::string CompletionSnippet(const TCompletionContext& context, const TCompletionItem& item,
                                            std::string_view after);

// What typing "/" completes when it follows "<" at (line, col), the position after the "/": the
// name of the innermost element open there and ">"; empty when none is open, when its end tag
// follows already, or the "</" stands in a comment, a tag or text that holds no markup other than
// its own end tag.
[[nodiscard]] std::string EndTagCompletion(const TLineSource& lines, int line, int col);

}  // namespace authoring
