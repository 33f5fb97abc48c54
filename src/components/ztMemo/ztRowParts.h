// How the selection cuts the visible part of one line into the parts before, inside and after it.
#pragma once

#include <algorithm>

#include "ztSelection.h"

namespace zt {

// Column counts within the visible part V of a line: Before = V[0, SelStart), Selected =
// V[SelStart, SelEnd), After = V[SelEnd, end).
struct TRowParts {
    int SelStart = 0;
    int SelEnd = 0;
    friend bool operator==(const TRowParts&, const TRowParts&) = default;
};

// The line has `length` characters, of which `visible` from leftCol on are shown. A selected line
// shows no selected cell beyond its last character.
[[nodiscard]] inline TRowParts SplitRow(int line, int length, int visible, int leftCol,
                                        const TTextRange& sel) noexcept {
    int s = 0, e = 0;
    if (line == sel.Start.Line) {
        s = sel.Start.Col - leftCol;
        e = length - leftCol;
    } else if (sel.Start.Line < line && line < sel.End.Line) {
        s = 0;
        e = length - leftCol;
    }
    if (line == sel.End.Line) e = sel.End.Col - leftCol;
    if (e < s) std::swap(s, e);
    s = std::clamp(s, 0, visible);
    e = std::clamp(e, s, visible);
    return {s, e};
}

}  // namespace zt
