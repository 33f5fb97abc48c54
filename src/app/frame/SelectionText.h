// Whether the editor's selection holds any text, without copying it out.
#pragma once

namespace zt {
class TztCustomMemo;
}

namespace tovu {

// Exactly when GetSelText would answer a non-empty text: a selection over several lines always
// holds a line break; one within a line holds text unless it lies wholly past the line's end.
// Selection changes come with every Shift+arrow, so a copy of a large selection each time would
// show.
[[nodiscard]] bool SelectionHasText(const zt::TztCustomMemo& memo);

}  // namespace tovu
