// A macro text expanded with the selection into the snippet it inserts.
#include "MacroText.h"

#include <gtest/gtest.h>

#include <string_view>

namespace authoring {
namespace {

TEST(MacroText, ExpandsLineBreaksSelectionAndCaretAsTyped) {
    struct TCase {
        std::string_view Text;
        std::string_view Sel;
        std::string_view Snippet;
    };
    const TCase cases[] = {
        // The default macro: the caret after the whole insertion, or between the tags.
        {"<code>\\c\\s</code>", "Hello", "<code>Hello</code>\a"},
        {"<code>\\c\\s</code>", "", "<code>\a</code>"},
        // The pair the other way round means the same.
        {"<b>\\s\\c</b>", "x", "<b>x</b>\a"},
        {"<b>\\s\\c</b>", "", "<b>\a</b>"},
        // No \s: the selection is dropped.
        {"<h1>\\c</h1>", "text", "<h1>\a</h1>"},
        // \n is a finished line break: no lone CR, so no indentation follows it.
        {"<ul>\\n<li>\\s</li>\\n</ul>", "", "<ul>\r\n<li></li>\r\n</ul>"},
        {"<ul>\\n<li>\\s</li>\\n</ul>", "a\r\nb", "<ul>\r\n<li>a\r\nb</li>\r\n</ul>"},
        // The selection is never searched for markers.
        {"<code>\\c\\s</code>", "C:\\css\\site", "<code>C:\\css\\site</code>\a"},
        {"[\\s]\\c", "\\c\\s\\n", "[\\c\\s\\n]\a"},
        // Nor is what a marker leaves behind joined into a new one.
        {"\\\\sc", "", "\\c"},
        {"\\\\n", "", "\\\r\n"},
        // Only the first \s and the first \c; the rest stay as typed.
        {"\\s-\\s-\\c-\\c", "S", "S-\\s-\a-\\c"},
        // The pair \c\s is taken before an earlier \s\c, and the markers outside it after.
        {"[\\s\\c][\\c\\s]", "X", "[X\a][X]\a"},
        {"\\s \\c\\s", "X", "X X\a"},
        {"\\s \\c\\s", "", " \a"},
        // Text without markers, and an empty macro.
        {"a|b", "sel", "a|b"},
        {"", "sel", ""},
        {"\\", "", "\\"},
    };
    for (const TCase& c : cases) EXPECT_EQ(ExpandMacro(c.Text, c.Sel), c.Snippet) << c.Text << " with " << c.Sel;
}

}  // namespace
}  // namespace authoring
