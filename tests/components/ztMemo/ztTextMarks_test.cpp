// Marks over the text: how they follow the text's changes, and how a view draws them.
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "RasterCanvas.h"
#include "ztTextMarks.h"

using namespace zt;
using zt::test::HostedMemo;
using zt::test::RasterCanvas;

namespace {

constexpr TColor kUnderline = 0x0000E0;
constexpr TColor kFrame = 0xC08040;

TEST(TextMarks, TheyFollowTheChangesOfTheTextAndGoWithTheTextTheyMarked) {
    HostedMemo h;
    h.Load({"<p>один <b>два</b></p>", "<i>три", "четыре"});
    // "<b>" on line 0, "<i>" on line 1, the first word of line 2.
    const std::vector<TTextMark> marks = {
        {0, 12, 15, TMarkKind::Underline}, {1, 0, 3, TMarkKind::Frame}, {2, 0, 12, TMarkKind::Underline}};
    h.memo.SetMarks(TztCustomMemo::TMarkLayer::Hints, marks);
    const TztTextMarks& now = h.memo.Marks(TztCustomMemo::TMarkLayer::Hints);
    ASSERT_EQ(now.All(), marks);
    ASSERT_EQ(now.OnLine(1).size(), 1u);

    // Typed before a mark on its line: it moves right.
    h.memo.MoveCaret(3, 0);
    h.memo.InsertChar('x');
    EXPECT_EQ(now.OnLine(0).front(), (TTextMark{0, 13, 16, TMarkKind::Underline}));
    // A line break above the others moves them a line down.
    h.memo.MoveCaret(static_cast<int>(h.memo.Lines()[0].size()), 0);
    h.memo.NewLine();
    EXPECT_EQ(now.OnLine(0).size(), 1u);
    EXPECT_EQ(now.OnLine(2).front().Kind, TMarkKind::Frame);
    EXPECT_EQ(now.OnLine(3).size(), 1u);
    // Typed inside a marked stretch: that mark goes, the others stay.
    h.memo.MoveCaret(1, 2);
    h.memo.InsertChar('b');
    EXPECT_TRUE(now.OnLine(2).empty());
    EXPECT_EQ(now.All().size(), 2u);
    // Typed after a mark: it stays where it is.
    h.memo.MoveCaret(static_cast<int>(h.memo.Lines()[0].size()), 0);
    h.memo.InsertChar('!');
    EXPECT_EQ(now.OnLine(0).front(), (TTextMark{0, 13, 16, TMarkKind::Underline}));
    // A new text takes them all, and so does another document shown.
    h.memo.SetMarks(TztCustomMemo::TMarkLayer::Pairs, {{0, 0, 1, TMarkKind::Frame}});
    h.memo.SetText("новый текст");
    EXPECT_TRUE(now.Empty());
    EXPECT_TRUE(h.memo.Marks(TztCustomMemo::TMarkLayer::Pairs).Empty());
    h.memo.SetMarks(TztCustomMemo::TMarkLayer::Hints, {{0, 0, 1, TMarkKind::Underline}});
    TztTextDocument other;
    h.memo.SetDocument(&other);
    EXPECT_TRUE(now.Empty());
    h.memo.SetDocument(nullptr);
}

TEST(TextMarks, AnUnderlineIsAWaveAlongTheFootOfItsCellsAndAFrameBoxesThem) {
    HostedMemo h(300, 120);
    h.Load({"<b>x</b>", "<p>y</p>"});
    h.memo.SetMarks(TztCustomMemo::TMarkLayer::Hints, {{0, 0, 3, TMarkKind::Underline}});
    h.memo.SetMarks(TztCustomMemo::TMarkLayer::Pairs, {{1, 5, 8, TMarkKind::Frame}});
    RasterCanvas c(300, 120);
    h.memo.Paint(c);
    // Cells are 8 by 16 pixels from (4, 2): row 0's foot is y 16 and 17.
    int red = 0;
    for (int x = 4; x < 4 + 3 * 8; ++x) {
        const bool onFoot = c.At(x, 17) == kUnderline || c.At(x, 16) == kUnderline;
        EXPECT_TRUE(onFoot) << x;
        red += onFoot;
    }
    EXPECT_EQ(red, 24);
    EXPECT_NE(c.At(4 + 3 * 8 + 1, 17), kUnderline) << "only under the marked cells";
    EXPECT_NE(c.At(4 + 8, 8), kUnderline) << "only at the foot";
    // The frame of cells 5 to 8 on row 1: its four sides.
    const int left = 4 + 5 * 8, right = 4 + 8 * 8 - 1, top = 18, bottom = 18 + 15;
    EXPECT_EQ(c.At(left, top + 5), kFrame);
    EXPECT_EQ(c.At(right, top + 5), kFrame);
    EXPECT_EQ(c.At(left + 5, top), kFrame);
    EXPECT_EQ(c.At(left + 5, bottom), kFrame);
    EXPECT_NE(c.At(left + 5, top + 5), kFrame);
}

TEST(TextMarks, OnAVeryLongLineOnlyTheCellsShownAreUnderlined) {
    HostedMemo h(300, 120);
    h.Load({std::string(1 << 20, 'x')});
    h.memo.SetMarks(TztCustomMemo::TMarkLayer::Hints, {{0, 0, 1 << 20, TMarkKind::Underline}});
    h.memo.LeftCol = 500001;
    RasterCanvas c(300, 120);
    h.memo.Paint(c);
    const int right = h.memo.TextRect().Right;
    for (int x = 4; x < right; ++x) EXPECT_TRUE(c.At(x, 17) == kUnderline || c.At(x, 16) == kUnderline) << x;
}

TEST(TextMarks, InAUtf8LineTheyStandUnderTheCellsOfTheirBytes) {
    HostedMemo h(300, 120);
    h.memo.Document().IsUtf8 = true;
    // "привет " is 13 bytes and 7 cells; the mark covers "<b>".
    h.Load({"привет <b>x"});
    h.memo.SetMarks(TztCustomMemo::TMarkLayer::Hints, {{0, 13, 16, TMarkKind::Underline}});
    RasterCanvas c(300, 120);
    h.memo.Paint(c);
    auto under = [&](int cell) {
        return c.At(4 + cell * 8 + 3, 17) == kUnderline || c.At(4 + cell * 8 + 3, 16) == kUnderline;
    };
    EXPECT_FALSE(under(6));
    EXPECT_TRUE(under(7));
    EXPECT_TRUE(under(9));
    EXPECT_FALSE(under(10));
}

}  // namespace
