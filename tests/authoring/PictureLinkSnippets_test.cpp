// The picture and link commands' addresses and snippets.
#include "PictureLinkSnippets.h"

#include <gtest/gtest.h>

namespace authoring {
namespace {

// One step up leaves /site/sub before img is entered. A "#" in a file name becomes %23, as it
// would otherwise begin a fragment, while a blank stays as it is.
TEST(PictureLinkSnippets, TheAddressIsRelativeToTheSavedPage) {
    EXPECT_EQ(PictureAddress("/site/pic.png", "/site/index.html"), "pic.png");
    EXPECT_EQ(PictureAddress("/site/img/a.gif", "/site/sub/page.html"), "../img/a.gif");
    EXPECT_EQ(LinkAddress("/site/docs/a.html", "/site/index.html"), "docs/a.html");
    EXPECT_EQ(LinkAddress("/site/a b#2.html", "/site/index.html"), "a b%232.html");
}

// An empty page path means there is no folder to be relative to. The "#" is still escaped.
TEST(PictureLinkSnippets, APageNeverSavedGetsTheFilesNameAlone) {
    EXPECT_EQ(PictureAddress("/home/u/img/кот.png", ""), "кот.png");
    EXPECT_EQ(LinkAddress("/home/u/docs/a.html", ""), "a.html");
    EXPECT_EQ(LinkAddress("/home/u/docs/#.html", ""), "%23.html");
}

TEST(PictureLinkSnippets, ALinkToThePageItselfIsItsFragmentMark) {
    EXPECT_EQ(LinkAddress("/site/index.html", "/site/index.html"), "#");
    // A picture's address has no such mark.
    EXPECT_EQ(PictureAddress("/site/index.html", "/site/index.html"), "");
}

// Width and height are written only when both are above zero, so 0 x 80 counts as unknown just
// like -1 x -1. The "\a" marks the caret, and sized tags contain none.
TEST(PictureLinkSnippets, ThePictureTagHasItsSizeWhenKnown) {
    struct Case {
        TPictureSize Size;
        const char* Selection;
        const char* Snippet;
    };
    // The last row uses the largest 32-bit signed value, which must be printed in full.
    const Case cases[] = {
        {{120, 80}, "", "<img src=\"pic.png\" width=\"120\" height=\"80\" alt=\"\" />"},
        {{120, 80}, "Hello", "<img src=\"pic.png\" width=\"120\" height=\"80\" alt=\"\" />Hello"},
        // Without a size the caret stays right after the tag, before the selection.
        {{-1, -1}, "", "<img src=\"pic.png\" alt=\"\" />\a"},
        {{-1, -1}, "Hello", "<img src=\"pic.png\" alt=\"\" />\aHello"},
        {{0, 80}, "", "<img src=\"pic.png\" alt=\"\" />\a"},
        {{120, 0}, "", "<img src=\"pic.png\" alt=\"\" />\a"},
        {{2147483647, 1}, "", "<img src=\"pic.png\" width=\"2147483647\" height=\"1\" alt=\"\" />"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImgSnippet("pic.png", c.Size, c.Selection), c.Snippet) << c.Size.Width << " x " << c.Size.Height;
}

// Selected text is wrapped unchanged, line breaks included, with the caret after the closing tag.
// Without a selection the caret goes between the tags.
TEST(PictureLinkSnippets, TheLinkHoldsTheSelectionOrTheCaret) {
    EXPECT_EQ(AnchorSnippet("docs/a.html", "Hello"), "<a href=\"docs/a.html\">Hello</a>\a");
    EXPECT_EQ(AnchorSnippet("#", ""), "<a href=\"#\">\a</a>");
    EXPECT_EQ(AnchorSnippet("a.html", "two\r\nlines"), "<a href=\"a.html\">two\r\nlines</a>\a");
}

}  // namespace
}  // namespace authoring
