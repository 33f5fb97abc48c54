// The CSS properties the program knows: each with its Russian meaning (the CSS menus' caption
// where they have one), the values the menus offer for it, and what kind of value it takes.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

struct TCssProperty {
    std::string_view Name;
    // "цвет символов": the CSS menus' caption of the property, else the table's own; may be empty.
    std::string Caption;
    // Takes lengths: a number other than 0 needs its unit ("10px", not "10").
    bool Length = false;
    // Its value is nothing but colours (color, border-color): a name there must be a colour's.
    bool Colour = false;
    // What the completion offers after the colon: the values the CSS menus insert for it
    // ("Arial, Helvetica, sans-serif"), then the usual keywords.
    std::vector<std::string> Values;
};

// Every property, sorted by name.
[[nodiscard]] std::span<const TCssProperty> CssProperties();

// The property of that name in small letters; nullptr for one CSS does not have.
[[nodiscard]] const TCssProperty* FindCssProperty(std::string_view name);

// The known property a mistyped name most likely meant: one at most two letters away (a letter
// missing, extra, changed or two swapped); empty when there is none.
[[nodiscard]] std::string_view NearestCssProperty(std::string_view name);

// A colour's name in CSS, in any letter case: the named colours, "transparent" and "currentcolor".
[[nodiscard]] bool IsCssColourName(std::string_view name);

}  // namespace authoring
