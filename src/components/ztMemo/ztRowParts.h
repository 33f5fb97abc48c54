// How the selection cuts the visible part of one line into the parts before, inside and after it.
#pragma once

#include <algorithm>

namespace zt {

// Column counts within the visible part V of a line: Before = V[0, SelStart), Selected =
// V[SelStart, SelEnd), After = V[SelEnd, end).
struct TRowParts {
    int SelStart = 0;
    int SelEnd = 0;
    friend bool operator==(const TRowParts&, const TRowParts&) = default;
};

// The selection runs from (c1, l1) to (c2, l2), already ordered; the line has `length`
// characters, of which `visible` from leftCol on are shown. A selected line shows no selected
// cell beyond its last character.
[[nodiscard]] inline TRowParts SplitRow(int line, int length, int visible, int leftCol, int c1, int l1, int c2,
                                        int l2) noexcept {
    int s = 0, e = 0;
    if (line == l1) {
        s = c1 - leftCol;
        e = length - leftCol;
    } else if (l1 < line && line < l2) {
        s = 0;
        e = length - leftCol;
    }
    if (line == l2) e = c2 - leftCol;
    if (e < s) std::swap(s, e);
    s = std::clamp(s, 0, visible);
    e = std::clamp(e, s, visible);
    return {s, e};
}

}  // namespace zt
