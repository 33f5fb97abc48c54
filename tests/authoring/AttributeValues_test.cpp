// The context menu's values: the whole table of values, and how the attribute and the tag are
// found around the caret.
#include "AttributeValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace authoring {
namespace {

using Values = std::vector<std::string_view>;

// Checks three lookups: the values offered for an attribute in a tag, the attribute name just left
// of the caret, and the tag name around it. Each test runs a table of inputs and expected results,
// and names the failing case in its message. The caret functions return names as they stand in the
// text, in any case and sometimes with stray characters, and the table of values is tested with
// such names too. This helper copies the span into a vector, which can be compared and printed.
[[nodiscard]] Values ValuesOf(std::string_view attribute, std::string_view tag) {
    const std::span<const std::string_view> values = AttributeValues(attribute, tag);
    return {values.begin(), values.end()};
}

TEST(AttributeValues, TheWholeTableByAttributeAndTag) {
    const Values alignImage = {"left", "right", "top", "bottom", "middle"};
    const Values align = {"left", "center", "right"};
    const Values bullets = {"disc", "square", "circle"};
    struct TRow {
        std::string_view Attribute;
        std::string_view Tag;
        Values Expected;
    };
    // The tag matters for "align" and "type": "img" gives five values, "p" adds "justify", and an
    // unlisted or empty tag falls back to the common list. An attribute outside the table gives an
    // empty list. "p>text" is not taken for "p", so it gets the three common values without
    // "justify".
    const TRow rows[] = {
        {"align", "img", alignImage},
        {"align", "marquee", alignImage},
        {"align", "p", {"left", "center", "right", "justify"}},
        {"align", "table", align},
        {"align", "", align},
        {"valign", "td", {"top", "middle", "bottom"}},
        {"type",
         "ol",
         {"1 - арабские цифры", "A - заглавные буквы", "a - строчные буквы", "I - заглавные римские",
          "i - строчные римские"}},
        {"type", "ul", bullets},
        {"type", "", bullets},
        {"target", "a", {"_blank", "_parent", "_top"}},
        {"direction", "marquee", {"left", "right", "up", "down"}},
        {"face",
         "font",
         {"sans-serif - без засечек", "serif - с засечками", "monospace - моноширинный", "cursive - рукописный"}},
        {"scrolling", "frame", {"auto", "yes", "no"}},
        // Names match whatever their case.
        {"ALIGN", "P", {"left", "center", "right", "justify"}},
        {"Type",
         "OL",
         {"1 - арабские цифры", "A - заглавные буквы", "a - строчные буквы", "I - заглавные римские",
          "i - строчные римские"}},
        // A tag read up to a blank only may carry what follows it.
        {"align", "p>text", align},
        {"border", "table", {}},
        {"", "p", {}},
        {"href", "", {}},
    };
    for (const TRow& row : rows)
        EXPECT_EQ(ValuesOf(row.Attribute, row.Tag), row.Expected) << row.Attribute << " in " << row.Tag;
}

// Crosses each attribute that has values with tags that select different lists. The longest list
// in the table above has five entries.
TEST(AttributeValues, NoListIsLongerThanTheMenusTenSlots) {
    for (const std::string_view attribute : {"align", "valign", "type", "target", "direction", "face", "scrolling"}) {
        for (const std::string_view tag : {"img", "p", "ol", ""})
            EXPECT_LE(AttributeValues(attribute, tag).size(), 10U) << attribute;
    }
}

TEST(AttributeAtCaret, RightAfterTheEqualsSignOrItsQuote) {
    struct TCase {
        std::string_view Line;
        int Col;
        std::string_view Expected;
    };
    // Col counts the characters left of the caret. In the second row, 10 puts it between the two
    // quotes, with the equals sign at 8 and the opening quote at 9. Blanks may stand before the
    // equals sign and between it and the caret, so "align  =  x" at 14 is found; once a quote
    // follows such blanks, nothing is.
    const TCase cases[] = {
        {R"(<img src="a.gif" align="">)", 24, "align"},
        {R"(<P ALIGN="">)", 10, "ALIGN"},
        {"<td valign=>", 11, "valign"},
        {"<td valign= >", 12, "valign"},
        {"   align=\"\"", 10, "align"},
        {"<td align  =  x", 14, "align"},
        // A "<" or a tab right before the name belongs to it: only a blank ends it.
        {R"(<align="">)", 8, "<align"},
        {"\talign=\"\"", 8, "\talign"},
        // The caret must have a character on its right.
        {R"(<img align=")", 12, ""},
        {"<img align=", 11, ""},
        {"<img align=", 40, ""},
        // A blank between the equals sign and the quote, or a value already begun.
        {R"(<p align = "">)", 12, ""},
        {R"(<td align  =  ">)", 15, ""},
        {R"(<p align="le">)", 12, ""},
        {R"(<p align="">)", 0, ""},
        {R"(="">)", 2, ""},
        {R"(  ="">)", 4, ""},
        {"", 0, ""},
    };
    for (const TCase& c : cases) EXPECT_EQ(AttributeAtCaret(c.Line, c.Col), c.Expected) << c.Line << " at " << c.Col;
}

TEST(QuotedValueAfterCaret, TheValueUpToTheClosingQuote) {
    struct TCase {
        std::string_view Line;
        int Col;
        int Expected;
    };
    const TCase cases[] = {
        {R"(<p align="center">)", 10, 6},
        {R"(<p align="">)", 10, 0},
        {R"(<p align="  left" >)", 12, 4},
        {R"(<td valign="top" align="">)", 12, 3},
        // No quote before the caret: an unquoted value is left as it is.
        {"<p align=center>", 9, 0},
        // No closing quote on the line.
        {R"(<p align="center)", 10, 0},
        // No attribute at the caret.
        {R"(<p align="center">)", 12, 0},
        {R"(<p title="a" align="b">)", 3, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(QuotedValueAfterCaret(c.Line, c.Col), c.Expected) << c.Line << " at " << c.Col;
}

TEST(TagAtCaret, TheNearestOpeningBracketAtOrBeforeTheCaret) {
    struct TCase {
        const char* What;
        std::vector<std::string> Lines;
        int Line;
        int Col;
        std::string_view Expected;
    };
    const TCase cases[] = {
        {"in the tag", {R"(<img src="a.gif" align="">)"}, 0, 24, "img"},
        {"case kept", {R"(<P ALIGN="">)"}, 0, 10, "P"},
        {"the bracket at the caret", {"ab<p x"}, 0, 2, "p"},
        {"spread over lines", {"<table", R"(   align="">)"}, 1, 10, "table"},
        {"blanks after the bracket, across a line end", {"x <", "", "   td align=\"\""}, 2, 13, "td"},
        {"ended by a blank only", {R"(<p>text align="">)"}, 0, 15, "p>text"},
        {"the name runs to the end of its line", {"<frameset", "rows=\"\">"}, 1, 6, "frameset"},
        // A caret at or beyond its line's end: that line is not searched.
        {"caret at the end of its line", {"<ol start=\"2\">", "<li type="}, 1, 9, "ol"},
        {"caret beyond the end of its line", {"<ol start=\"2\">", "<li"}, 1, 7, "ol"},
        {"no bracket", {"plain", "text"}, 1, 2, ""},
        {"nothing after the bracket", {"a <", "   "}, 0, 2, ""},
        {"an empty text", {""}, 0, 0, ""},
    };
    for (const TCase& c : cases) {
        // The source is a line count and a function giving a line by its index. The views it
        // returns point into the case's own strings, which outlive the call and the comparison.
        const TLineSource source{static_cast<int>(c.Lines.size()),
                                 [&c](int i) { return std::string_view(c.Lines[static_cast<std::size_t>(i)]); }};
        EXPECT_EQ(TagAtCaret(source, c.Line, c.Col), c.Expected) << c.What;
    }
}

}  // namespace
}  // namespace authoring
