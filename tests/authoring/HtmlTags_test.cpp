// The tags of an HTML text, cut as a browser's tokenizer cuts them.
#include "HtmlTags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace authoring {
namespace {

// A tag in short: kind letter (S start, E end, C comment, D declaration), its name, where it
// starts and ends, "!" when it runs to the end of the text, "/" when it closes itself, and its
// attributes as name=value (the value as written, without quotes).
std::string Describe(std::string_view text, const THtmlTag& tag) {
    const char kinds[] = {'S', 'E', 'C', 'D'};
    std::string out(1, kinds[static_cast<int>(tag.Kind)]);
    out += std::string(tag.Name) + "@" + std::to_string(tag.Start) + "-" + std::to_string(tag.End);
    if (!tag.Closed) out += "!";
    if (tag.SelfClosing) out += "/";
    for (const TTagAttribute& a : tag.Attributes) {
        out += " " + std::string(a.Name);
        if (a.HasValue) out += "=" + std::string(text.substr(a.ValueStart, a.ValueEnd - a.ValueStart));
    }
    if (tag.ContentEnd != tag.End) out += " text-to-" + std::to_string(tag.ContentEnd);
    return out;
}

std::vector<std::string> Scan(std::string_view text) {
    std::vector<std::string> out;
    for (const THtmlTag& tag : ScanHtmlTags(text)) out.push_back(Describe(text, tag));
    return out;
}

TEST(HtmlTags, TagsAreCutAsABrowserCutsThem) {
    struct TCase {
        std::string_view Text;
        std::vector<std::string> Tags;
    };
    const TCase cases[] = {
        {"<p>Привет</p>", {"Sp@0-3", "Ep@15-19"}},
        {"<P CLASS=\"a b\" id='x' hidden>", {"SP@0-29 CLASS=a b id=x hidden"}},
        {"<img src=a.png alt = \"\" />", {"Simg@0-26/ src=a.png alt="}},
        // A quoted value may hold ">" and line breaks; a "<" inside a tag is part of a name.
        {"<a title=\"1 > 0\nx\">", {"Sa@0-19 title=1 > 0\nx"}},
        {"<p class=\"a\"<b>x</b>", {"Sp@0-15 class=a <b", "Eb@16-20"}},
        // A tag the text ends in, and a quote never closed.
        {"<div id=\"a", {"Sdiv@0-10! id=a"}},
        {"<p", {"Sp@0-2!"}},
        // Text that only looks like a tag.
        {"a < b, 1<2 <>", {}},
        {"<!DOCTYPE html><!-- <p> --><?xml x?>", {"D@0-15", "C@15-27", "D@27-36"}},
        {"<!--><!--->x<!-- a --!>", {"C@0-5", "C@5-11", "C@12-23"}},
        {"<!-- never closed <p>", {"C@0-21!"}},
        // An end tag's attributes mean nothing; "</>" and "</3" are no end tags.
        {"</p class=\"x>\"></>", {"Ep@0-13", "D@15-18"}},
        // The text of a script or a style holds no tags, up to its own end tag in any case.
        {"<script>if (a<b) x = \"</p>\";</SCRIPT ><p>", {"Sscript@0-8 text-to-28", "ESCRIPT@28-38", "Sp@38-41"}},
        {"<style>p{}</stylex></style>", {"Sstyle@0-7 text-to-19", "Estyle@19-27"}},
        {"<title>a <b> c</title>", {"Stitle@0-7 text-to-14", "Etitle@14-22"}},
        {"<textarea>", {"Stextarea@0-10"}},
    };
    for (const TCase& c : cases) EXPECT_EQ(Scan(c.Text), c.Tags) << c.Text;
}

TEST(HtmlTags, NamesAndAttributesAreFoundInAnyLetterCase) {
    const std::string text = "<IMG SRC=\"a\" Alt=\"b\" alt=\"c\">";
    const std::vector<THtmlTag> tags = ScanHtmlTags(text);
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_TRUE(tags[0].NameIs("img"));
    EXPECT_FALSE(tags[0].NameIs("im"));
    const TTagAttribute* alt = tags[0].FindAttribute("alt");
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(text.substr(alt->ValueStart, alt->ValueEnd - alt->ValueStart), "b");
    EXPECT_EQ(tags[0].FindAttribute("title"), nullptr);
    EXPECT_TRUE(HoldsRawText("script"));
    EXPECT_FALSE(HoldsRawText("div"));
}

}  // namespace
}  // namespace authoring
