// Values the control's mouse and cursor handling exchange with its window.
#pragma once

#include "ztTypes.h"

namespace zt {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The pointer shape the window shows over a point.
enum class TCursorKind { crArrow, crIBeam };

}  // namespace zt
