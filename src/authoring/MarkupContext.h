// Where a position of a page stands in its markup, found by looking back from it as a browser
// would have read up to it: in text, in a comment, in the text of a <script> or a <style>, or in
// a start tag (its name, between its attributes, an attribute's name or its value).
#pragma once

#include "AttributeValues.h"

#include <cstdint>
#include <string>

namespace authoring {

enum class TMarkupPlace : std::uint8_t {
    Text,
    Comment,
    RawText,  // the text of <script>, <style>, <textarea>, <title> and their kind
    TagName,  // in the name of a start or end tag
    BetweenAttributes,
    AttributeName,
    AfterEquals,  // after "=", before the value began
    Value,        // in a value, quoted or not
};

struct TMarkupContext {
    TMarkupPlace Place = TMarkupPlace::Text;
    // The element of the tag (TagName and after) or of the raw text, in small letters.
    std::string Element;
    // The attribute being named or valued, in small letters.
    std::string Attribute;
    // An end tag's name (TagName only).
    bool EndTag = false;
    // For a value: its quote (0 for none) and where it starts (after the quote).
    char Quote = 0;
    int ValueLine = 0;
    int ValueCol = 0;
    // For raw text: where it starts, after its start tag's ">".
    int TextLine = 0;
    int TextCol = 0;
};

// The place of (line, col), the position before the character at col. A start tag is looked for
// at most kTagLookBack lines up; a comment and raw text anywhere above.
[[nodiscard]] TMarkupContext MarkupContextAt(const TLineSource& lines, int line, int col);

inline constexpr int kTagLookBack = 100;

// Whether the nearest tag above (line, col) holds it, comments and raw text not looked at: the
// quick test, which needs no look at the whole page above, before MarkupContextAt.
[[nodiscard]] bool InTag(const TLineSource& lines, int line, int col);

}  // namespace authoring
