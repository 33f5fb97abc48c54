// Where a position of a style sheet stands: where a property's name goes (at the start of a
// declaration), in a property's value (after its colon), or anywhere else (a selector, a rule's
// prelude), found by looking back from it to the start of the sheet.
#pragma once

#include "AttributeValues.h"

#include <cstdint>
#include <string>

namespace authoring {

enum class TCssPlace : std::uint8_t { Other, Property, Value };

struct TCssContext {
    TCssPlace Place = TCssPlace::Other;
    // Where the name or the value typed so far starts, on the position's line.
    int Start = 0;
    // The property whose value it is (Value only), in small letters.
    std::string Property;
};

// Where the sheet starts: the text's start for a .css file, after "<style>" for a style block,
// after a style attribute's quote for its declarations (which stand in no block).
struct TCssSheetStart {
    int Line = 0;
    int Col = 0;
    bool DeclarationsOnly = false;
};

// The place of (line, col) in the sheet that starts at `start`.
[[nodiscard]] TCssContext CssContextAt(const TLineSource& lines, int line, int col, TCssSheetStart start);

}  // namespace authoring
