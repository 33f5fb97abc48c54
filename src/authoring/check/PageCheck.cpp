// The check of a page a learner wrote.
#include "PageCheck.h"

#include "PageChecks.h"

#include <algorithm>

namespace authoring {

// Gathers the hints of the separate checks in one TCheckedPage and returns them sorted by place; a
// style sheet skips the structure and markup checks.
std::vector<TPageHint> CheckPage(std::string_view text, bool isUtf8, TPageKind kind) {
    const bool isStyleSheet = kind == TPageKind::StyleSheet;
    TCheckedPage page(text, isUtf8, isStyleSheet);
    if (!isStyleSheet) {
        AddStructureHints(page);
        AddMarkupHints(page);
    }
    AddStyleHints(page, isStyleSheet);
    std::vector<TPageHint>& hints = page.Hints();
    // Stable, so hints at the same line and column keep the order of the calls above: structure,
    // markup, style.
    std::stable_sort(hints.begin(), hints.end(), [](const TPageHint& a, const TPageHint& b) {
        return a.Line != b.Line ? a.Line < b.Line : a.Column < b.Column;
    });
    return std::move(hints);
}

}  // namespace authoring
