// Rounding to the nearest integer with halves to even, as the scroll bar's geometry needs.
#pragma once

#include <cmath>

namespace zt {

[[nodiscard]] inline int RoundHalfEven(double x) noexcept {
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff > 0.5) return static_cast<int>(f) + 1;
    if (diff < 0.5) return static_cast<int>(f);
    const int fi = static_cast<int>(f);
    return fi % 2 == 0 ? fi : fi + 1;
}

}  // namespace zt
