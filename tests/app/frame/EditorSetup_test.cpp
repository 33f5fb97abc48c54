// The editor as the main window sets it up, and the tag colouring it adds.
#include "EditorSetup.h"

#include "ztSyntaxMemo.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

// The values are read back from the control after ConfigureEditor has run, so the test holds
// whether a value was set there or was already the control's own. The returned style index isn't
// needed here, hence the cast to void.
TEST(EditorSetup, OptionsFontAndColoursOverTheControlsDefaults) {
    zt::TztSyntaxMemo editor;
    (void)ConfigureEditor(editor);
    EXPECT_EQ(editor.Font().Name, "Courier New");
    EXPECT_EQ(editor.Font().Height, -13) << "13 pixels of character height";
    EXPECT_EQ(editor.Font().Size(), 10);
    EXPECT_EQ(editor.BkColor, zt::clWhite);
    EXPECT_EQ(editor.SelColor, zt::clWhite);
    EXPECT_EQ(editor.SelBkColor, zt::clNavy);
    EXPECT_TRUE(editor.AutoIndent);
    EXPECT_EQ(editor.GutterWidth, 0);
    EXPECT_EQ(editor.GutterColor(), zt::clBtnFace);
    EXPECT_EQ(editor.TabSize, 4);
    EXPECT_EQ(editor.UndoLimit(), 100);
    EXPECT_TRUE(editor.DelErase);
    EXPECT_FALSE(editor.ReadOnly);
    EXPECT_FALSE(editor.HiddenCaret);
    EXPECT_FALSE(editor.CaseSensitive());
    // An empty document still has one empty line, not zero lines.
    EXPECT_EQ(editor.Lines().Count(), 1);
    EXPECT_EQ(editor.Lines().Get(0), "");
}

// ConfigureEditor returns the index of the style it adds to Styles(). The last row reads that
// style back through the index; it looks the same as the delimiter style but is a separate entry.
TEST(EditorSetup, ThreeScannerStylesAndTheTagStyle) {
    zt::TztSyntaxMemo editor;
    const int tag = ConfigureEditor(editor);
    struct TCase {
        zt::TCharStyle Style;
        zt::TColor Text;
        zt::TColor Back;
        zt::TFontStyles Font;
    };
    const TCase cases[] = {
        {editor.DelimiterStyle(), zt::clBlue, zt::clWhite, 0},
        {editor.CommentStyle(), zt::clSilver, zt::clWhite, zt::fsItalic},
        {editor.NumberStyle(), zt::clNavy, zt::clWhite, zt::fsBold},
        {editor.Styles().Get(tag), zt::clBlue, zt::clWhite, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Style.TextColor, c.Text);
        EXPECT_EQ(c.Style.BkColor, c.Back);
        EXPECT_EQ(c.Style.Style, c.Font);
    }
    // Stops the test here if the pair is missing, since the next two lines read entry 0.
    ASSERT_EQ(editor.BracketList().Count(), 1);
    EXPECT_EQ(editor.BracketList().Get(0), "<>");
    // The pair's tag is the style index, and this is what ties the "<>" brackets to their colour.
    EXPECT_EQ(editor.BracketList().Tag(0), tag);
}

TEST(EditorSetup, TagsAreColouredFromTheOpeningToTheClosingBracket) {
    zt::TztSyntaxMemo editor;
    const int tag = ConfigureEditor(editor);
    editor.SetLines(std::vector<std::string>{"ab <p class=x> cd"});
    std::string attrs;
    editor.BuildLineAttrs(editor, 0, attrs);
    ASSERT_EQ(attrs.size(), editor.Lines().Get(0).size());
    for (std::size_t i = 0; i < attrs.size(); ++i) {
        // In "ab <p class=x> cd" the "<" is at 3 and the ">" at 13, so both brackets belong to the
        // coloured run.
        const bool inTag = i >= 3 && i <= 13;
        // The byte goes through unsigned char because plain char may be signed, and an index above
        // 127 would then never equal tag. Comparing with inTag also fails when the colour spills
        // outside the brackets.
        EXPECT_EQ(static_cast<unsigned char>(attrs[i]) == tag, inTag) << i;
    }
}

}  // namespace
}  // namespace tovu
