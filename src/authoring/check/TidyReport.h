// What HTML Tidy reports about a page: its messages with their stable keys, where it found them
// and what they name. The only place that talks to the library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace authoring {

struct TTidyMessage {
    std::string Key;  // "MISSING_ENDTAG_FOR"
    // 1-based; 0 for a message about the whole page.
    int Line = 0;
    // 1-based, in code points, a tab one like any other.
    int Column = 0;
    // What the message names, in its order: "b", "</p>", "<img>".
    std::vector<std::string> Arguments;
};

// The warnings and errors Tidy finds in a UTF-8 page whose lines are broken by "\n", after
// parsing and its own diagnostics (informational notes left out). The elements of the program's
// table that Tidy does not know (<search>, <slot>) are declared to it first, as blocks, as
// phrasing or as void elements, so that it checks their nesting too instead of dropping them.
[[nodiscard]] std::vector<TTidyMessage> TidyMessages(std::string_view utf8Page);

}  // namespace authoring
