// The editor font as the settings store keeps it.
#include "FontSettings.h"

#include <cstdint>

namespace settings {

int MulDiv(int a, int b, int c) noexcept {
    if (c == 0) return 0;
    const std::int64_t p = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = (c < 0 ? -c : c) / 2;
    const bool negative = (p < 0) != (c < 0);
    const std::int64_t mag = ((p < 0 ? -p : p) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -mag : mag);
}

int TFontSettings::Size() const noexcept { return -MulDiv(height_, 72, PixelsPerInch); }

void TFontSettings::SetSize(int points) noexcept { height_ = -MulDiv(points, PixelsPerInch, 72); }

}  // namespace settings
