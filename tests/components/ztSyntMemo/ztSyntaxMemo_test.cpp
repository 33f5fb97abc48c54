// The colouring control's construction, its properties and its styles.
#include <gtest/gtest.h>

#include <stdexcept>

#include "../ztMemo/DisplayHost.h"
#include "../ztMemo/RasterCanvas.h"
#include "../ztMemo/TestHost.h"
#include "SyntFixture.h"

using namespace zt;
using zt::test::AttrDigits;
using zt::test::Load;

namespace {

// Each field has its own EXPECT, so one wrong field does not hide the others, and the index is
// streamed because a failure is reported at a line in here rather than in the calling test.
void ExpectStyle(const TStyleList& l, int i, TColor text, TColor bk, TFontStyles style) {
    EXPECT_EQ(l.GetTextColor(i), text) << "style " << i;
    EXPECT_EQ(l.GetBkColor(i), bk) << "style " << i;
    EXPECT_EQ(l.GetFontStyle(i), style) << "style " << i;
}

}  // namespace

// The three style objects live in entries 1 to 3 of the style list, with entry 0 for plain text.
// The scanner writes these indexes as attributes, so the order checked here is what the digit
// strings in the other tests rely on.
TEST(TztSyntaxMemo, FreshControl) {
    TztSyntaxMemo m;
    EXPECT_EQ(m.Styles().Count(), 4);
    EXPECT_EQ(m.DelimiterStyleIndex(), 1);
    EXPECT_EQ(m.CommentStyleIndex(), 2);
    EXPECT_EQ(m.NumberStyleIndex(), 3);
    ExpectStyle(m.Styles(), 0, clBlack, clWhite, 0);
    ExpectStyle(m.Styles(), 1, clBlue, clWhite, 0);
    ExpectStyle(m.Styles(), 2, clSilver, clWhite, fsItalic);
    ExpectStyle(m.Styles(), 3, clNavy, clWhite, fsBold);
    EXPECT_EQ(m.DelimiterStyle().TextColor, clBlue);
    EXPECT_EQ(m.CommentStyle().Style, fsItalic);
    EXPECT_EQ(m.NumberStyle().TextColor, clNavy);
    EXPECT_TRUE(m.WordList().Empty());
    EXPECT_TRUE(m.SpecialList().Empty());
    EXPECT_TRUE(m.BracketList().Empty());
    EXPECT_EQ(m.LineComment, "");
    EXPECT_EQ(m.MultiCommentLeft, "");
    EXPECT_EQ(m.MultiCommentRight, "");
    EXPECT_FALSE(m.CaseSensitive());
    EXPECT_FALSE(m.InComment);
    EXPECT_EQ(m.OpenBracket, -1);
    EXPECT_FALSE(m.Painting());
    // ASSERT rather than EXPECT, because the handler is called further down and an empty one could
    // not be.
    ASSERT_TRUE(static_cast<bool>(m.OnGetLineAttrs));
    EXPECT_EQ(m.Lines().Count(), 1);
    // The handler is the scanner: it colours a line.
    m.Document().Lines().Put(0, "1 a");
    std::string attrs;
    m.OnGetLineAttrs(m, 0, attrs);
    // One digit per byte: "1" gets the number style 3, while the blank and the word "a" stay at 0.
    EXPECT_EQ(zt::test::Digits(attrs), "300");
}

TEST(TztSyntaxMemo, MainWindowSetUpGivesTheTagStyleIndexFour) {
    TztSyntaxMemo m;
    // The built-in styles take 0 to 3, so the first style an owner adds gets 4, and the "<>" pair
    // carries that index as its tag.
    EXPECT_EQ(zt::test::AddTagStyle(m), 4);
    ASSERT_EQ(m.BracketList().Count(), 1);
    EXPECT_EQ(m.BracketList()[0], "<>");
    EXPECT_EQ(m.BracketList().Tag(0), 4);
    // Pairs are appended in the order given, all with the one tag: "<>" stays at 0, "[]" goes to 1
    // and "{}" to 2.
    m.AddBrackets(7, {"[]", "{}"});
    ASSERT_EQ(m.BracketList().Count(), 3);
    EXPECT_EQ(m.BracketList()[2], "{}");
    EXPECT_EQ(m.BracketList().Tag(2), 7);
}

TEST(TztSyntaxMemo, AssigningListsCopiesThem) {
    TztSyntaxMemo m;
    TztStringList src;
    src.Add("body", 5);
    src.Add("p", 6);
    m.SetWordList(src);
    m.SetSpecialList(src);
    m.SetBracketList(src);
    // Changed after the three assignments: a list that still shared its data with the source would
    // show 9 below instead of 5.
    src.SetTag(0, 9);
    for (const TztStringList* l : {&m.WordList(), &m.SpecialList(), &m.BracketList()}) {
        ASSERT_EQ(l->Count(), 2);
        EXPECT_EQ(l->Get(1), "p");
        EXPECT_EQ(l->Tag(0), 5);
    }
}

TEST(TztSyntaxMemo, StyleSettersApplyAtOnceAndInvalidate) {
    test::TestHost host;
    TztSyntaxMemo m;
    m.SetHost(&host);
    struct Case {
        void (TztSyntaxMemo::*Set)(const TCharStyle&);
        int (TztSyntaxMemo::*Index)() const noexcept;
        // The const signature picks the read-only overload of each getter; the other overload is
        // the one that lets callers change a style object's fields directly.
        const TCharStyle& (TztSyntaxMemo::*Get)() const noexcept;
    };
    const std::vector<Case> cases = {
        {&TztSyntaxMemo::SetDelimiterStyle, &TztSyntaxMemo::DelimiterStyleIndex, &TztSyntaxMemo::DelimiterStyle},
        {&TztSyntaxMemo::SetCommentStyle, &TztSyntaxMemo::CommentStyleIndex, &TztSyntaxMemo::CommentStyle},
        {&TztSyntaxMemo::SetNumberStyle, &TztSyntaxMemo::NumberStyleIndex, &TztSyntaxMemo::NumberStyle},
    };
    // The two colours differ, so a setter that swapped text and background would be caught.
    const TCharStyle style{0x123456, 0x654321, fsUnderline | fsBold};
    for (const Case& c : cases) {
        // Cleared on each pass, so that the count of one below belongs to this setter alone.
        host.invalidated.clear();
        (m.*c.Set)(style);
        const int i = (m.*c.Index)();
        ExpectStyle(m.Styles(), i, 0x123456, 0x654321, fsUnderline | fsBold);
        EXPECT_EQ(((std::as_const(m)).*c.Get)().BkColor, 0x654321u);
        ASSERT_EQ(host.invalidated.size(), 1u);
        EXPECT_EQ(host.invalidated[0], m.TextRect());
    }
}

TEST(TztSyntaxMemo, UpdateStyleListCopiesFieldsChangedDirectly) {
    TztSyntaxMemo m;
    m.DelimiterStyle().TextColor = 0x010203;
    m.CommentStyle().BkColor = 0x040506;
    m.NumberStyle().Style = fsStrikeOut;
    // Writing through the style objects leaves the list as it was; the new values arrive only with
    // UpdateStyleList.
    ExpectStyle(m.Styles(), 1, clBlue, clWhite, 0);
    ExpectStyle(m.Styles(), 2, clSilver, clWhite, fsItalic);
    ExpectStyle(m.Styles(), 3, clNavy, clWhite, fsBold);
    m.UpdateStyleList();
    ExpectStyle(m.Styles(), 1, 0x010203, clWhite, 0);
    ExpectStyle(m.Styles(), 2, clSilver, 0x040506, fsItalic);
    ExpectStyle(m.Styles(), 3, clNavy, clWhite, fsStrikeOut);
    // Entry 0 and entries added by the owner are not touched.
    ExpectStyle(m.Styles(), 0, clBlack, clWhite, 0);
}

TEST(TztSyntaxMemo, PaintingScope) {
    test::TestHost host;
    TztSyntaxMemo m;
    m.SetHost(&host);
    m.NumberStyle().TextColor = 0x111111;
    {
        // Opening the scope copies the style objects into the list, and closing it ends the
        // painting state. In between, a style setter still updates the list at once but asks for
        // no repaint.
        TztSyntaxMemo::TPaintingScope painting(m);
        EXPECT_TRUE(m.Painting());
        EXPECT_EQ(m.Styles().GetTextColor(3), 0x111111u);  // copied before the paint draws
        m.SetCommentStyle({0x222222, clWhite, 0});
        EXPECT_EQ(m.Styles().GetTextColor(2), 0x222222u);
        EXPECT_TRUE(host.invalidated.empty());  // the paint in progress draws it
    }
    EXPECT_FALSE(m.Painting());
    // A paint that fails still ends the painting state.
    try {
        TztSyntaxMemo::TPaintingScope painting(m);
        // Unwinding destroys the scope before the catch body runs, so the flag is already down
        // when it is checked.
        throw std::runtime_error("paint failed");
    } catch (const std::runtime_error&) {}
    EXPECT_FALSE(m.Painting());
    m.SetCommentStyle({0x333333, clWhite, 0});
    // The host's record was never cleared, so exactly one also shows that neither scope left a
    // repaint request behind.
    EXPECT_EQ(host.invalidated.size(), 1u);
}

TEST(TztSyntaxMemo, CaseSensitiveMarksEveryLineStaleOnlyWhenItChanges) {
    test::TestHost host;
    TztSyntaxMemo m;
    m.SetHost(&host);
    m.WordList().Add("Body", 5);
    // The list holds "Body" with tag 5. While case is ignored both words match, giving 5555, 0 for
    // the blank, then 5555.
    Load(m, {"BODY body", "x", "Body"});
    m.UpdateLineAttrs();
    EXPECT_EQ(AttrDigits(m, 0), "555505555");
    host.invalidatedAll = 0;
    // False is already the value, so nothing is invalidated and the lines keep their attributes.
    m.SetCaseSensitive(false);
    EXPECT_EQ(host.invalidatedAll, 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m.GetAttrsValid(i)) << i;
    m.SetCaseSensitive(true);
    EXPECT_TRUE(m.CaseSensitive());
    EXPECT_EQ(host.invalidatedAll, 1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(m.GetAttrsValid(i)) << i;
    // The result is the number of lines scanned anew, here all three.
    EXPECT_EQ(m.UpdateLineAttrs(), 3);
    EXPECT_EQ(AttrDigits(m, 0), "000000000");
    EXPECT_EQ(AttrDigits(m, 2), "5555");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m.GetAttrsValid(i)) << i;
}

namespace {

// Finds the first text call whose whole text matches, or null. The pointer leads into the canvas's
// own record, so it must not outlive the canvas or a further paint on it.
const test::TextCall* RunOf(const test::RasterCanvas& c, const std::string& text) {
    for (const test::TextCall& t : c.texts)
        if (t.text == text) return &t;
    return nullptr;
}

}  // namespace

TEST(TztSyntaxMemo, PaintColoursWithTheStyleObjects) {
    test::DisplayHost host;
    TztSyntaxMemo m;
    m.SetHost(&host);
    Load(m, {"a=12"});
    // Changed on the objects only: the paint copies them into the list before it draws.
    m.NumberStyle().TextColor = 0x0000AA;
    m.DelimiterStyle().Style = fsUnderline;
    test::RasterCanvas canvas(host.width, host.height);
    m.Paint(canvas);
    const test::TextCall* number = RunOf(canvas, "12");
    const test::TextCall* delimiter = RunOf(canvas, "=");
    const test::TextCall* word = RunOf(canvas, "a");
    // Stops the test before a missing run is dereferenced. "a=12" has to be drawn as three runs,
    // one per style, for all of them to be found.
    ASSERT_TRUE(number && delimiter && word);
    EXPECT_EQ(number->color, 0x0000AAu);
    EXPECT_EQ(number->style, fsBold);
    EXPECT_EQ(delimiter->style, fsUnderline);
    EXPECT_EQ(delimiter->color, clBlue);
    EXPECT_EQ(word->color, clBlack);
    EXPECT_EQ(m.Styles().GetTextColor(m.NumberStyleIndex()), 0x0000AAu);
    EXPECT_TRUE(m.GetAttrsValid(0));
}

TEST(TztSyntaxMemo, PaintingIsSetOnlyWhileAPaintRuns) {
    test::DisplayHost host;
    TztSyntaxMemo m;
    m.SetHost(&host);
    Load(m, {"x"});
    std::vector<bool> seen;
    bool fail = false;
    // Stands in for the built-in scanner: notes whether a paint is running, then hands the line to
    // BuildLineAttrs so it is coloured as usual.
    m.OnGetLineAttrs = [&](TztCustomMemo& s, int line, std::string& attrs) {
        seen.push_back(m.Painting());
        if (fail) throw std::runtime_error("handler failed");
        m.BuildLineAttrs(s, line, attrs);
    };
    test::RasterCanvas canvas(host.width, host.height);
    m.Paint(canvas);
    // One entry: the single line was asked for once, inside the paint.
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(m.Painting());
    fail = true;
    // The first paint left the line's attributes valid. Without marking it stale, the second paint
    // would not call the handler and nothing would be thrown.
    m.LinesChanged(0, 0);
    EXPECT_THROW(m.Paint(canvas), std::runtime_error);
    EXPECT_FALSE(m.Painting());
}
