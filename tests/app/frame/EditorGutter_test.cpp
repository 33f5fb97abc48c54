// The editor's gutter: as wide as the largest number needs, each number right-aligned in its line's
// cell, and nothing of it while they are hidden; the strip that marks the lines with hints.
#include "EditorGutter.h"

#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "RasterCanvas.h"

namespace tovu {
namespace {

using zt::test::HostedMemo;
using zt::test::NumberedLines;
using zt::test::RasterCanvas;

TEST(EditorGutter, TheGutterIsAsWideAsTheLargestNumberNeeds) {
    struct TCase {
        int Lines;
        int Expected;
    };
    // Two digits at least, then one more digit for each power of ten; eight pixels a digit here.
    const TCase cases[] = {{1, 26}, {9, 26}, {99, 26}, {100, 34}, {999, 34}, {1000, 42}, {123456, 58}};
    for (const TCase& c : cases) EXPECT_EQ(TEditorGutter::GutterWidthFor(c.Lines, 8), c.Expected) << c.Lines;
}

TEST(EditorGutter, ShownTheyNumberTheLinesOnScreenAndFollowTheText) {
    HostedMemo h(400, 300);
    h.Load(NumberedLines(12));
    TEditorGutter numbers(h.memo);
    ASSERT_EQ(h.memo.GutterWidth, 0);
    numbers.SetNumbersShown(true);
    EXPECT_TRUE(numbers.NumbersShown());
    EXPECT_EQ(h.memo.GutterWidth, 26);
    EXPECT_EQ(h.memo.TextRect().Left, 30);

    h.memo.TopLine = 3;
    RasterCanvas canvas(400, 300);
    h.memo.Paint(canvas);
    // The cells run from x 2 to 26, where the separator stands; each number ends four pixels
    // before that. The first row shows line 4.
    const zt::test::TextCall* first = canvas.TextAt(22 - 8, 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "4");
    EXPECT_EQ(first->color, zt::clGray);
    const zt::test::TextCall* tenth = canvas.TextAt(22 - 16, 2 + 6 * 16);
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(tenth->text, "10");

    // A hundred lines take a third digit; the text area moves with the gutter.
    h.Load(NumberedLines(100));
    numbers.Follow();
    EXPECT_EQ(h.memo.GutterWidth, 34);
    EXPECT_EQ(h.memo.TextRect().Left, 38);

    numbers.SetNumbersShown(false);
    EXPECT_EQ(h.memo.GutterWidth, 0);
    EXPECT_FALSE(h.memo.OnGutterDraw);
    numbers.Follow();  // hidden, they take no room whatever the text
    EXPECT_EQ(h.memo.GutterWidth, 0);
}

TEST(EditorGutter, TheStripMarksTheLinesWithHintsBeforeTheNumbers) {
    constexpr zt::TColor kMark = 0x0000E0;
    HostedMemo h(400, 300);
    h.Load(NumberedLines(12));
    TEditorGutter gutter(h.memo);
    gutter.SetMarksShown(true);
    // The strip alone: eight pixels and the separator.
    EXPECT_EQ(h.memo.GutterWidth, 10);
    gutter.SetMarkedLines({4, 1, 4});
    EXPECT_EQ(gutter.MarkedLines(), (std::vector<int>{1, 4}));
    RasterCanvas canvas(400, 300);
    h.memo.Paint(canvas);
    auto marked = [&](int row) { return canvas.At(2 + 3, 2 + row * 16 + 8) == kMark; };
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1));
    EXPECT_FALSE(marked(2));
    EXPECT_TRUE(marked(4));

    // With the numbers after it.
    gutter.SetNumbersShown(true);
    EXPECT_EQ(h.memo.GutterWidth, 8 + 26);
    RasterCanvas both(400, 300);
    h.memo.Paint(both);
    EXPECT_EQ(both.At(2 + 3, 2 + 16 + 8), kMark);
    const zt::test::TextCall* number = both.TextAt(8 + 22 - 8, 2 + 16);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->text, "2");

    gutter.SetMarksShown(false);
    EXPECT_EQ(h.memo.GutterWidth, 26);
    gutter.SetNumbersShown(false);
    EXPECT_EQ(h.memo.GutterWidth, 0);
    EXPECT_FALSE(h.memo.OnGutterDraw);
}

}  // namespace
}  // namespace tovu
