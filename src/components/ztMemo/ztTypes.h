// Small value types shared by the editor control: points, rectangles, colours, styles; the shift state
// comes from ztKeys.h.
#pragma once

#include <cstdint>

#include "ztKeys.h"

namespace zt {

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and Bottom are exclusive for filling; hit tests include all four edges.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    [[nodiscard]] int Width() const noexcept { return Right - Left; }
    [[nodiscard]] int Height() const noexcept { return Bottom - Top; }
    [[nodiscard]] bool IsEmpty() const noexcept { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// The hit test of the control and its parts: all four edges count as inside.
[[nodiscard]] constexpr bool PointInRect(TPoint p, const TRect& r) noexcept {
    return r.Left <= p.x && p.x <= r.Right && r.Top <= p.y && p.y <= r.Bottom;
}

// A text position: column (byte index in the line, also the cell on screen) and line, both 0-based.
// Positions order by line, then by column.
struct TCaretPos {
    int Col = 0;
    int Line = 0;
    friend constexpr bool operator==(const TCaretPos&, const TCaretPos&) = default;
    friend constexpr bool operator<(const TCaretPos& a, const TCaretPos& b) noexcept {
        return a.Line != b.Line ? a.Line < b.Line : a.Col < b.Col;
    }
};

// 0x00BBGGRR.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clGray = 0x808080;

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;

enum class TScrollMode { smAuto, smStrict };
enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

}  // namespace zt
