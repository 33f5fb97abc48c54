// Marks a view draws over its document's text, following the text's changes.
#include "ztTextMarks.h"

#include <algorithm>

namespace zt {

namespace {

[[nodiscard]] bool ByLine(const TTextMark& a, const TTextMark& b) noexcept {
    return a.Line != b.Line ? a.Line < b.Line : a.From < b.From;
}

// Where a mark stands after the change; false when the change touched its text.
[[nodiscard]] bool Moved(TTextMark& mark, const TTextChange& c) noexcept {
    if (mark.Line < c.Start.Line) return true;
    if (mark.Line > c.OldEnd.Line) {
        mark.Line += c.NewEnd.Line - c.OldEnd.Line;
        return true;
    }
    // On a line the change begins or ends on: kept when wholly before or after it.
    if (mark.Line == c.Start.Line && mark.To <= c.Start.Col) return true;
    if (mark.Line == c.OldEnd.Line && mark.From >= c.OldEnd.Col) {
        const int shift = c.NewEnd.Col - c.OldEnd.Col;
        mark.Line = c.NewEnd.Line;
        mark.From += shift;
        mark.To += shift;
        return true;
    }
    return false;
}

}  // namespace

void TztTextMarks::Set(std::vector<TTextMark> marks) {
    marks_ = std::move(marks);
    std::stable_sort(marks_.begin(), marks_.end(), ByLine);
}

std::span<const TTextMark> TztTextMarks::OnLine(int line) const noexcept {
    const auto first =
        std::lower_bound(marks_.begin(), marks_.end(), line, [](const TTextMark& m, int l) { return m.Line < l; });
    auto last = first;
    while (last != marks_.end() && last->Line == line) ++last;
    return {first, last};
}

void TztTextMarks::Follow(const TTextChange& change) {
    if (marks_.empty()) return;
    if (change.Kind == TChangeKind::Reset) {
        marks_.clear();
        return;
    }
    std::erase_if(marks_, [&change](TTextMark& mark) { return !Moved(mark, change); });
}

}  // namespace zt
