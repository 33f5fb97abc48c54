// Whether the editor's selection holds any text, without copying it out.
#include "SelectionText.h"

#include "ztCustomMemo.h"

#include <algorithm>

namespace tovu {

bool SelectionHasText(const zt::TztCustomMemo& memo) {
    if (memo.SelectionEmpty()) return false;
    const zt::TTextRange r = memo.SelRange();
    if (!r.OneLine()) return true;
    const auto& lines = memo.Lines();
    if (r.Start.Line < 0 || r.Start.Line >= lines.Count()) return false;
    const int length = static_cast<int>(lines.Get(r.Start.Line).size());
    return std::min(r.End.Col, length) > std::max(r.Start.Col, 0);
}

}  // namespace tovu
