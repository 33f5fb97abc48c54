// Relative paths from a page to a file, and paths as a page's addresses.
#include "WebPaths.h"

#include <gtest/gtest.h>

namespace authoring {
namespace {

TEST(RelativePath, FromThePagesFolderToTheFile) {
    struct Case {
        const char* Target;
        const char* Base;
        const char* Relative;
    };
    const Case cases[] = {
        // Same folder, sub-folder, parent, sibling branch.
        {"/site/pic.png", "/site/index.html", "pic.png"},
        {"/site/img/a.gif", "/site/index.html", "img/a.gif"},
        {"/site/docs/a.html", "/site/index.html", "docs/a.html"},
        {"/site/img/a.gif", "/site/sub/page.html", "../img/a.gif"},
        {"/site/a.gif", "/site/sub/deep/page.html", "../../a.gif"},
        {"/site/img/x/a.gif", "/site/sub/deep/page.html", "../../img/x/a.gif"},
        // Folders whose names begin alike are still different folders.
        {"/site/img2/a.gif", "/site/img/page.html", "../img2/a.gif"},
        {"/site/img/a.gif", "/site/img2/page.html", "../img/a.gif"},
        // Another branch from the root: one "../" for each folder of the page.
        {"/home/u/pictures/a.gif", "/srv/www/site/index.html", "../../../home/u/pictures/a.gif"},
        // The page itself.
        {"/site/index.html", "/site/index.html", ""},
        // One name the start of the other: a file beside the page either way.
        {"/site/index.html.bak", "/site/index.html", "index.html.bak"},
        {"/site/page.html", "/site/page.htm", "page.html"},
        {"/site/page", "/site/page.html", "page"},
        // Letter case counts, as it does for the files themselves.
        {"/Site/a.gif", "/site/index.html", "../Site/a.gif"},
        {"/site/IMG/a.gif", "/site/img/page.html", "../IMG/a.gif"},
        {"/site/A.gif", "/site/a.gif", "A.gif"},
        // Paths that share no folder are given back as they are.
        {"a.gif", "/site/index.html", "a.gif"},
        {"/site/a.gif", "", "/site/a.gif"},
    };
    for (const Case& c : cases) EXPECT_EQ(RelativePath(c.Target, c.Base), c.Relative) << c.Target << " from " << c.Base;
}

TEST(WebPath, ThePathReadsAsItIsWithOnlyTheMeaningfulCharactersEscaped) {
    struct Case {
        const char* Path;
        const char* Address;
    };
    const Case cases[] = {
        {"img/a.gif", "img/a.gif"},
        {"../img/a.gif", "../img/a.gif"},
        {"/home/u/a.gif", "/home/u/a.gif"},
        // Blanks and Cyrillic letters stay: a local page's browser reads them so.
        {"мои рисунки/кот 1.png", "мои рисунки/кот 1.png"},
        {"a-b_c~d(1)+'x',y;z=!$@[].gif", "a-b_c~d(1)+'x',y;z=!$@[].gif"},
        // A fragment, a query or an escape would change which file is meant.
        {"a#1.png", "a%231.png"},
        {"a?.png", "a%3F.png"},
        {"100%.png", "100%25.png"},
        {"a&amp.png", "a%26amp.png"},
        // The quote would end the attribute's value, the backslash reads as a folder separator.
        {"say \"hi\".png", "say %22hi%22.png"},
        {"a\\b.png", "a%5Cb.png"},
        // A line break or the caret mark in a name would split the snippet.
        {"a\rb\n\a.png", "a%0Db%0A%07.png"},
        {"\x7F.png", "%7F.png"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WebPath(c.Path), c.Address) << c.Path;
}

}  // namespace
}  // namespace authoring
