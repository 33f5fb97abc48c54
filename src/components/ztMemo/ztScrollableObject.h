// The base of the editor control: what its scroll bars call back to move the view.
#pragma once

#include "ztTypes.h"

namespace zt {

class TztIntScrollBar;

class TztScrollableObject {
public:
    virtual ~TztScrollableObject() = default;
    // By delta lines (the vertical bar) or columns (the horizontal bar).
    virtual void ScrollBy(TztIntScrollBar& bar, int delta) = 0;
    // By count pages of the view.
    virtual void ScrollPages(TztIntScrollBar& bar, int count) = 0;
    // Where the view stands now along the bar: the bar's own Position may lag until the next paint.
    [[nodiscard]] virtual int ScrollPosition(const TztIntScrollBar& bar) const = 0;
    virtual void InvalidateRect(const TRect& r) = 0;
};

}  // namespace zt
