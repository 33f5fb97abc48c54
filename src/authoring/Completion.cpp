// What the editor completes as a learner types.
#include "Completion.h"

#include "CaptionParts.h"
#include "CssContext.h"
#include "CssProperties.h"
#include "CssPropertyData.h"
#include "HtmlElements.h"
#include "HtmlTags.h"
#include "MarkupChars.h"
#include "MarkupContext.h"
#include "OpenElements.h"
#include "Snippet.h"

#include <algorithm>
#include <array>

namespace authoring {

namespace {

using namespace std::string_view_literals;

// The attributes that stand without a value.
constexpr std::array kBooleanAttributes = {
    "allowfullscreen"sv, "async"sv,     "autofocus"sv,  "autoplay"sv, "checked"sv, "compact"sv,
    "controls"sv,        "default"sv,   "defer"sv,      "disabled"sv, "hidden"sv,  "inert"sv,
    "ismap"sv,           "itemscope"sv, "loop"sv,       "multiple"sv, "muted"sv,   "nomodule"sv,
    "noresize"sv,        "noshade"sv,   "novalidate"sv, "nowrap"sv,   "open"sv,    "playsinline"sv,
    "readonly"sv,        "required"sv,  "reversed"sv,   "selected"sv,
};

// The comparison is exact and the list is in small letters, so a name with a capital letter counts
// as an attribute that takes a value.
[[nodiscard]] bool IsBoolean(std::string_view attribute) {
    return std::find(kBooleanAttributes.begin(), kBooleanAttributes.end(), attribute) != kBooleanAttributes.end();
}

// Turns the place CssContextAt finds into a completion context. For a selector or a prelude Kind
// stays None, and Kind is what the later steps test; Line is set all the same. Name is filled for
// a value only, because the list of values depends on the property.
[[nodiscard]] TCompletionContext FromCss(const TLineSource& lines, int line, int col, TCssSheetStart start) {
    const TCssContext css = CssContextAt(lines, line, col, start);
    TCompletionContext context;
    context.Line = line;
    context.Start = css.Start;
    if (css.Place == TCssPlace::Property) {
        context.Kind = TCompletionKind::CssProperty;
    } else if (css.Place == TCssPlace::Value) {
        context.Kind = TCompletionKind::CssValue;
        context.Name = css.Property;
    }
    return context;
}

// "1 - арабские цифры" gives "1" and "арабские цифры"; a value without a description itself.
[[nodiscard]] TCompletionItem ValueItem(std::string_view value) {
    // Without a blank, find gives npos and substr then takes the whole caption, so "center" stays
    // "center".
    const std::size_t blank = value.find(' ');
    return {std::string(value.substr(0, blank)), std::string(MeaningOfCaption(value))};
}

// Appends the items whose text begins with typed, then those that hold it elsewhere.
template <typename Items, typename Text, typename Caption>
void Filter(const Items& all, std::string_view typed, Text text, Caption caption, std::vector<TCompletionItem>& out) {
    // Both sides are lowered for the comparison only; the item keeps the table's spelling. An
    // empty typed text is found at 0 in each name, so the whole table is offered in its own order.
    const std::string lower = LowerAscii(typed);
    std::vector<TCompletionItem> inside;
    for (const auto& each : all) {
        const std::string name(text(each));
        const std::string lowerName = LowerAscii(name);
        const std::size_t at = lowerName.find(lower);
        if (at == std::string::npos) continue;
        (at == 0 ? out : inside).push_back({name, std::string(caption(each))});
    }
    // Matches inside a name wait in their own list, so that they follow the ones at the start
    // without a sort and both groups keep the table's order. With "color" typed, "color" comes
    // before "background-color" even if the table has them the other way round.
    out.insert(out.end(), inside.begin(), inside.end());
}

}  // namespace

// A style sheet goes straight to the CSS reader; other kinds are read as markup first and reach
// the CSS reader only from a style attribute or a style element. A result with Kind None means
// there is nothing to offer here.
TCompletionContext CompletionContextAt(const TLineSource& lines, int line, int col, TPageKind kind) {
    if (lines.Count <= 0 || line < 0 || line >= lines.Count) return {};
    if (kind == TPageKind::StyleSheet) return FromCss(lines, line, col, {});
    const TMarkupContext markup = MarkupContextAt(lines, line, col);
    TCompletionContext context;
    context.Line = line;
    context.Element = markup.Element;
    switch (markup.Place) {
        case TMarkupPlace::TagName:
            // Names in end tags are not completed here; EndTagCompletion supplies them when the
            // "/" is typed.
            if (markup.EndTag) return {};
            context.Kind = TCompletionKind::Element;
            // This relies on Element being the part of the name before the caret. For "<str" with
            // the caret at 4 the name has 3 characters, so Start is 1, just after the "<".
            context.Start = col - static_cast<int>(markup.Element.size());
            return context;
        case TMarkupPlace::BetweenAttributes:
        case TMarkupPlace::AttributeName:
            context.Kind = TCompletionKind::Attribute;
            // Between attributes nothing is typed yet, so Start is the caret itself and the new
            // name is inserted without replacing anything.
            context.Start =
                col - static_cast<int>(markup.Place == TMarkupPlace::AttributeName ? markup.Attribute.size() : 0);
            return context;
        case TMarkupPlace::Value:
            if (!markup.Quote) return {};
            // This test stands before the one for the value's line, so a style value may run over
            // several lines. The CSS reader gets the position where the value begins, and true
            // lets declarations stand there without a "{".
            if (markup.Attribute == "style")
                return FromCss(lines, line, col, {markup.ValueLine, markup.ValueCol, true});
            // A context holds one line and one start on it, so a value that began on an earlier
            // line cannot be described and gets no completion. Neither does an attribute with no
            // listed values.
            if (markup.ValueLine != line || AttributeValues(markup.Attribute, markup.Element).empty()) return {};
            context.Kind = TCompletionKind::AttributeValue;
            context.Name = markup.Attribute;
            // The word starts where the value does, so all of the value up to the caret is matched
            // and replaced, blanks included.
            context.Start = markup.ValueCol;
            return context;
        case TMarkupPlace::RawText:
            // Of the elements with raw text only style holds something to complete. Its sheet
            // starts at the element's text, and false means that declarations need a block around
            // them.
            if (markup.Element != "style") return {};
            return FromCss(lines, line, col, {markup.TextLine, markup.TextCol, false});
        default: return {};
    }
}

std::optional<std::string> TypedText(const TCompletionContext& context, std::string_view lineText, int caretLine,
                                     int col) {
    // These bounds must hold before the substr below, which would otherwise get a start past the
    // end or a negative length. A caret exactly at Start passes and gives an empty string, which
    // is not the same as nullopt: the word is still open, with nothing typed.
    if (context.Kind == TCompletionKind::None || caretLine != context.Line || col < context.Start ||
        col > static_cast<int>(lineText.size()))
        return std::nullopt;
    const std::string_view typed =
        lineText.substr(static_cast<std::size_t>(context.Start), static_cast<std::size_t>(col - context.Start));
    // The allowed characters depend on the kind. A CSS value may hold blanks, commas and brackets,
    // but a ";" ends it: with Start 7 in "color: red;", a caret at 10 gives "red" and a caret at
    // 11 gives nullopt. Names of elements, attributes and properties stop at the first character
    // that is not a name character.
    for (const char c : typed) {
        const bool fits = context.Kind == TCompletionKind::CssValue
                              ? c != ';' && c != '{' && c != '}' && c != ':' && c != '"'
                          : context.Kind == TCompletionKind::AttributeValue ? c != '"' && c != '\'' && c != '>'
                                                                            : IsNameChar(c);
        if (!fits) return std::nullopt;
    }
    return std::string(typed);
}

// Each kind picks its table and passes it to Filter with one function for the text to match and
// one for the caption. Kind None gives an empty list.
std::vector<TCompletionItem> CompletionItems(const TCompletionContext& context, std::string_view typed) {
    std::vector<TCompletionItem> items;
    switch (context.Kind) {
        case TCompletionKind::Element: {
            // Filter takes a ready list and cannot skip entries itself, so obsolete elements are
            // left out beforehand. Pointers spare copying the elements.
            std::vector<const THtmlElement*> current;
            for (const THtmlElement& element : HtmlElements())
                if (!element.Obsolete()) current.push_back(&element);
            Filter(
                current, typed, [](const THtmlElement* e) { return e->Name; },
                [](const THtmlElement* e) { return std::string_view(e->Caption); }, items);
            break;
        }
        case TCompletionKind::Attribute:
            Filter(
                AttributesOf(context.Element), typed, [](std::string_view a) { return a; },
                [&](std::string_view a) { return AttributeCaption(context.Element, a); }, items);
            break;
        case TCompletionKind::AttributeValue: {
            // The captions are split before filtering, so what is typed is compared with the value
            // alone: "1" finds "1 - арабские цифры", a word from its description does not.
            std::vector<TCompletionItem> values;
            for (const std::string_view value : AttributeValues(context.Name, context.Element))
                values.push_back(ValueItem(value));
            Filter(
                values, typed, [](const TCompletionItem& v) { return std::string_view(v.Text); },
                [](const TCompletionItem& v) { return std::string_view(v.Caption); }, items);
            break;
        }
        case TCompletionKind::CssProperty:
            Filter(
                CssProperties(), typed, [](const TCssProperty& p) { return p.Name; },
                [](const TCssProperty& p) { return std::string_view(p.Caption); }, items);
            break;
        case TCompletionKind::CssValue: {
            const TCssProperty* property = FindCssProperty(context.Name);
            // A property the table does not know has no values to offer, so the list stays empty.
            if (!property) break;
            // The property's own values come first and the colour names after them, and Filter
            // keeps that order within both of its groups. The views point into tables that outlive
            // this call.
            std::vector<std::string_view> values(property->Values.begin(), property->Values.end());
            if (property->Colour) values.insert(values.end(), CssColourNames().begin(), CssColourNames().end());
            Filter(
                values, typed, [](std::string_view v) { return v; },
                [](std::string_view) { return std::string_view(); }, items);
            break;
        }
        case TCompletionKind::None: break;
    }
    return items;
}

std::string CompletionSnippet(const TCompletionContext& context, const TCompletionItem& item, std::string_view after) {
    const std::string caret(kCaretMark);
    const std::string& name = item.Text;
    switch (context.Kind) {
        case TCompletionKind::Element: {
            // A ">" right after the caret means the name of a finished tag is being changed, so
            // neither a second ">" nor an end tag is added.
            if (after.starts_with('>')) return name;
            const THtmlElement* element = FindHtmlElement(name);
            // A name missing from the table falls through to the line below and is treated as an
            // element with an end tag.
            if (element && !element->EndTag) return element->Attributes.empty() ? name + ">" : name + caret + ">";
            return name + ">" + caret + "</" + name + ">";
        }
        case TCompletionKind::Attribute:
            if (IsBoolean(name) || after.starts_with('=')) return name;
            return name + "=\"" + caret + "\"";
        case TCompletionKind::CssProperty: {
            // Blanks before the colon are skipped, so with " : red;" after the caret the name goes
            // in alone and the old value stays.
            const std::size_t next = after.find_first_not_of(' ');
            if (next != std::string_view::npos && after[next] == ':') return name;
            return name + ": " + caret + ";";
        }
        case TCompletionKind::AttributeValue:
        case TCompletionKind::CssValue: return name;
        case TCompletionKind::None: break;
    }
    return {};
}

std::string EndTagCompletion(const TLineSource& lines, int line, int col) {
    if (lines.Count <= 0 || line < 0 || line >= lines.Count || col < 2) return {};
    const std::string_view text = lines.Line(line);
    if (static_cast<std::size_t>(col) > text.size() || text.substr(static_cast<std::size_t>(col - 2), 2) != "</")
        return {};
    // The context is taken before the "<", because after it the typed "</" would itself be read as
    // the beginning of an end tag.
    const TMarkupContext markup = MarkupContextAt(lines, line, col - 2);
    // Raw text can hold no open elements of its own, so the element around it is the one to close
    // and the page need not be scanned.
    if (markup.Place == TMarkupPlace::RawText) return markup.Element + ">";
    if (markup.Place != TMarkupPlace::Text) return {};
    // The page up to the "<", lines broken by "\n" as the tag scanner reads them.
    std::string page;
    for (int i = 0; i < line; ++i) {
        page += lines.Line(i);
        page += '\n';
    }
    page += text.substr(0, static_cast<std::size_t>(col - 2));
    const std::vector<std::string> open = OpenElements(ScanHtmlTags(page), page.size());
    // OpenElements lists the innermost element last, and back() below needs a list that is not
    // empty.
    if (open.empty()) return {};
    // The end tag that stands there already ("</|p>", or "</" typed before "</p>") is not doubled.
    const std::string& name = open.back();
    std::string_view rest = text.substr(static_cast<std::size_t>(col));
    // The size must be strictly greater, so that the character after the name exists when it is
    // tested for ">".
    if (rest.size() > name.size() && EqualsLower(rest.substr(0, name.size()), name) && rest[name.size()] == '>')
        return {};
    // When only blanks are left, find_first_not_of gives npos; min cuts that to the length, which
    // leaves rest empty.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    if (rest.starts_with("</") && rest.size() >= name.size() + 2 && EqualsLower(rest.substr(2, name.size()), name))
        return {};
    return name + ">";
}

}  // namespace authoring
