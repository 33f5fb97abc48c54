// The two bevels the control draws: its sunken frame and the raised edge of scroll bar parts.
#pragma once

#include "ztCanvas.h"

namespace zt {

enum class TBevelStyle { bsSunken, bsThinRaised };

void DrawBevel(TztCanvas& canvas, const TRect& r, TBevelStyle style);

}  // namespace zt
