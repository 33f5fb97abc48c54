// Text search from the caret, forward or backward, line by line.
#include <array>

#include "Cp1251Case.h"
#include "ztCustomMemo.h"

namespace zt {

namespace {

// Finds a lower-cased needle in a line compared as if the line were lower-cased too, without
// copying and lower-casing every line visited.
class TFoldedNeedle {
public:
    explicit TFoldedNeedle(std::string_view lowered) : needle_(lowered) {
        if (needle_.empty()) return;
        for (int b = 0; b < 256; ++b)
            first_[static_cast<std::size_t>(b)] = utf8::Cp1251ToLower(static_cast<char>(b)) == needle_[0];
    }

    // 0-based position of the first match starting at or after `from`, or npos.
    [[nodiscard]] std::size_t Find(std::string_view s, std::size_t from) const noexcept {
        if (needle_.empty() || needle_.size() > s.size()) return std::string_view::npos;
        for (std::size_t i = from; i + needle_.size() <= s.size(); ++i)
            if (matchesAt(s, i)) return i;
        return std::string_view::npos;
    }

    // 0-based position of the last match lying wholly inside s, or npos.
    [[nodiscard]] std::size_t FindLast(std::string_view s) const noexcept {
        if (needle_.empty() || needle_.size() > s.size()) return std::string_view::npos;
        for (std::size_t i = s.size() - needle_.size() + 1; i-- > 0;)
            if (matchesAt(s, i)) return i;
        return std::string_view::npos;
    }

private:
    [[nodiscard]] bool matchesAt(std::string_view s, std::size_t i) const noexcept {
        if (!first_[static_cast<unsigned char>(s[i])]) return false;
        for (std::size_t k = 1; k < needle_.size(); ++k)
            if (utf8::Cp1251ToLower(s[i + k]) != needle_[k]) return false;
        return true;
    }

    std::string_view needle_;
    std::array<bool, 256> first_{};
};

}  // namespace

int TztCustomMemo::LastPos(std::string_view sub, std::string_view s) noexcept {
    if (sub.empty() || sub.size() > s.size()) return 0;
    const std::size_t p = s.rfind(sub);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

bool TztCustomMemo::FindText(std::string text, int options, bool select) {
    const bool down = options & SearchDown;
    const bool matchCase = options & MatchCase;
    if (!matchCase) utf8::Cp1251ToLowerInPlace(text);
    const TFoldedNeedle folded(text);
    if (SelLength() > 0) ResetSelection();
    // The caret's line is split at the caret: forward the part after it is searched, backward
    // the part before it; every later line is searched whole.
    int lineIndex = caret_.Line;
    std::string_view s = validLine(lineIndex) ? line(lineIndex) : std::string_view();
    std::size_t cut = std::min(s.size(), static_cast<std::size_t>(caret_.Col));
    const int len = static_cast<int>(text.size());
    for (;;) {
        std::size_t at = std::string_view::npos;
        if (!text.empty()) {
            if (down)
                at = matchCase ? s.find(text, cut) : folded.Find(s, cut);
            else if (cut >= text.size())
                at = matchCase ? s.substr(0, cut).rfind(text) : folded.FindLast(s.substr(0, cut));
        }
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
        if (lineIndex < 0 || lineIndex >= lines_.Count()) return false;
        s = line(lineIndex);
        cut = down ? 0 : s.size();
    }
}

}  // namespace zt
