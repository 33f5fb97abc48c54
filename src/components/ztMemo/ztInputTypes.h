// Values the control's mouse and cursor handling exchange with its window.
#pragma once

#include "ztTypes.h"

namespace zt {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Mouse buttons held, beside ssShift, ssAlt and ssCtrl in a shift state.
inline constexpr TShiftState ssLeft = 8;
inline constexpr TShiftState ssRight = 16;
inline constexpr TShiftState ssMiddle = 32;

// The pointer shape the window shows over a point.
enum class TCursorKind { crArrow, crIBeam };

}  // namespace zt
