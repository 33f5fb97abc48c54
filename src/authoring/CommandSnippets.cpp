// The snippet each authoring command composes from the chosen menu item's caption and the
// selection.
#include "CommandSnippets.h"

#include "CaptionParts.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace authoring {

namespace {

using TComposer = std::optional<TSnippet> (*)(TItemCaptions item, std::string_view selection);

[[nodiscard]] std::string Join(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view part : parts) text += part;
    return text;
}

[[nodiscard]] std::optional<TSnippet> Snippet(std::string text, TFollowUp followUp = TFollowUp::None) {
    return TSnippet{std::move(text), followUp};
}

// The block form: the tags on lines of their own around the selection.
std::optional<TSnippet> PairedTag(TItemCaptions item, std::string_view selection) {
    const std::string tag = TagOfCaption(item.Caption);
    if (tag.empty()) return std::nullopt;
    if (selection.empty()) return Snippet(Join({"<", tag, ">", kBreak, kCaretMark, kBreak, "</", tag, ">"}));
    return Snippet(Join({"<", tag, ">", kBreak, selection, kBreak, "</", tag, ">", kCaretMark}));
}

// The inline form; a link gets an empty address with the caret in it.
std::optional<TSnippet> PairedTagInLine(TItemCaptions item, std::string_view selection) {
    const std::string tag = TagOfCaption(item.Caption);
    if (tag.empty()) return std::nullopt;
    if (tag == "a") return Snippet(Join({"<a href=\"", kCaretMark, "\">", selection, "</a>"}));
    if (selection.empty()) return Snippet(Join({"<", tag, ">", kCaretMark, "</", tag, ">"}));
    return Snippet(Join({"<", tag, ">", selection, "</", tag, ">", kCaretMark}));
}

// A tag without a closing tag, or with fixed attributes. The selection is the file address of
// link, script and frame, the text of a list item, and follows any other tag.
std::optional<TSnippet> SingleTag(TItemCaptions item, std::string_view selection) {
    const std::string tag = TagOfCaption(item.Caption);
    if (tag.empty()) return std::nullopt;
    const bool selected = !selection.empty();
    // Where the caret goes: into the empty address, or onto a new line after the given one.
    const std::string address = selected ? std::string(selection) : std::string(kCaretMark);
    const std::string afterAddress = selected ? Join({kBreak, kCaretMark}) : std::string();
    if (tag == "link")
        return Snippet(Join({"<link rel=\"stylesheet\" type=\"text/css\" href=\"", address, "\" />", afterAddress}));
    if (tag == "script")
        return Snippet(Join({"<script type=\"text/javascript\" src=\"", address, "\"></script>", afterAddress}));
    if (tag == "frame") return Snippet(Join({"<frame src=\"", address, "\">", selected ? kCaretMark : ""}));
    if (tag == "li" || tag == "dt" || tag == "dd")
        return Snippet(Join({"<", tag, ">", selection, kCaretMark, "</", tag, ">"}));
    return Snippet(Join({"<", tag, " />", selection, kBreak, kCaretMark}));
}

[[nodiscard]] bool HasValueOf(std::string_view snippet, std::string_view attribute) {
    return snippet.find(Join({attribute, "=\""})) != std::string_view::npos;
}

// The attribute inside a tag. An empty value is filled by the colour or the picture dialog that
// follows; a value taken from the selection is kept, and no dialog follows.
std::optional<TSnippet> Attribute(TItemCaptions item, std::string_view selection) {
    const std::string name = AttributeOfCaption(item.Caption);
    if (name.empty()) return std::nullopt;
    if (name == "noresize") return Snippet(Join({" noresize", kCaretMark, selection}));
    if (!selection.empty()) return Snippet(Join({" ", name, "=\"", selection, "\"", kCaretMark}));
    std::string text = Join({" ", name, "=\"", kCaretMark, "\""});
    TFollowUp followUp = TFollowUp::None;
    if (HasValueOf(text, "color") || HasValueOf(text, "text") || HasValueOf(text, "link"))
        followUp = TFollowUp::Colour;
    else if (HasValueOf(text, "background"))
        followUp = TFollowUp::PicturePath;
    return Snippet(std::move(text), followUp);
}

// The entity goes in front of the selection, which stays.
std::optional<TSnippet> Entity(TItemCaptions item, std::string_view selection) {
    const std::optional<std::string> entity = EntityOfCaption(item.Caption);
    if (!entity) return std::nullopt;
    return Snippet(Join({*entity, selection}));
}

// The blank after the closing quote lets the next attribute be typed at once.
std::optional<TSnippet> IdClass(TItemCaptions item, std::string_view selection) {
    const std::optional<std::string> name = IdClassOfCaption(item.Caption);
    if (!name) return std::nullopt;
    if (selection.empty()) return Snippet(Join({" ", *name, "\"", kCaretMark, "\" "}));
    return Snippet(Join({" ", *name, "\"", selection, "\" ", kCaretMark}));
}

std::optional<TSnippet> CssProperty(TItemCaptions item, std::string_view) {
    const std::optional<std::string> property = PropertyOfCaption(item.Caption);
    if (!property) return std::nullopt;
    return Snippet(Join({*property, " ", kCaretMark, ";"}));
}

// The property with a value, and a new line for the next one, indented two blanks deeper.
std::optional<TSnippet> CssValue(TItemCaptions item, std::string_view) {
    const std::optional<std::string> property = PropertyOfCaption(item.ParentCaption);
    if (!property) return std::nullopt;
    return Snippet(Join({*property, " ", item.Caption, kBreak, "  ", kCaretMark}));
}

std::optional<TSnippet> PseudoClassRule(TItemCaptions item, std::string_view) {
    const std::string selector = SelectorOfCaption(item.Caption);
    if (selector.empty()) return std::nullopt;
    return Snippet(Join({selector, " {", kBreak, "  ", kCaretMark, kBreak, "}", kBreak}));
}

// A value of the context menu goes in as it is, at the caret.
std::optional<TSnippet> ValueItem(TItemCaptions item, std::string_view) {
    const std::string value = ValueItemValue(item.Caption);
    if (value.empty()) return std::nullopt;
    return Snippet(value);
}

// The whole attribute with the value chosen from its submenu; the frame-name item leaves the
// caret between empty quotes for the name.
std::optional<TSnippet> AttributeWithValue(TItemCaptions item, std::string_view) {
    const std::string attribute = AttributeOfCaption(item.ParentCaption);
    if (attribute.empty()) return std::nullopt;
    std::string value = ValueSubmenuValue(item.Caption);
    if (value.find("имя") != std::string::npos) value = kCaretMark;
    return Snippet(Join({" ", attribute, "=\"", value, "\""}));
}

struct TCommand {
    THandlerName Handler;
    TComposer Compose;
};

constexpr std::array kCommands = {
    TCommand{"PairedTagClick", PairedTag}, TCommand{"PairedTagInLineClick", PairedTagInLine},
    TCommand{"SingleTagClick", SingleTag}, TCommand{"AttributeClick", Attribute},
    TCommand{"nbsp1Click", Entity},        TCommand{"right1Click", AttributeWithValue},
    TCommand{"IDClassClick", IdClass},     TCommand{"InsertCSSPropertyClick", CssProperty},
    TCommand{"InsertPureClick", CssValue}, TCommand{"aactive1Click", PseudoClassRule},
    TCommand{"List10MIClick", ValueItem},
};

constexpr auto kHandlers = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array{kCommands[I].Handler...};
}
(std::make_index_sequence<kCommands.size()>());

}  // namespace

std::optional<TSnippet> ComposeSnippet(std::string_view handler, TItemCaptions item, std::string_view selection) {
    const auto* command = std::find_if(kCommands.begin(), kCommands.end(),
                                       [handler](const TCommand& c) { return c.Handler.View() == handler; });
    if (command == kCommands.end()) return std::nullopt;
    return command->Compose(item, selection);
}

std::span<const THandlerName> SnippetHandlers() noexcept { return kHandlers; }

}  // namespace authoring
