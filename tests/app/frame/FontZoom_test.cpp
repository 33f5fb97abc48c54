// Zooming the editor's font with Ctrl and the wheel: a point a notch, within bounds, and the
// wheel's small turns collected into notches.
#include "FontZoom.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

TEST(FontZoom, APointANotchWithinTheBoundsThatTheStoreGivesBack) {
    struct TCase {
        int Height;
        int Notches;
        int Expected;
    };
    const TCase cases[] = {
        // 13 pixels are 10 points; 11 points are 15 pixels, 9 are 12.
        {-13, 1, -15},
        {-13, -1, -12},
        {-13, 3, -17},
        {-13, 0, -13},
        // A cell height becomes the character height of the size it stands for.
        {16, 2, -19},
        // The bounds, from either side and beyond.
        {-8, -5, -7},
        {-7, -1, -7},
        {-93, 5, -96},
        {-13, 1000000, -96},
        {-13, -2147483647, -7},
    };
    for (const TCase& c : cases) {
        zt::TFont font;
        font.Name = "Liberation Mono";
        font.Height = c.Height;
        font.Style = zt::fsBold;
        const zt::TFont zoomed = ZoomedFont(font, c.Notches);
        EXPECT_EQ(zoomed.Height, c.Expected) << c.Height << " " << c.Notches;
        EXPECT_EQ(zoomed.Name, "Liberation Mono");
        EXPECT_EQ(zoomed.Style, zt::fsBold);
        // The store keeps the size, which gives the same height back.
        zt::TFont stored = zoomed;
        stored.SetSize(zoomed.Size());
        EXPECT_EQ(stored.Height, zoomed.Height) << c.Height << " " << c.Notches;
    }
}

TEST(FontZoom, SmallTurnsAddUpToWholeNotchesInEitherDirection) {
    TWheelNotches wheel;
    EXPECT_EQ(wheel.Add(120), 1);
    EXPECT_EQ(wheel.Add(240), 2);
    EXPECT_EQ(wheel.Add(60), 0);
    EXPECT_EQ(wheel.Add(60), 1);
    EXPECT_EQ(wheel.Add(-120), -1);
    EXPECT_EQ(wheel.Add(-40), 0);
    EXPECT_EQ(wheel.Add(-40), 0);
    EXPECT_EQ(wheel.Add(-40), -1);
    EXPECT_EQ(wheel.Add(100), 0);
    wheel.Reset();
    EXPECT_EQ(wheel.Add(20), 0) << "the rest was dropped";
}

}  // namespace
}  // namespace tovu
