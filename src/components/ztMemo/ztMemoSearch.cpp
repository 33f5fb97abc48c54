// Text search from the caret, forward or backward, line by line.
#include "CaseFold.h"
#include "Graphemes.h"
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
    // A UTF-8 document ignores case by Unicode's folding and matches whole characters; a
    // Windows-1251 one folds by its code page, byte for byte.
    const bool unicode = doc_->IsUtf8;
    const TNeedle needle(text, matchCase || unicode);
    const utf8::TFoldedFinder folded(unicode && !matchCase ? text : std::string());
    // A match in s from `cut` on (forward) or ending at or before it (backward): its start and length.
    auto find = [&](std::string_view s, std::size_t cut) -> std::optional<utf8::TFoundText> {
        if (!folded.Empty()) return down ? folded.FindFirst(s, cut) : folded.FindLast(s, cut);
        std::size_t at = down ? needle.Find(s, cut) : needle.FindLast(s.substr(0, cut));
        while (at != std::string_view::npos) {
            if (!unicode || (utf8::IsClusterBoundary(s, at) && utf8::IsClusterBoundary(s, at + needle.Size())))
                return utf8::TFoundText{at, needle.Size()};
            at = down      ? needle.Find(s, at + 1)
                 : at == 0 ? std::string_view::npos
                           : needle.FindLast(s.substr(0, at + needle.Size() - 1));
        }
        return std::nullopt;
    };
    if (SelLength() > 0) ResetSelection();
    // The caret's line is split at the caret: forward the part after it is searched, backward
    // the part before it; every later line is searched whole.
    int lineIndex = caret_.Line;
    std::string_view s = validLine(lineIndex) ? line(lineIndex) : std::string_view();
    std::size_t cut = std::min(s.size(), static_cast<std::size_t>(caret_.Col));
    for (;;) {
        if (const std::optional<utf8::TFoundText> m = find(s, cut)) {
            const int len = static_cast<int>(m->Length);
            SetCaretLine(lineIndex);
            SetCaretCol(static_cast<int>(m->Start));  // the start of the match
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
