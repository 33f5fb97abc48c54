// A part of the control without a window of its own that takes mouse events from its owner.
#pragma once

#include "ztInputTypes.h"
#include "ztTypes.h"

namespace zt {

class TztIntObject {
public:
    virtual ~TztIntObject() = default;
    // Each answers true when the object took the event; x and y are the owner's client pixels.
    virtual bool MouseDown(TMouseButton button, TShiftState shift, int x, int y) = 0;
    virtual bool MouseUp(TMouseButton button, TShiftState shift, int x, int y) = 0;
    virtual bool MouseMove(TShiftState shift, int x, int y) = 0;
};

}  // namespace zt
