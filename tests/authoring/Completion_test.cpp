// What the editor completes where the caret stands, what it offers, what it inserts, and the end
// tag "</" completes.
#include "Completion.h"
#include "OpenElements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace authoring {
namespace {

// A text with "|" for the caret, as lines.
struct TText {
    // Owns the text that Source hands out as views.
    std::vector<std::string> Lines;
    int Line = 0;
    int Col = 0;

    // Splits at '\n' and takes the mark out of the text, so "|" cannot be a character of a test
    // text. Without a mark the caret stays at 0, 0.
    explicit TText(std::string_view marked) {
        std::string line;
        for (const char c : marked) {
            if (c == '\n') {
                Lines.push_back(line);
                line.clear();
            } else if (c == '|') {
                Line = static_cast<int>(Lines.size());
                // Counts bytes, not letters. In "текст <stro|" the five Cyrillic letters take 10
                // bytes in UTF-8, so the word after "<" starts at column 12.
                Col = static_cast<int>(line.size());
            } else {
                line += c;
            }
        }
        // The last line has no '\n' to close it. Even an empty text thus has one line, and a text
        // that ends in '\n' has an empty last one.
        Lines.push_back(line);
    }

    // The source reads the lines through this object, so the TText has to outlive it. The helpers
    // below keep theirs in a named local for that reason.
    [[nodiscard]] TLineSource Source() const {
        return {static_cast<int>(Lines.size()),
                [this](int i) { return std::string_view(Lines[static_cast<std::size_t>(i)]); }};
    }
};

// Turns a context into one string, so that a row of a table can state all of it: kind,
// "@line:start", the element in angle brackets, then the name. Empty parts are left out.
std::string Describe(const TCompletionContext& c) {
    // Indexed by the value of TCompletionKind, so the order must follow the enum, and a new kind
    // needs its word here.
    static constexpr const char* kKinds[] = {"none", "element", "attribute", "value", "property", "css-value"};
    std::string out = kKinds[static_cast<int>(c.Kind)];
    if (c.Kind == TCompletionKind::None) return out;
    // Start is where the word being completed begins, not where the caret is: "<stro|" has its
    // caret at 5 but gives 1.
    out += "@" + std::to_string(c.Line) + ":" + std::to_string(c.Start);
    if (!c.Element.empty()) out += " <" + c.Element + ">";
    if (!c.Name.empty()) out += " " + c.Name;
    return out;
}

// Columns are bytes, as the editor's positions are.
std::string ContextAt(std::string_view marked, TPageKind kind = TPageKind::Html) {
    const TText text(marked);
    return Describe(CompletionContextAt(text.Source(), text.Line, text.Col, kind));
}

TEST(Completion, WhatCanBeCompletedWhereTheCaretStandsInAPage) {
    // In a style attribute the start is that of the declaration's own part: 10 for "<p style=\""
    // plus 12 for "color: red; " gives property@0:22. An element row also shows the name typed so
    // far, while an empty one, as after a bare "<", shows nothing.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<|", "element@0:1"},
        {"текст <stro|", "element@0:12 <stro>"},
        {"<p>Привет, <|", "element@0:18"},
        {"<p |", "attribute@0:3 <p>"},
        {"<img src=\"a.png\" |", "attribute@0:17 <img>"},
        {"<a\n   hre|", "attribute@1:3 <a>"},
        {"<td valign=\"|\">", "value@0:12 <td> valign"},
        {"<img align=\"mi|", "value@0:12 <img> align"},
        {"<p style=\"col|", "property@0:10"},
        {"<p style=\"color: red; back|", "property@0:22"},
        {"<p style=\"color: |", "css-value@0:17 color"},
        {"<style>\np { col|", "property@1:4"},
        {"<style>\np {\n  color: re|", "css-value@2:9 color"},
        {"<style>\np|", "none"},
        {"<style>\n@media print {\n  p|", "none"},
        {"<style>\n@media print {\n  p { fo|", "property@2:6"},
        // Nothing to complete: text, an end tag, a value of no list, a comment, a script.
        {"a < b |", "none"},
        {"<p>Привет|", "none"},
        {"</d|", "none"},
        {"<img src=\"|\">", "none"},
        {"<p class=\"a\">x</p> |", "none"},
        {"<!-- <|", "none"},
        {"<!-- x --> <|", "element@0:12"},
        {"<script>\nif (a <|", "none"},
        {"<script>x</script>\n<|", "element@1:1"},
        {"<p title=\"a > b\" |", "attribute@0:17 <p>"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ContextAt(text), expected) << text;
}

TEST(Completion, WhatCanBeCompletedInAStyleSheet) {
    // A block of declarations offers properties, but the block of @media or @keyframes holds
    // rules, so a word directly inside @media is a selector and gives none. A value starts after
    // its colon and runs on over commas: "Arial, He" starts at 17, not at "He". A semicolon inside
    // url(...) or quotes does not end the declaration.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"p { col|", "property@0:4"},
        {"p {\n  margin: 0;\n  pad|", "property@2:2"},
        {"p {\n  |", "property@1:2"},
        {"p { color: |", "css-value@0:11 color"},
        {"p { font-family: Arial, He|", "css-value@0:17 font-family"},
        {"p { background: url(a;b) n|", "css-value@0:16 background"},
        {"p { content: \"a;b\"; co|", "property@0:20"},
        {"/* { */ p|", "none"},
        {"a:ho|", "none"},
        {"p { color: red; }\nh1|", "none"},
        {"@media print {\n  bo|", "none"},
        {"@font-face { src|", "property@0:13"},
        {"@keyframes k {\n  from { opa|", "property@1:9"},
        {"p { 1|", "none"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ContextAt(text, TPageKind::StyleSheet), expected) << text;
}

TEST(Completion, TheTypedWordFollowsTheCaretUntilItLeavesIt) {
    const TText text("<stro|");
    const TCompletionContext context = CompletionContextAt(text.Source(), 0, 5, TPageKind::Html);
    EXPECT_EQ(TypedText(context, "<stro", 0, 5), "stro");
    // The caret right at the start still belongs to the word: the result is an empty string, not
    // nullopt, so the whole list fits. One column further left, at 0, the word is left.
    EXPECT_EQ(TypedText(context, "<stro", 0, 1), "");
    EXPECT_EQ(TypedText(context, "<stro>", 0, 6), std::nullopt);
    EXPECT_EQ(TypedText(context, "<stro", 0, 0), std::nullopt);
    EXPECT_EQ(TypedText(context, "<stro", 1, 5), std::nullopt);
    TCompletionContext value;
    // A CSS value may hold blanks and commas, so "Arial, He" is one typed text from 17 to 26. The
    // semicolon ends it.
    value.Kind = TCompletionKind::CssValue;
    value.Start = 17;
    EXPECT_EQ(TypedText(value, "p { font-family: Arial, He", 0, 26), "Arial, He");
    EXPECT_EQ(TypedText(value, "p { font-family: Arial; ", 0, 24), std::nullopt);
}

// Cuts the list to its first few texts. A result shorter than the limit shows the whole list, so
// {"strong"} also says that nothing else matched.
std::vector<std::string> Texts(const std::vector<TCompletionItem>& items, std::size_t first = 6) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < items.size() && i < first; ++i) out.push_back(items[i].Text);
    return out;
}

TEST(Completion, TheListNarrowsByPrefixThenByLettersInside) {
    TCompletionContext element;
    element.Kind = TCompletionKind::Element;
    EXPECT_EQ(Texts(CompletionItems(element, "stro")), std::vector<std::string>{"strong"});
    // No element starts with "ead", so these are found by the letters inside the name.
    EXPECT_EQ(Texts(CompletionItems(element, "ead")), (std::vector<std::string>{"head", "header", "thead"}));
    EXPECT_EQ(Texts(CompletionItems(element, "STR")), std::vector<std::string>{"strong"});
    EXPECT_EQ(Texts(CompletionItems(element, "h"), 3), (std::vector<std::string>{"h1", "h2", "h3"}));
    // Obsolete tags are not offered: "font" and "center" are not in the list.
    for (const TCompletionItem& item : CompletionItems(element, "")) {
        EXPECT_NE(item.Text, "font");
        EXPECT_NE(item.Text, "center");
        EXPECT_FALSE(item.Caption.empty()) << item.Text;
    }
    // Other elements start with "b" as well; the exact name has to come first.
    const std::vector<TCompletionItem> bold = CompletionItems(element, "b");
    ASSERT_FALSE(bold.empty());
    EXPECT_EQ(bold.front(), (TCompletionItem{"b", "жирный"}));
    EXPECT_TRUE(CompletionItems(element, "zzz").empty());

    TCompletionContext attribute;
    attribute.Kind = TCompletionKind::Attribute;
    attribute.Element = "img";
    const std::vector<TCompletionItem> images = CompletionItems(attribute, "wi");
    ASSERT_FALSE(images.empty());
    EXPECT_EQ(images.front(), (TCompletionItem{"width", "ширина"}));

    // The values depend on both the element and the attribute, so both are set. A CSS value below
    // needs just the property's name.
    TCompletionContext values;
    values.Kind = TCompletionKind::AttributeValue;
    values.Element = "ol";
    values.Name = "type";
    EXPECT_EQ(CompletionItems(values, "").front(), (TCompletionItem{"1", "арабские цифры"}));

    TCompletionContext property;
    property.Kind = TCompletionKind::CssProperty;
    const std::vector<TCompletionItem> colours = CompletionItems(property, "colo");
    ASSERT_FALSE(colours.empty());
    EXPECT_EQ(colours.front(), (TCompletionItem{"color", "цвет символов"}));

    TCompletionContext value;
    value.Kind = TCompletionKind::CssValue;
    value.Name = "font-style";
    EXPECT_EQ(Texts(CompletionItems(value, "")), (std::vector<std::string>{"normal", "italic", "oblique"}));
    value.Name = "color";
    EXPECT_EQ(Texts(CompletionItems(value, "rebe")), std::vector<std::string>{"rebeccapurple"});
}

TEST(Completion, AChosenItemInsertsWhatItNeeds) {
    TCompletionContext element;
    element.Kind = TCompletionKind::Element;
    TCompletionContext attribute;
    attribute.Kind = TCompletionKind::Attribute;
    TCompletionContext property;
    property.Kind = TCompletionKind::CssProperty;
    TCompletionContext value;
    value.Kind = TCompletionKind::CssValue;
    struct TCase {
        // A reference to one of the contexts above, which therefore have to be declared before the
        // array and outlive it.
        const TCompletionContext& Context;
        std::string_view Item;
        // The text right of the caret, which decides how much is added. With ">" already there
        // "div" inserts the bare name, and so does "class" before "=\"a\"". For a property the
        // blanks before an existing colon are skipped.
        std::string_view After;
        std::string_view Snippet;
    };
    // The '\a' marks the caret: between the tags of "strong", before the bracket of "img" where
    // attributes go, before the semicolon of a property. Void elements get no end tag.
    const TCase cases[] = {
        {element, "strong", "", "strong>\a</strong>"},
        {element, "p", " текст", "p>\a</p>"},
        {element, "img", "", "img\a>"},
        {element, "br", "", "br>"},
        {element, "div", ">", "div"},
        {attribute, "href", "", "href=\"\a\""},
        {attribute, "hidden", ">", "hidden"},
        {attribute, "class", "=\"a\"", "class"},
        {property, "color", "", "color: \a;"},
        {property, "color", " : red;", "color"},
        {value, "italic", ";", "italic"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CompletionSnippet(c.Context, {std::string(c.Item), ""}, c.After), c.Snippet) << c.Item;
}

std::string EndTagAt(std::string_view marked) {
    const TText text(marked);
    // The result is what follows the "</" already typed: the name and ">", or an empty string when
    // there is nothing to close.
    return EndTagCompletion(text.Source(), text.Line, text.Col);
}

TEST(Completion, AnEndTagClosesTheInnermostOpenElement) {
    // Elements whose end tag may be omitted are closed as HTML does it: a second <li> ends the
    // first, and a <div> ends an open <p>, so "<div><p>x<div></div></" gives "div>". Void elements
    // stay out of the count. Nothing is added when the right name already follows the caret, with
    // or without a blank, but another name, as in "</|b>", does not prevent it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<p>Привет</|", "p>"},
        {"<div>\n  <p>текст\n  </|", "p>"},
        {"<ul><li>один<li>два</|", "li>"},
        {"<ul><li>один</li></|", "ul>"},
        {"<div><p>x<div></div></|", "div>"},
        {"<p><b>x</b><br><img src=\"a\"></|", "p>"},
        {"<p>a</p></|", ""},
        {"<table><tr><td>1<td>2</|", "td>"},
        {"<dl><dt>a<dd>b</|", "dd>"},
        {"<my-card>x</|", "my-card>"},
        {"<script>if (a < b) x = 1;</|", "script>"},
        {"<!-- <p></|", ""},
        {"<p title=\"</|", ""},
        {"текст </|", ""},
        {"<p>/|", ""},
        {"<p>x</|p>", ""},
        {"<p>x</| </p>", ""},
        {"<p>x</|b>", "p>"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(EndTagAt(text), expected) << text;
}

TEST(Completion, StartAndEndTagsPairUpByNameAndNesting) {
    const std::string page = "<div><p>a<div>b</div></p><br><img src=\"x\"/></DIV></span>";
    const std::vector<THtmlTag> tags = ScanHtmlTags(page);
    // Stops the test on a wrong count, because the loop below indexes the nine partners by the
    // number of tags.
    ASSERT_EQ(tags.size(), 9u);
    // The void <br>, the <img/> that closes itself and the lone </span> have none.
    const int partners[] = {7, 4, 3, 2, 1, -1, -1, 0, -1};
    for (std::size_t i = 0; i < tags.size(); ++i) EXPECT_EQ(PartnerTag(tags, i), partners[i]) << i;
    // An index beyond the list gives -1 too, like a tag without a partner.
    EXPECT_EQ(PartnerTag(tags, 99), -1);
}

}  // namespace
}  // namespace authoring
