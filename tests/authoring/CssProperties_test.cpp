// The CSS property table against the CSS menus, and what it says of properties and colours.
#include "CssProperties.h"
#include "MenuTable.h"
#include "MenuTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace authoring {
namespace {

// "color: цвет символов" gives {"color", "цвет символов"}.
std::pair<std::string, std::string> Split(std::string_view caption) {
    // A caption without a colon gives npos; the name is then the whole caption, and npos + 1 wraps
    // to 0, so the meaning is the whole caption as well.
    const std::size_t colon = caption.find(':');
    std::string meaning(caption.substr(colon + 1));
    meaning.erase(0, meaning.find_first_not_of(' '));
    return {std::string(caption.substr(0, colon)), meaning};
}

TEST(CssProperties, EveryPropertyOfTheCssMenusIsInTheTableWithItsCaptionAndValues) {
    int properties = 0;
    int values = 0;
    for (const TMenuItem& item : MenuItems()) {
        // Such an item names its property in its own caption.
        if (item.Handler == "InsertCSSPropertyClick") {
            const auto [name, meaning] = Split(item.Caption);
            const TCssProperty* property = FindCssProperty(name);
            // Stops the test, as the property is dereferenced below.
            ASSERT_NE(property, nullptr) << name;
            // A property under a submenu of its own name ("border: рамка") takes the submenu's.
            const TMenuItem* parent = FindMenuItem(item.Parent);
            // An item without a parent is simply not under its own name; the null check has to
            // come before the caption is split.
            const bool underItsOwn = parent && Split(parent->Caption).first == name;
            EXPECT_EQ(property->Caption, underItsOwn ? Split(parent->Caption).second : meaning) << name;
            ++properties;
        }
        // Here the item's caption is a value and the property is named by its submenu, so a parent
        // is required.
        if (item.Handler == "InsertPureClick") {
            const TMenuItem* parent = FindMenuItem(item.Parent);
            ASSERT_NE(parent, nullptr);
            const auto [name, meaning] = Split(parent->Caption);
            const TCssProperty* property = FindCssProperty(name);
            ASSERT_NE(property, nullptr) << name;
            EXPECT_EQ(property->Caption, meaning) << name;
            std::string value(item.Caption);
            ASSERT_TRUE(value.ends_with(';')) << value;
            // The menu inserts the value with its semicolon, while the table holds it without:
            // "italic;" is looked for as "italic".
            value.pop_back();
            EXPECT_NE(std::find(property->Values.begin(), property->Values.end(), value), property->Values.end())
                << name << ": " << value;
            ++values;
        }
    }
    // Exact counts, so that a renamed handler cannot make the loop pass with nothing checked.
    // Adding or removing such a menu item means changing them.
    EXPECT_EQ(properties, 21);
    EXPECT_EQ(values, 18);
    // The menus' values come first, in their order.
    const TCssProperty* family = FindCssProperty("font-family");
    ASSERT_NE(family, nullptr);
    ASSERT_FALSE(family->Values.empty());
    EXPECT_EQ(family->Values.front(), "Arial, Helvetica, sans-serif");
    EXPECT_EQ(FindCssProperty("margin")->Caption, "внешние отступы");
}

TEST(CssProperties, TheTableIsSortedAndKnowsWhatEachPropertyTakes) {
    const std::span<const TCssProperty> all = CssProperties();
    EXPECT_GT(all.size(), 400u);
    // Strictly less, so a name that stands twice in the table fails as well as one out of order.
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].Name, all[i].Name);
    struct TCase {
        std::string_view Name;
        // The flags are narrower than what CSS accepts: "line-height" may take a length and
        // "background" a colour, yet both rows expect false. No row has both flags set.
        bool Length;
        bool Colour;
    };
    const TCase cases[] = {
        {"width", true, false},         {"margin-top", true, false},   {"font-size", true, false},
        {"border", true, false},        {"line-height", false, false}, {"z-index", false, false},
        {"opacity", false, false},      {"flex", false, false},        {"color", false, true},
        {"border-color", false, true},  {"background", false, false},  {"gap", true, false},
        {"aspect-ratio", false, false},
    };
    for (const TCase& c : cases) {
        const TCssProperty* p = FindCssProperty(c.Name);
        ASSERT_NE(p, nullptr) << c.Name;
        EXPECT_EQ(p->Length, c.Length) << c.Name;
        EXPECT_EQ(p->Colour, c.Colour) << c.Name;
    }
    // The lookup is exact; a near miss is left to NearestCssProperty.
    EXPECT_EQ(FindCssProperty("colr"), nullptr);
    EXPECT_EQ(FindCssProperty("COLOR"), nullptr) << "names are looked up in small letters";
    const TCssProperty* display = FindCssProperty("display");
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->Caption.empty());
    EXPECT_NE(std::find(display->Values.begin(), display->Values.end(), "flex"), display->Values.end());
}

TEST(CssProperties, AMistypedNameFindsTheNearestProperty) {
    // Covers a dropped letter and two swapped ones. An empty result means no suggestion: "xyzzy"
    // resembles no property, and "co" gets none although "color" starts with it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"colr", "color"},
        {"widht", "width"},
        {"backgroud", "background"},
        {"margin-tpo", "margin-top"},
        {"font-weigth", "font-weight"},
        {"txt-align", "text-align"},
        {"xyzzy", ""},
        {"co", ""},
        {"displya", "display"},
    };
    for (const auto& [typed, meant] : cases) EXPECT_EQ(NearestCssProperty(typed), meant) << typed;
}

TEST(CssProperties, ColourNames) {
    // Case is ignored here, unlike in the property lookup, and the keywords transparent and
    // currentColor count as colours.
    for (const std::string_view name : {"red", "RebeccaPurple", "transparent", "currentColor", "lightgoldenrodyellow"})
        EXPECT_TRUE(IsCssColourName(name)) << name;
    // A hexadecimal colour is not a name, and a name with one letter too many is not accepted as
    // the nearest one.
    for (const std::string_view name : {"redd", "", "#fff", "bluee", "none"})
        EXPECT_FALSE(IsCssColourName(name)) << name;
}

}  // namespace
}  // namespace authoring
