// The editor font as the settings store keeps it: height and size tied as the platform ties them.
#pragma once

#include <cstdint>
#include <string>

namespace settings {

class TFontSettings {
public:
    // The largest character or cell height, in pixels, a stored font may have; a value beyond it
    // (a damaged store) is not taken.
    static constexpr int MaxPixels = 1000;

    // The main window's design: "Courier New", 13 pixels high (10 points at 96 pixels per inch).
    TFontSettings() = default;

    int Charset = 1;  // the platform's default character set
    std::uint32_t Color = 0;
    std::string Name = "Courier New";
    int Style = 0;  // bits: 1 bold, 2 italic, 4 underline, 8 strike-out
    int PixelsPerInch = 96;

    // Negative: the character height without the internal leading, as the platform counts it.
    [[nodiscard]] int Height() const noexcept { return height_; }
    // Points; setting it sets the height, so of the two the one set last decides.
    [[nodiscard]] int Size() const noexcept;
    void SetHeight(int height) noexcept { height_ = height; }
    void SetSize(int points) noexcept;
    // Whether a stored height, or a size at this resolution, gives a height within MaxPixels and
    // not 0.
    [[nodiscard]] static bool IsSaneHeight(long long height) noexcept;
    [[nodiscard]] bool IsSaneSize(int points) const noexcept;

    friend bool operator==(const TFontSettings&, const TFontSettings&) = default;

private:
    int height_ = -13;
};

// a * b / c rounded to the nearest integer, halves away from zero; 0 when c is 0.
[[nodiscard]] int MulDiv(int a, int b, int c) noexcept;

}  // namespace settings
