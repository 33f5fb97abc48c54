// Text search from the caret, forward or backward, line by line.
#include "Cp1251Case.h"
#include "ztCustomMemo.h"

namespace zt {

int TztCustomMemo::LastPos(std::string_view sub, std::string_view s) noexcept {
    if (sub.empty() || sub.size() > s.size()) return 0;
    const std::size_t p = s.rfind(sub);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

bool TztCustomMemo::FindText(std::string text, int options, bool select) {
    const bool down = options & SearchDown;
    const bool matchCase = options & MatchCase;
    if (!matchCase) utf8::Cp1251ToLowerInPlace(text);
    if (SelLength() > 0) ResetSelection();
    int lineIndex = caretLine_;
    const std::string s = caretLineText();
    const std::size_t cut = std::min(s.size(), static_cast<std::size_t>(caretCol_));
    std::string before = s.substr(0, cut);
    std::string after = s.substr(cut);
    const int len = static_cast<int>(text.size());
    for (;;) {
        if (!matchCase) {
            utf8::Cp1251ToLowerInPlace(before);
            utf8::Cp1251ToLowerInPlace(after);
        }
        int p = 0;
        if (down) {
            const std::size_t at = text.empty() ? std::string::npos : after.find(text);
            p = at == std::string::npos ? 0 : static_cast<int>(at) + 1;
        } else {
            p = LastPos(text, before);
        }
        if (p > 0) {
            SetCaretLine(lineIndex);
            SetCaretCol(down ? static_cast<int>(before.size()) + p - 1 : p - 1);
            if (select) {
                if (!down) SetCaretCol(caretCol_ + len);
                ResetSelection();
                SetCaretCol(down ? caretCol_ + len : caretCol_ - len);
                ExtendSelection();
            }
            return true;
        }
        lineIndex += down ? 1 : -1;
        if (lineIndex < 0 || lineIndex >= lines_.Count()) return false;
        if (down) {
            before.clear();
            after = line(lineIndex);
        } else {
            before = line(lineIndex);
            after.clear();
        }
    }
}

}  // namespace zt
