// The element table against the menu table, and what it says of elements and attributes.
#include "HtmlElements.h"
#include "CaptionParts.h"
#include "MenuTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace authoring {
namespace {

// True for a caption that opens with "<" and has a ">" somewhere after it, so "<FONT>" and "<B> -
// жирный" pass. An attribute caption begins with blanks and an entity caption with "&", so neither
// does. Two tests walk the menu table with this check to learn which tag they are at.
bool IsTagItem(const TMenuItem& item) {
    return item.Caption.starts_with('<') && item.Caption.find('>') != std::string_view::npos;
}

TEST(HtmlElements, EveryTagOfTheMenusIsInTheTableWithItsCaption) {
    std::map<std::string, std::set<std::string>> meanings;
    for (const TMenuItem& item : MenuItems()) {
        if (!IsTagItem(item)) continue;
        // operator[] creates the entry before the meaning is looked at, so a tag whose captions
        // carry no meaning, such as "<FONT>", still counts among the 40. Tags with two items,
        // <SCRIPT> and <A>, share one entry and collect both meanings.
        std::set<std::string>& tag = meanings[TagOfCaption(item.Caption)];
        if (const std::string_view meaning = MeaningOfCaption(item.Caption); !meaning.empty()) tag.emplace(meaning);
    }
    // The menus' tags, html to frame, font and center included.
    EXPECT_EQ(meanings.size(), 40u);
    for (const auto& [tag, captions] : meanings) {
        const THtmlElement* element = FindHtmlElement(tag);
        // ASSERT ends the test here, because the lines below dereference the pointer.
        ASSERT_NE(element, nullptr) << tag;
        EXPECT_FALSE(element->Caption.empty()) << tag;
        if (captions.empty()) continue;  // "<FONT>" has no meaning in its caption
        EXPECT_TRUE(captions.contains(element->Caption)) << tag << ": " << element->Caption;
        // Of several items for one tag, the shortest meaning is the element's.
        for (const std::string& caption : captions) EXPECT_LE(element->Caption.size(), caption.size()) << tag;
    }
    EXPECT_EQ(FindHtmlElement("b")->Caption, "жирный");
    // The menus have "локальная гиперссылка" and "гиперссылка (без адреса)" for <A>. The expected
    // caption must also be one of the collected meanings, so MeaningOfCaption has to leave out the
    // bracketed part.
    EXPECT_EQ(FindHtmlElement("a")->Caption, "гиперссылка");
    EXPECT_EQ(FindHtmlElement("script")->Caption, "блок Javascript");
    // An upper-case name must reach the same element, although the table holds its names in lower
    // case.
    EXPECT_EQ(FindHtmlElement("TABLE")->Caption, "таблица");
}

TEST(HtmlElements, TheTableIsSortedAndEveryElementHasACaption) {
    const std::span<const THtmlElement> elements = HtmlElements();
    EXPECT_GT(elements.size(), 130u);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const THtmlElement& e = elements[i];
        // Strictly less, not less or equal: this rules out two elements of one name as well as a
        // wrong order.
        if (i > 0) EXPECT_LT(elements[i - 1].Name, e.Name);
        EXPECT_FALSE(e.Caption.empty()) << e.Name;
        EXPECT_EQ(LowerAscii(e.Name), e.Name);
        EXPECT_TRUE(std::is_sorted(e.Attributes.begin(), e.Attributes.end())) << e.Name;
        // Equal attributes stand side by side in a sorted list, so comparing neighbours is enough
        // to find a duplicate. This relies on the order checked just above.
        EXPECT_EQ(std::adjacent_find(e.Attributes.begin(), e.Attributes.end()), e.Attributes.end()) << e.Name;
    }
}

// Checks two independent properties of an element: whether it takes an end tag and whether it is
// obsolete. All four combinations occur in the rows: "main" has an end tag and is current, "br"
// has none and is current, "font" has one and is obsolete, "frame" has none and is obsolete.
TEST(HtmlElements, CurrentVoidAndObsoleteElements) {
    struct TCase {
        std::string_view Name;
        bool EndTag;
        bool Obsolete;
    };
    const TCase cases[] = {
        // The current elements the menus lack.
        {"main", true, false},
        {"section", true, false},
        {"nav", true, false},
        {"article", true, false},
        {"header", true, false},
        {"footer", true, false},
        {"figure", true, false},
        {"video", true, false},
        {"audio", true, false},
        {"picture", true, false},
        {"template", true, false},
        {"search", true, false},
        {"slot", true, false},
        {"dialog", true, false},
        {"details", true, false},
        {"mark", true, false},
        {"time", true, false},
        // Void elements.
        {"br", false, false},
        {"img", false, false},
        {"input", false, false},
        {"meta", false, false},
        {"link", false, false},
        {"source", false, false},
        {"wbr", false, false},
        // What the menus still insert, and other old tags.
        {"font", true, true},
        {"center", true, true},
        {"tt", true, true},
        {"frameset", true, true},
        {"frame", false, true},
        {"marquee", true, true},
        {"big", true, true},
        {"strike", true, true},
        {"acronym", true, true},
        {"u", true, false},
        {"b", true, false},
    };
    for (const TCase& c : cases) {
        const THtmlElement* e = FindHtmlElement(c.Name);
        ASSERT_NE(e, nullptr) << c.Name;
        EXPECT_EQ(e->EndTag, c.EndTag) << c.Name;
        EXPECT_EQ(e->Obsolete(), c.Obsolete) << c.Name;
    }
    // A name that is neither in the table nor a custom element gives a null pointer, not a
    // placeholder element.
    EXPECT_EQ(FindHtmlElement("blah"), nullptr);
    EXPECT_TRUE(IsCustomElementName("my-card"));
    EXPECT_FALSE(IsCustomElementName("card"));
    // A hyphen alone does not make a custom element name: it must also start with a letter, so
    // "-x" fails where "my-card" passes.
    EXPECT_FALSE(IsCustomElementName("-x"));
}

TEST(HtmlElements, AttributesAreCurrentObsoleteOrUnknown) {
    constexpr auto Current = TAttributeStatus::Current;
    constexpr auto Obsolete = TAttributeStatus::Obsolete;
    constexpr auto Unknown = TAttributeStatus::Unknown;
    // Instead is the advice on what to use in place of an obsolete attribute; it stays empty for
    // the other two statuses.
    struct TCase {
        std::string_view Element;
        std::string_view Attribute;
        TAttributeStatus Status;
        std::string_view Instead;
    };
    // The answer depends on the pair, not on the attribute alone: width is obsolete on table but
    // current on img, type is obsolete on ul but current on ol, and align gets different advice on
    // p and img. An obsolete element can have current attributes (font, face). A custom element
    // accepts any attribute, while an unknown plain name such as "blah" accepts the global ones
    // only. "onclik" must stay unknown, so an "on" prefix is not enough to pass as an event
    // handler.
    const TCase cases[] = {
        {"body", "bgcolor", Obsolete, "задайте цвет в CSS (background-color)"},
        {"BODY", "BGColor", Obsolete, "задайте цвет в CSS (background-color)"},
        {"td", "bgcolor", Obsolete, "задайте цвет в CSS (background-color)"},
        {"p", "align", Obsolete, "задайте выравнивание в CSS (text-align)"},
        {"img", "align", Obsolete, "задайте обтекание в CSS (float или vertical-align)"},
        {"a", "name", Obsolete, "дайте месту ссылки атрибут id"},
        {"table", "width", Obsolete, "задайте ширину в CSS (width)"},
        {"ul", "type", Obsolete, "задайте вид маркера в CSS (list-style-type)"},
        {"img", "width", Current, ""},
        {"ol", "type", Current, ""},
        {"img", "loading", Current, ""},
        {"div", "popover", Current, ""},
        {"button", "popovertarget", Current, ""},
        {"p", "data-price", Current, ""},
        {"p", "aria-label", Current, ""},
        {"p", "onclick", Current, ""},
        {"p", "class", Current, ""},
        {"font", "face", Current, ""},
        {"my-card", "anything", Current, ""},
        {"p", "foo", Unknown, ""},
        {"p", "loading", Unknown, ""},
        {"p", "onclik", Unknown, ""},
        {"blah", "id", Current, ""},
        {"blah", "foo", Unknown, ""},
    };
    for (const TCase& c : cases) {
        const TAttributeInfo info = LookUpAttribute(c.Element, c.Attribute);
        EXPECT_EQ(info.Status, c.Status) << c.Element << " " << c.Attribute;
        EXPECT_EQ(info.Instead, c.Instead) << c.Element << " " << c.Attribute;
    }
}

// Pairs each attribute line with the last tag seen under the same parent menu. In ListMenu the
// first TYPE line follows <UL> and is looked up for ul; after <OL> the entry is overwritten, so
// the second TYPE line goes to ol. Obsolete attributes pass, since the menus still insert many of
// them.
TEST(HtmlElements, EveryAttributeTheMenusInsertIsKnownForTheTagItFollows) {
    // Keyed by parent because the flat table descends into submenus between two items of one menu;
    // their items must not disturb the tag remembered for the menu above.
    std::map<std::string_view, std::string> lastTagIn;
    int checked = 0;
    for (const TMenuItem& item : MenuItems()) {
        if (IsTagItem(item)) {
            lastTagIn[item.Parent] = TagOfCaption(item.Caption);
            continue;
        }
        // The blank after the dots matters: "Сохранить как ..." ends in dots without one and is
        // skipped, while "      ... SIZE - размер" is taken.
        if (item.Caption.find("... ") == std::string_view::npos) continue;
        const auto tag = lastTagIn.find(item.Parent);
        ASSERT_NE(tag, lastTagIn.end()) << item.Name;
        const std::string attribute = AttributeOfCaption(item.Caption);
        EXPECT_NE(LookUpAttribute(tag->second, attribute).Status, TAttributeStatus::Unknown)
            << tag->second << " " << attribute;
        ++checked;
    }
    // Guards against a loop that passes because it skipped everything. The menus hold 47 such
    // lines at present.
    EXPECT_GT(checked, 40);
}

TEST(HtmlElements, TheCompletionOffersAnElementsOwnAttributesThenTheGlobalOnes) {
    const std::vector<std::string_view> img = AttributesOf("img");
    ASSERT_FALSE(img.empty());
    EXPECT_EQ(img.front(), "alt");
    EXPECT_NE(std::find(img.begin(), img.end(), "src"), img.end());
    EXPECT_NE(std::find(img.begin(), img.end(), "class"), img.end());
    // The completion list is two runs, own attributes and then global ones, so it is not sorted as
    // a whole. A sorted copy brings equal names together and shows that no attribute is offered
    // from both runs.
    std::vector<std::string_view> sorted = img;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    // An element the table lacks still has the global attributes.
    const std::vector<std::string_view> unknown = AttributesOf("my-card");
    EXPECT_NE(std::find(unknown.begin(), unknown.end(), "id"), unknown.end());
    // LookUpAttribute accepts any attribute on "my-card", but the completion offers only those it
    // can name, the global ones.
    EXPECT_EQ(std::find(unknown.begin(), unknown.end(), "src"), unknown.end());
}

TEST(HtmlElements, AttributeCaptionsComeFromTheMenusUnderTheirTag) {
    EXPECT_EQ(AttributeCaption("table", "border"), "граница");
    // The same attribute has a different caption under another tag: BORDER reads "граница" after
    // <TABLE> and "ширина границы" after <FRAMESET>.
    EXPECT_EQ(AttributeCaption("frameset", "border"), "ширина границы");
    EXPECT_EQ(AttributeCaption("img", "width"), "ширина");
    EXPECT_EQ(AttributeCaption("body", "BGCOLOR"), "цвет фона");
    EXPECT_EQ(AttributeCaption("div", "id"), "идентификатор");
    // No menu caption contains "адрес ссылки", so this text has to come from somewhere other than
    // the menu table.
    EXPECT_EQ(AttributeCaption("a", "href"), "адрес ссылки");
    // An attribute without a caption gives an empty text, not an error.
    EXPECT_EQ(AttributeCaption("p", "nonesuch"), "");
}

}  // namespace
}  // namespace authoring
