// The editor font as the settings store keeps it.
#include "FontSettings.h"

#include <algorithm>
#include <climits>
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

namespace {

// -MulDiv(points, ppi, 72) without overflow: a result beyond int is held at its limit.
long long heightFor(int points, int pixelsPerInch) noexcept {
    const long long p = static_cast<long long>(points) * pixelsPerInch;
    const long long q = (p < 0 ? -p + 36 : p + 36) / 72;
    return p < 0 ? q : -q;
}

}  // namespace

void TFontSettings::SetSize(int points) noexcept {
    height_ = static_cast<int>(std::clamp<long long>(heightFor(points, PixelsPerInch), INT_MIN, INT_MAX));
}

bool TFontSettings::IsSaneHeight(long long height) noexcept {
    // Nought asks the platform for its default height, which has no size here: the font would be
    // one pixel high and the text gone.
    return height != 0 && height >= -MaxPixels && height <= MaxPixels;
}

bool TFontSettings::IsSaneSize(int points) const noexcept { return IsSaneHeight(heightFor(points, PixelsPerInch)); }

}  // namespace settings
