// The editor's font and the stored font: the same face, height, character set, colour and style.
#include "EditorFontSettings.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

// Each row goes out through FontSettingsOf and back through EditorFontOf. The rows mix both signs
// of the height with different style combinations.
TEST(EditorFontSettings, EveryFieldSurvivesTheWayThereAndBack) {
    struct TCase {
        const char* Name;
        int Height;
        int Charset;
        zt::TColor Color;
        zt::TFontStyles Style;
        // The size has the opposite sign to the height and follows from 72 points to 96 pixels:
        // -16 gives 12, -13 gives 9.75 rounded to 10, and 20 gives -15.
        int Size;
    };
    const TCase cases[] = {
        {"Courier New", -13, 1, zt::clBlack, 0, 10},
        {"Liberation Mono", -16, 204, 0x00800000, zt::fsBold | zt::fsItalic, 12},
        {"DejaVu Sans Mono", 20, 0, zt::clWhite, zt::fsUnderline | zt::fsStrikeOut, -15},
    };
    for (const TCase& c : cases) {
        zt::TFont font;
        font.Name = c.Name;
        font.Height = c.Height;
        font.Charset = c.Charset;
        font.Color = c.Color;
        font.Style = c.Style;
        const settings::TFontSettings stored = FontSettingsOf(font);
        EXPECT_EQ(stored.Name, c.Name);
        EXPECT_EQ(stored.Height(), c.Height);
        EXPECT_EQ(stored.Size(), c.Size) << c.Name;
        EXPECT_EQ(stored.Charset, c.Charset);
        EXPECT_EQ(stored.Color, c.Color);
        EXPECT_EQ(stored.Style, c.Style);
        // The checks above cover the way out; this one covers the way back against the font the
        // row started from.
        EXPECT_EQ(EditorFontOf(stored), font) << c.Name;
    }
}

TEST(EditorFontSettings, AStoredSizeGivesTheHeightAndUnknownStyleBitsAreDropped) {
    settings::TFontSettings stored;
    stored.SetSize(12);
    // 0x1F2 is the italic bit 0x002 together with 0x1F0, which matches no style, so italic alone
    // must be left.
    stored.Style = 0x1F2;
    const zt::TFont font = EditorFontOf(stored);
    EXPECT_EQ(font.Height, -16);
    EXPECT_EQ(font.Style, zt::fsItalic);
}

}  // namespace
}  // namespace tovu
