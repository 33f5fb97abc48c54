// The selection as a value: its fixed end, its moving end and where the caret last stood when the
// selection followed it; readers take it as an ordered range.
#pragma once

#include "ztTypes.h"

namespace zt {

// A stretch of text from Start to End, Start never after End.
struct TTextRange {
    TCaretPos Start;
    TCaretPos End;
    [[nodiscard]] bool Empty() const noexcept { return Start == End; }
    [[nodiscard]] bool OneLine() const noexcept { return Start.Line == End.Line; }
    friend bool operator==(const TTextRange&, const TTextRange&) = default;
};

// The range between two positions in either order.
[[nodiscard]] constexpr TTextRange Ordered(TCaretPos a, TCaretPos b) noexcept {
    return b < a ? TTextRange{b, a} : TTextRange{a, b};
}

struct TSelection {
    TCaretPos Anchor;  // the fixed end
    TCaretPos End;     // the moving end
    // The caret at the last ResetSelection or ExtendSelection; Shift extends only from there.
    TCaretPos Caret;

    [[nodiscard]] bool Empty() const noexcept { return Anchor == End; }
    [[nodiscard]] TTextRange Range() const noexcept { return Ordered(Anchor, End); }
    // Collapsed at p, with the caret there.
    [[nodiscard]] static TSelection At(TCaretPos p) noexcept { return {p, p, p}; }
    friend bool operator==(const TSelection&, const TSelection&) = default;
};

}  // namespace zt
