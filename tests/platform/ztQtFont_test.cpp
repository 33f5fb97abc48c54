// The editor's font in Qt terms: whatever height the font is given, the QFont is one a screen can
// show.
#include <gtest/gtest.h>

#include <climits>

#include "ztQtFont.h"

namespace zt::test {
namespace {

TEST(QtFont, HeightsBecomePixelSizesAndThoseBeyondAnyFontAreBounded) {
    const struct {
        int height;
        int minPixels;
        int maxPixels;
    } cases[] = {
        {-13, 13, 13},                               // the character height
        {-4096, 4096, 4096},                         // the highest taken as it is
        {-4097, 4096, 4096}, {INT_MIN, 4096, 4096},  // its negation would overflow
        {16, 1, 16},                                 // a cell height: the characters fit in it
        {INT_MAX, 1, 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        TFont font;
        font.Name = "Liberation Mono";
        font.Height = c.height;
        const QFont qfont = qt::ToQFont(font, 0);
        EXPECT_GE(qfont.pixelSize(), c.minPixels);
        EXPECT_LE(qfont.pixelSize(), c.maxPixels);
    }
}

}  // namespace
}  // namespace zt::test
