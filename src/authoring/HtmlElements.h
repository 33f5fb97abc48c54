// The HTML elements the program knows: each with its Russian meaning (the menus' own caption where
// a menu inserts the tag), whether it has an end tag, whether it is obsolete, and its attributes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

struct THtmlElement {
    std::string_view Name;  // small letters
    // "жирный": the meaning the menus give the tag (the shortest where several items insert it,
    // without a remark in brackets), or the table's own where no menu has it.
    std::string Caption;
    // False for a void element, which has no content and no end tag (<br>, <img>).
    bool EndTag = true;
    // May stand inside a paragraph's text (<b>, <a>, <img>).
    bool Phrasing = false;
    // For an obsolete element, what to write instead ("используйте <abbr>"); empty for a current one.
    std::string_view Instead;
    // Its own current attributes (the global ones aside), sorted.
    std::vector<std::string_view> Attributes;

    [[nodiscard]] bool Obsolete() const noexcept { return !Instead.empty(); }
};

// Every element, sorted by name.
[[nodiscard]] std::span<const THtmlElement> HtmlElements();

// The element of that name in any letter case; nullptr for one HTML does not have.
[[nodiscard]] const THtmlElement* FindHtmlElement(std::string_view name);

// A custom element's name: a small letter first and a hyphen inside ("my-card"). Such an element
// is valid HTML with any attributes.
[[nodiscard]] bool IsCustomElementName(std::string_view name) noexcept;

enum class TAttributeStatus : std::uint8_t { Unknown, Current, Obsolete };

struct TAttributeInfo {
    TAttributeStatus Status = TAttributeStatus::Unknown;
    // For an obsolete attribute, what to write instead ("задайте цвет в CSS (background-color)").
    std::string_view Instead;
};

// An attribute of an element, both names in any letter case. The element's own and the global
// attributes, "data-…", "aria-…" and event handlers are current; every attribute of a custom
// element is too, and so are those of an obsolete element (the element itself is the fault).
[[nodiscard]] TAttributeInfo LookUpAttribute(std::string_view element, std::string_view attribute);

// What the editor offers inside a start tag of the element: its own current attributes, then the
// global ones, each once; the global ones alone for an element the table lacks.
[[nodiscard]] std::vector<std::string_view> AttributesOf(std::string_view element);

// The Russian meaning of an attribute: the caption of the menus' item for it under the element's
// tag where there is one ("ширина"), else that of any item for it, else the table's own; empty
// when none has one.
[[nodiscard]] std::string_view AttributeCaption(std::string_view element, std::string_view attribute);

}  // namespace authoring
