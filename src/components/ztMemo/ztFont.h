// The editor's font as the settings store keeps it: face name, height or size, style, colour.
#pragma once

#include <string>

#include "ztTypes.h"

namespace zt {

struct TFont {
    // Point sizes convert at 96 pixels per inch, the resolution the stored heights were made at.
    static constexpr int PixelsPerInch = 96;

    std::string Name = "Courier New";
    // Negative: the character height in pixels; positive: the cell height (with internal leading).
    int Height = -13;
    int Charset = 1;
    TColor Color = clBlack;
    TFontStyles Style = 0;

    [[nodiscard]] int Size() const noexcept { return -mulDiv(Height, 72, PixelsPerInch); }
    void SetSize(int points) noexcept { Height = -mulDiv(points, PixelsPerInch, 72); }

    friend bool operator==(const TFont&, const TFont&) = default;

private:
    // a * b / c rounded half away from zero, as the stored sizes were computed.
    [[nodiscard]] static constexpr int mulDiv(int a, int b, int c) noexcept {
        const long long p = static_cast<long long>(a) * b;
        const long long q = (p >= 0 ? p + c / 2 : p - c / 2) / c;
        return static_cast<int>(q);
    }
};

}  // namespace zt
