// Zooming the editor with Ctrl and the mouse wheel: the font a point larger or smaller per notch,
// and the wheel's turns collected into whole notches.
#pragma once

#include "ztFont.h"

namespace tovu {

// The sizes, in points, the zoom keeps to.
inline constexpr int kSmallestZoomSize = 5;
inline constexpr int kLargestZoomSize = 72;

// The font notches points larger (smaller for a negative count), within the sizes above, set as
// a size: its height is then the one the settings store gives back for that size at the next
// start. The face and the rest stay.
[[nodiscard]] zt::TFont ZoomedFont(zt::TFont font, int notches) noexcept;

// Wheel turns in 120ths of a notch, as the platform reports them (a touchpad in small steps).
class TWheelNotches {
public:
    // The whole notches the turns make with what was left over before, positive away from the
    // user; the rest is kept for the next turn.
    int Add(int delta) noexcept;
    void Reset() noexcept { rest_ = 0; }

private:
    int rest_ = 0;
};

}  // namespace tovu
