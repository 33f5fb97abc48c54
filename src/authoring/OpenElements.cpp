// The elements open at a place of a page, and which start and end tag belong together.
#include "OpenElements.h"

#include "CaptionParts.h"
#include "HtmlElements.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace authoring {

namespace {

using namespace std::string_view_literals;

// The elements a start tag of an element ends when one of them is open above the nearest of its
// scope: a new list item the one before it in the same list, and so on.
struct TImpliedEnd {
    std::string_view Element;
    std::array<std::string_view, 2> Ends;
    std::array<std::string_view, 4> Scope;
};

constexpr TImpliedEnd kImpliedEnds[] = {
    {"li", {"li", ""}, {"ul", "ol", "menu", ""}},
    {"dt", {"dt", "dd"}, {"dl", "", "", ""}},
    {"dd", {"dt", "dd"}, {"dl", "", "", ""}},
    {"option", {"option", ""}, {"select", "datalist", "optgroup", ""}},
    {"optgroup", {"optgroup", "option"}, {"select", "", "", ""}},
    {"tr", {"tr", ""}, {"table", "tbody", "thead", "tfoot"}},
    {"td", {"td", "th"}, {"tr", "table", "", ""}},
    {"th", {"td", "th"}, {"tr", "table", "", ""}},
};

// The start tags that end an open paragraph.
constexpr std::array kBlocks = {
    "address"sv,  "article"sv,    "aside"sv,  "blockquote"sv, "details"sv, "dialog"sv,  "div"sv,   "dl"sv,
    "fieldset"sv, "figcaption"sv, "figure"sv, "footer"sv,     "form"sv,    "h1"sv,      "h2"sv,    "h3"sv,
    "h4"sv,       "h5"sv,         "h6"sv,     "header"sv,     "hgroup"sv,  "hr"sv,      "main"sv,  "menu"sv,
    "nav"sv,      "ol"sv,         "p"sv,      "pre"sv,        "search"sv,  "section"sv, "table"sv, "ul"sv};

template <std::size_t N>
[[nodiscard]] bool OneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    return !name.empty() && std::find(names.begin(), names.end(), name) != names.end();
}

[[nodiscard]] bool OpensElement(const THtmlTag& tag, std::string_view name) {
    if (tag.Kind != THtmlTagKind::Start || tag.SelfClosing) return false;
    const THtmlElement* element = FindHtmlElement(name);
    return !element || element->EndTag;
}

// The implied end tags before a start tag of `name`.
void EndImplied(std::vector<std::string>& open, std::string_view name) {
    if (!open.empty() && open.back() == "p" && OneOf(name, kBlocks)) open.pop_back();
    for (const TImpliedEnd& rule : kImpliedEnds) {
        if (rule.Element != name) continue;
        for (std::size_t i = open.size(); i-- > 0;) {
            if (OneOf(open[i], rule.Scope)) break;
            if (OneOf(open[i], rule.Ends)) {
                open.resize(i);
                break;
            }
        }
    }
}

// The open elements after one more tag.
void Follow(std::vector<std::string>& open, const THtmlTag& tag) {
    const std::string name = LowerAscii(tag.Name);
    if (tag.Kind == THtmlTagKind::Start) {
        EndImplied(open, name);
        if (OpensElement(tag, name)) open.push_back(name);
    } else if (tag.Kind == THtmlTagKind::End) {
        const auto match = std::find(open.rbegin(), open.rend(), name);
        if (match != open.rend()) open.erase(std::prev(match.base()), open.end());
    }
}

}  // namespace

std::vector<std::string> OpenElements(const std::vector<THtmlTag>& tags, std::size_t offset) {
    std::vector<std::string> open;
    for (const THtmlTag& tag : tags) {
        if (tag.Start >= offset) break;
        Follow(open, tag);
    }
    return open;
}

std::size_t MaxOpenDepth(const std::vector<THtmlTag>& tags) {
    std::vector<std::string> open;
    std::size_t most = 0;
    for (const THtmlTag& tag : tags) {
        Follow(open, tag);
        most = std::max(most, open.size());
    }
    return most;
}

int PartnerTag(const std::vector<THtmlTag>& tags, std::size_t i) {
    if (i >= tags.size()) return -1;
    const THtmlTag& tag = tags[i];
    const std::string name = LowerAscii(tag.Name);
    const bool forwards = tag.Kind == THtmlTagKind::Start;
    if (forwards ? !OpensElement(tag, name) : tag.Kind != THtmlTagKind::End) return -1;
    int depth = 0;
    const int step = forwards ? 1 : -1;
    for (int j = static_cast<int>(i) + step; j >= 0 && j < static_cast<int>(tags.size()); j += step) {
        const THtmlTag& other = tags[static_cast<std::size_t>(j)];
        if (!other.NameIs(name)) continue;
        const bool same =
            forwards ? other.Kind == THtmlTagKind::Start && !other.SelfClosing : other.Kind == THtmlTagKind::End;
        const bool closing =
            forwards ? other.Kind == THtmlTagKind::End : other.Kind == THtmlTagKind::Start && !other.SelfClosing;
        if (same) ++depth;
        if (closing && depth-- == 0) return j;
    }
    return -1;
}

}  // namespace authoring
