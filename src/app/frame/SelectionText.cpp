// Whether the editor's selection holds any text, without copying it out.
#include "SelectionText.h"

#include "ztCustomMemo.h"

#include <algorithm>

namespace tovu {

bool SelectionHasText(const zt::TztCustomMemo& memo)
{
    if (memo.SelectionEmpty())
        return false;
    int c1 = memo.AnchorCol();
    int l1 = memo.AnchorLine();
    int c2 = memo.SelEndCol();
    int l2 = memo.SelEndLine();
    zt::TztCustomMemo::NormalizeRange(c1, l1, c2, l2);
    if (l1 != l2)
        return true;
    const auto& lines = memo.Lines();
    if (l1 < 0 || l1 >= lines.Count())
        return false;
    const int length = static_cast<int>(lines.Get(l1).size());
    return std::min(c2, length) > std::max(c1, 0);
}

} // namespace tovu
