// Text search from the caret, forward or backward, line by line.
#include "ztCustomMemo.h"
#include "ztNeedle.h"

namespace zt {

int TztCustomMemo::LastPos(std::string_view sub, std::string_view s) noexcept {
    if (sub.empty() || sub.size() > s.size()) return 0;
    const std::size_t p = s.rfind(sub);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

bool TztCustomMemo::FindText(std::string text, int options, bool select) {
    const bool down = options & SearchDown;
    const bool matchCase = options & MatchCase;
    const TNeedle needle(text, matchCase);
    if (SelLength() > 0) ResetSelection();
    // The caret's line is split at the caret: forward the part after it is searched, backward
    // the part before it; every later line is searched whole.
    int lineIndex = caret_.Line;
    std::string_view s = validLine(lineIndex) ? line(lineIndex) : std::string_view();
    std::size_t cut = std::min(s.size(), static_cast<std::size_t>(caret_.Col));
    const int len = static_cast<int>(needle.Size());
    for (;;) {
        const std::size_t at = down ? needle.Find(s, cut) : needle.FindLast(s.substr(0, cut));
        if (at != std::string_view::npos) {
            SetCaretLine(lineIndex);
            SetCaretCol(static_cast<int>(at));  // the start of the match
            if (select) {
                if (!down) SetCaretCol(caret_.Col + len);
                ResetSelection();
                SetCaretCol(down ? caret_.Col + len : caret_.Col - len);
                ExtendSelection();
            }
            return true;
        }
        lineIndex += down ? 1 : -1;
        if (lineIndex < 0 || lineIndex >= lineCount()) return false;
        s = line(lineIndex);
        cut = down ? 0 : s.size();
    }
}

}  // namespace zt
