// The page's structure as HTML Tidy finds it, said in the program's own words. Tidy's keys are
// stable; its positions are those of the nodes it built, so each hint is put on the tag of the
// source it is about, and a message about a node Tidy made up itself (an element it reopened
// after an error) is no hint of its own.
#include "PageChecks.h"

#include "CaptionParts.h"
#include "HtmlElements.h"
#include "OpenElements.h"
#include "TidyReport.h"
#include "utf8.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace authoring {

namespace {

// "<p>", "</p>" and "p" give "p".
[[nodiscard]] std::string BareName(std::string_view argument) {
    if (argument.starts_with('<')) argument.remove_prefix(1);
    if (argument.starts_with('/')) argument.remove_prefix(1);
    if (argument.ends_with('>')) argument.remove_suffix(1);
    return LowerAscii(argument);
}

[[nodiscard]] std::string Argument(const TTidyMessage& message, std::size_t i) {
    return i < message.Arguments.size() ? message.Arguments[i] : std::string();
}

[[nodiscard]] std::string Tag(std::string_view name) { return "<" + std::string(name) + ">"; }

class TStructureHints {
public:
    explicit TStructureHints(TCheckedPage& page) : page_(page) {}

    void Add(const TTidyMessage& message) {
        const auto handler = kHandlers.find(message.Key);
        if (handler == kHandlers.end()) return;
        (this->*handler->second)(message, offsetOf(message));
    }

private:
    using THandler = void (TStructureHints::*)(const TTidyMessage&, std::size_t);

    [[nodiscard]] std::size_t offsetOf(const TTidyMessage& message) const {
        if (message.Line <= 0) return 0;
        if (message.Line > page_.Lines().Count()) return page_.Text().size();
        return page_.Lines().OffsetOfCharacter(message.Line - 1, std::max(message.Column - 1, 0));
    }

    // The start tag of the element at offset, or nullptr when Tidy speaks of a node of its own.
    [[nodiscard]] const THtmlTag* startTag(std::size_t offset, std::string_view name) const {
        const THtmlTag* tag = page_.TagAt(offset);
        return tag && tag->Kind == THtmlTagKind::Start && tag->NameIs(name) ? tag : nullptr;
    }

    // The end tag of that name at offset, or the next one after it.
    [[nodiscard]] const THtmlTag* endTag(std::size_t offset, std::string_view name) const {
        return page_.NextTag(offset, THtmlTagKind::End, name);
    }

    // A hint on the tag from its "<" to the end of its name; one hint per kind and tag.
    void onTag(THintKind kind, const THtmlTag& tag, std::string text) {
        if (!reported_.emplace(kind, tag.Start).second) return;
        page_.Add(kind, tag.Start, tag.NameEnd(), std::move(text));
    }

    void onOffset(THintKind kind, std::size_t from, std::size_t to, std::string text) {
        if (!reported_.emplace(kind, from).second) return;
        page_.Add(kind, from, to, std::move(text));
    }

    void unclosed(const THtmlTag& tag, std::string_view before) {
        const std::string name = LowerAscii(tag.Name);
        std::string text =
            "Тег " + Tag(name) + " открыт в строке " + std::to_string(page_.LineNumber(tag.Start)) + ", но не закрыт";
        if (!before.empty()) text += " до " + std::string(before);
        onTag(THintKind::UnclosedTag, tag, std::move(text));
    }

    void stray(const THtmlTag& tag) {
        onTag(THintKind::StrayEndTag, tag,
              "Лишний закрывающий тег </" + LowerAscii(tag.Name) + ">: такой тег здесь не открыт");
    }

    void missingEndTag(const TTidyMessage& message, std::size_t offset) {
        const std::string name = BareName(Argument(message, 0));
        const std::string before = Argument(message, 1);
        // Tidy does not know that a <div> may group a term and its description in a <dl>.
        if (name == "div" && (before == "<dt>" || before == "<dd>")) return;
        if (const THtmlTag* tag = startTag(offset, name)) unclosed(*tag, before);
    }

    void nonMatchingEndTag(const TTidyMessage& message, std::size_t offset) {
        const std::string endName = BareName(Argument(message, 0));
        const THtmlTag* open = page_.TagAt(offset);
        if (open && open->Kind == THtmlTagKind::Start && !open->NameIs(endName)) {
            unclosed(*open, "</" + endName + ">");
        } else if (const THtmlTag* end = endTag(offset, endName)) {
            stray(*end);
        }
    }

    void discarded(const TTidyMessage& message, std::size_t offset) {
        const std::string argument = Argument(message, 0);
        const std::string name = BareName(argument);
        // An element HTML lacks has its own hint, at its start tag.
        if (!FindHtmlElement(name)) return;
        if (argument.starts_with("</")) {
            if (const THtmlTag* end = endTag(offset, name)) stray(*end);
            return;
        }
        if (const THtmlTag* tag = startTag(offset, name))
            onTag(THintKind::MisplacedTag, *tag, "Тег " + Tag(name) + " здесь лишний: браузер его пропустит");
    }

    // Tidy opens an element for an end tag that closes nothing (a lone </p> makes an empty
    // paragraph, as in a browser); any other element it opens continues one already reported.
    void inserted(const TTidyMessage& message, std::size_t offset) {
        const std::string name = BareName(Argument(message, 0));
        const THtmlTag* tag = page_.TagAt(offset);
        if (tag && tag->Kind == THtmlTagKind::End && tag->NameIs(name)) stray(*tag);
    }

    // "<b>x<b>": Tidy names the first tag; the hint goes on the second, which should close it.
    void coercedToEndTag(const TTidyMessage& message, std::size_t offset) {
        const std::string name = BareName(Argument(message, 0));
        const THtmlTag* first = startTag(offset, name);
        const THtmlTag* second = first ? page_.NextTag(first->End, THtmlTagKind::Start, name) : nullptr;
        if (second)
            onTag(THintKind::UnclosedTag, *second,
                  "Здесь, наверное, нужен закрывающий тег </" + name + ">, а не " + Tag(name));
    }

    void unknownElement(const TTidyMessage& message, std::size_t offset) {
        const std::string name = BareName(Argument(message, 0));
        if (FindHtmlElement(name) || IsCustomElementName(name)) return;
        if (const THtmlTag* tag = startTag(offset, name))
            onTag(THintKind::UnknownElement, *tag, "Тега " + Tag(name) + " нет в HTML");
    }

    void unknownAttribute(const TTidyMessage& message, std::size_t offset) {
        const std::string element = BareName(Argument(message, 0));
        const std::string attribute = LowerAscii(Argument(message, 1));
        if (!FindHtmlElement(element) || LookUpAttribute(element, attribute).Status != TAttributeStatus::Unknown)
            return;
        std::string text = "У тега " + Tag(element) + " нет атрибута " + attribute;
        const THtmlTag* tag = startTag(offset, element);
        // Behind a quote that is not closed the names are the page's text: that quote is the fault.
        if (tag && page_.QuoteLeftOpen(*tag)) return;
        const TTagAttribute* found = tag ? tag->FindAttribute(attribute) : nullptr;
        if (found) {
            onOffset(THintKind::UnknownAttribute, found->NameStart, found->NameEnd(), std::move(text));
        } else if (tag) {
            onTag(THintKind::UnknownAttribute, *tag, std::move(text));
        }
    }

    void repeatedAttribute(const TTidyMessage& message, std::size_t offset) {
        const std::string element = BareName(Argument(message, 0));
        const std::string attribute = LowerAscii(Argument(message, 2));
        const THtmlTag* tag = startTag(offset, element);
        if (!tag) return;
        int seen = 0;
        for (const TTagAttribute& each : tag->Attributes) {
            if (!EqualsLower(each.Name, attribute) || ++seen < 2) continue;
            onOffset(THintKind::RepeatedAttribute, each.NameStart, each.NameEnd(),
                     "Атрибут " + attribute + " повторяется: браузер возьмёт только первый");
            return;
        }
    }

    void repeatedId(const TTidyMessage& message, std::size_t offset) {
        const std::string element = BareName(Argument(message, 0));
        const std::string id = Argument(message, 1);
        const THtmlTag* tag = startTag(offset, element);
        const TTagAttribute* found = tag ? tag->FindAttribute("id") : nullptr;
        if (!found) return;
        onOffset(THintKind::RepeatedId, found->NameStart, found->ValueEnd + (found->Quote ? 1 : 0),
                 "id=\"" + id + "\" уже есть на странице: id не должен повторяться");
    }

    // A character reference in text; one in a tag (an address's "&b=2") is left to the browser.
    void entity(const TTidyMessage& message, std::size_t offset) {
        if (page_.TagAround(offset)) return;
        const std::string reference = Argument(message, 0);
        const std::size_t at = page_.Text().find(reference, offset);
        if (at == std::string_view::npos) return;
        if (message.Key == "UNKNOWN_ENTITY") {
            onOffset(THintKind::UnknownEntity, at, at + reference.size(),
                     "Неизвестная сущность " + reference + ": проверьте, как она пишется, а знак & пишите как &amp;");
        } else {
            onOffset(THintKind::EntitySemicolon, at, at + reference.size(),
                     "После " + reference + " нужна точка с запятой: " + reference + ";");
        }
    }

    void unfinishedTag(const TTidyMessage& message, std::size_t offset) {
        const std::string name = BareName(Argument(message, 0));
        const THtmlTag* tag = page_.TagAround(offset);
        if (message.Key != "UNEXPECTED_GT") {
            // At the end of the page: the tag that runs to it.
            tag = nullptr;
            for (const THtmlTag& each : page_.Tags()) {
                if (!each.Closed && each.Kind == THtmlTagKind::Start) tag = &each;
            }
        }
        if (!tag) return;
        onTag(THintKind::UnfinishedTag, *tag, "У тега " + Tag(LowerAscii(tag->Name)) + " нет закрывающей скобки >");
    }

    void badComment(const TTidyMessage& message, std::size_t offset) {
        if (message.Key == "MALFORMED_COMMENT_EOS") {
            for (const THtmlTag& tag : page_.Tags()) {
                if (tag.Kind == THtmlTagKind::Comment && !tag.Closed)
                    onOffset(THintKind::BadComment, tag.Start, tag.Start + 4, "Комментарий не закрыт: нет -->");
            }
            return;
        }
        const THtmlTag* tag = page_.TagAround(offset);
        const std::size_t from = tag ? tag->Start : offset;
        onOffset(THintKind::BadComment, from, from + 4,
                 "Комментарий записан неверно: внутри него не должно быть --, а кончается он -->");
    }

    // On the page's first tag, where the declaration belongs before.
    void missingDoctype(const TTidyMessage&, std::size_t) {
        const std::string text =
            "Нет <!DOCTYPE html> в начале: без него браузер показывает страницу по старым правилам";
        if (!page_.Tags().empty()) {
            onTag(THintKind::MissingDoctype, page_.Tags().front(), text);
        } else {
            onOffset(THintKind::MissingDoctype, 0, 1, text);
        }
    }

    void misplacedDoctype(const TTidyMessage&, std::size_t offset) {
        const THtmlTag* tag = page_.TagAround(offset);
        const std::size_t from = tag ? tag->Start : offset;
        onOffset(THintKind::MisplacedDoctype, from, tag ? tag->End : from + 1,
                 "<!DOCTYPE html> должен стоять в самом начале страницы");
    }

    void missingTitle(const TTidyMessage&, std::size_t) {
        const std::string text = "Нет тега <title>: у страницы не будет названия во вкладке браузера";
        if (const THtmlTag* head = page_.FirstStartTag("head")) {
            onTag(THintKind::MissingTitle, *head, text);
        } else {
            onOffset(THintKind::MissingTitle, 0, 1, text);
        }
    }

    void notAllowedIn(const TTidyMessage& message, std::size_t offset) {
        const std::string name = BareName(Argument(message, 0));
        const std::string parent = BareName(Argument(message, 1));
        if (const THtmlTag* tag = startTag(offset, name))
            onTag(THintKind::NotAllowedHere, *tag, "Тег " + Tag(name) + " нельзя ставить прямо внутри " + Tag(parent));
    }

    void tooMany(const TTidyMessage& message, std::size_t offset) {
        const std::string name = BareName(Argument(message, 0));
        if (const THtmlTag* tag = startTag(offset, name))
            onTag(THintKind::MisplacedTag, *tag, "Тег " + Tag(name) + " может быть на странице только один");
    }

    void contentAfterBody(const TTidyMessage&, std::size_t offset) {
        onOffset(THintKind::MisplacedTag, offset, offset + 1, "Это стоит после </body>: перенесите его внутрь <body>");
    }

    static inline const std::map<std::string, THandler, std::less<>> kHandlers = {
        {"MISSING_ENDTAG_FOR", &TStructureHints::missingEndTag},
        {"MISSING_ENDTAG_BEFORE", &TStructureHints::missingEndTag},
        {"NON_MATCHING_ENDTAG", &TStructureHints::nonMatchingEndTag},
        {"DISCARDING_UNEXPECTED", &TStructureHints::discarded},
        {"INSERTING_TAG", &TStructureHints::inserted},
        {"COERCE_TO_ENDTAG", &TStructureHints::coercedToEndTag},
        {"UNKNOWN_ELEMENT", &TStructureHints::unknownElement},
        {"PROPRIETARY_ELEMENT", &TStructureHints::unknownElement},
        {"PROPRIETARY_ATTRIBUTE", &TStructureHints::unknownAttribute},
        {"MISMATCHED_ATTRIBUTE_WARN", &TStructureHints::unknownAttribute},
        {"MISMATCHED_ATTRIBUTE_ERROR", &TStructureHints::unknownAttribute},
        {"ATTRIBUTE_IS_NOT_ALLOWED", &TStructureHints::unknownAttribute},
        {"REPEATED_ATTRIBUTE", &TStructureHints::repeatedAttribute},
        {"ANCHOR_NOT_UNIQUE", &TStructureHints::repeatedId},
        {"UNKNOWN_ENTITY", &TStructureHints::entity},
        {"MISSING_SEMICOLON", &TStructureHints::entity},
        {"MISSING_SEMICOLON_NCR", &TStructureHints::entity},
        {"UNEXPECTED_GT", &TStructureHints::unfinishedTag},
        {"UNEXPECTED_END_OF_FILE", &TStructureHints::unfinishedTag},
        {"UNEXPECTED_END_OF_FILE_ATTR", &TStructureHints::unfinishedTag},
        {"MALFORMED_COMMENT", &TStructureHints::badComment},
        {"MALFORMED_COMMENT_DROPPING", &TStructureHints::badComment},
        {"MALFORMED_COMMENT_EOS", &TStructureHints::badComment},
        {"MALFORMED_COMMENT_WARN", &TStructureHints::badComment},
        {"MISSING_DOCTYPE", &TStructureHints::missingDoctype},
        {"DOCTYPE_AFTER_TAGS", &TStructureHints::misplacedDoctype},
        {"MISSING_TITLE_ELEMENT", &TStructureHints::missingTitle},
        {"TAG_NOT_ALLOWED_IN", &TStructureHints::notAllowedIn},
        {"TOO_MANY_ELEMENTS", &TStructureHints::tooMany},
        {"TOO_MANY_ELEMENTS_IN", &TStructureHints::tooMany},
        {"CONTENT_AFTER_BODY", &TStructureHints::contentAfterBody},
    };

    TCheckedPage& page_;
    // (kind, offset) already reported: Tidy may say one thing twice in two ways.
    std::set<std::pair<THintKind, std::size_t>> reported_;
};

}  // namespace

// Tidy parses nested elements by recursion; far deeper than any page a person writes, its stack
// would run out (a million nested <div> does), so the structure of such a page is not checked.
constexpr std::size_t kMaxDepth = 10000;

void AddStructureHints(TCheckedPage& page) {
    if (const std::size_t depth = MaxOpenDepth(page.Tags()); depth > kMaxDepth) {
        page.Add(THintKind::TooDeep, 0, 1,
                 "Теги вложены друг в друга на " + std::to_string(depth) +
                     " уровней: так глубоко браузер показывает страницу неверно, а проверить её строение нельзя");
        return;
    }
    const std::string converted = page.IsUtf8() ? std::string() : utf8::CodePageToUtf8(page.Text());
    TStructureHints hints(page);
    for (const TTidyMessage& message : TidyMessages(page.IsUtf8() ? page.Text() : std::string_view(converted)))
        hints.Add(message);
}

}  // namespace authoring
