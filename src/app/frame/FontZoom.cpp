// Zooming the editor with Ctrl and the mouse wheel.
#include "FontZoom.h"

#include <algorithm>
#include <cstdlib>

namespace tovu {

zt::TFont ZoomedFont(zt::TFont font, int notches) noexcept {
    // A cell height (positive) gives a negative size; its magnitude is the size all the same.
    const long long points = static_cast<long long>(std::abs(font.Size())) + notches;
    font.SetSize(static_cast<int>(std::clamp<long long>(points, kSmallestZoomSize, kLargestZoomSize)));
    return font;
}

int TWheelNotches::Add(int delta) noexcept {
    constexpr int kNotch = 120;
    const long long total = static_cast<long long>(rest_) + delta;
    const auto notches = static_cast<int>(total / kNotch);
    rest_ = static_cast<int>(total % kNotch);
    return notches;
}

}  // namespace tovu
