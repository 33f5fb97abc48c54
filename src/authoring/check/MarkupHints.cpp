// The program's own rules for markup: a picture's alt, obsolete elements and attributes, a quote
// left open, and the declaration of the page's encoding.
#include "PageChecks.h"

#include "CaptionParts.h"
#include "CharsetDeclaration.h"
#include "HtmlElements.h"

#include <algorithm>

namespace authoring {

namespace {

// Two passes feed the page's hint list: AddMarkupHints sends each start tag to AddTagHints, then
// AddCharsetHints judges the encoding once for the whole page. Both read the tags already cut by
// TCheckedPage and report byte ranges of its text. Hints are added in the order they are found, so
// a charset hint for the top of the page comes last until CheckPage sorts them.
[[nodiscard]] bool HasNonAscii(std::string_view text) noexcept {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// The <meta> that names the page's encoding: with a charset attribute, or the http-equiv form.
[[nodiscard]] const THtmlTag* CharsetMeta(const TCheckedPage& page) {
    for (const THtmlTag& tag : page.Tags()) {
        if (tag.Kind != THtmlTagKind::Start || !tag.NameIs("meta")) continue;
        if (tag.FindAttribute("charset")) return &tag;
        const TTagAttribute* equiv = tag.FindAttribute("http-equiv");
        if (equiv &&
            EqualsLower(page.Text().substr(equiv->ValueStart, equiv->ValueEnd - equiv->ValueStart), "content-type"))
            return &tag;
    }
    return nullptr;
}

// A name the element table lacks ends the work at once, so its attributes and quotes are not
// looked at here; AddStructureHints reports unknown elements.
void AddTagHints(TCheckedPage& page, const THtmlTag& tag) {
    const std::string name = LowerAscii(tag.Name);
    const THtmlElement* element = FindHtmlElement(name);
    if (!element) return;
    if (element->Obsolete()) {
        page.Add(THintKind::ObsoleteElement, tag.Start, tag.NameEnd(),
                 "Тег <" + name + "> устарел: " + std::string(element->Instead));
    }
    for (const TTagAttribute& attribute : tag.Attributes) {
        const TAttributeInfo info = LookUpAttribute(name, attribute.Name);
        if (info.Status != TAttributeStatus::Obsolete) continue;
        // ValueEnd stands before the closing quote, so a quoted value takes one byte more: for
        // align="left" at offset 20 the value is [27, 31) and the hint covers [20, 32).
        page.Add(THintKind::ObsoleteAttribute, attribute.NameStart, attribute.ValueEnd + (attribute.Quote ? 1 : 0),
                 "Атрибут " + LowerAscii(attribute.Name) + " устарел: " + std::string(info.Instead));
    }
    if (const TTagAttribute* open = page.QuoteLeftOpen(tag)) {
        // QuoteLeftOpen returns quoted values only, so the byte before ValueStart is the opening
        // quote and the subtraction can't wrap below zero.
        const std::size_t quote = open->ValueStart - 1;
        page.Add(THintKind::MissingQuote, quote, quote + 1,
                 "Кавычка значения атрибута " + LowerAscii(open->Name) +
                     " не закрыта: браузер примет за значение всё до следующей кавычки");
    }
    if (name == "img" && !tag.FindAttribute("alt")) {
        page.Add(THintKind::MissingAlt, tag.Start, tag.NameEnd(),
                 "У рисунка нет атрибута alt: его прочтёт тот, кто не видит рисунка");
    }
}

void AddCharsetHints(TCheckedPage& page) {
    const std::string_view text = page.Text();
    // ASCII bytes read the same in UTF-8 and Windows-1251, so a page without other bytes needs no
    // declaration. Past this line the text is not empty, which the [0, 1) ranges below rely on.
    if (!HasNonAscii(text)) return;
    const std::string declared = utf8::DeclaredCharset(text);
    const THtmlTag* meta = CharsetMeta(page);
    if (declared.empty()) {
        // The tags hold a declaration that DeclaredCharset did not report; the hint then goes on
        // that tag and speaks of its place, not of its absence.
        if (meta) {
            page.Add(THintKind::MissingCharset, meta->Start, meta->NameEnd(),
                     "<meta charset> стоит слишком далеко от начала: браузер ищет его в первых 1024 байтах");
            return;
        }
        // The hint goes where the declaration belongs: on the head tag, else on the html tag, else
        // on the page's first byte.
        const THtmlTag* at = page.FirstStartTag("head");
        if (!at) at = page.FirstStartTag("html");
        const std::string sentence = "Нет <meta charset>: браузер может показать буквы неверно";
        if (at) {
            page.Add(THintKind::MissingCharset, at->Start, at->NameEnd(), sentence);
        } else {
            page.Add(THintKind::MissingCharset, 0, 1, sentence);
        }
        return;
    }
    const bool agrees = page.IsUtf8() ? utf8::IsUtf8Label(declared) : utf8::IsCp1251Label(declared);
    if (agrees) return;
    // The name comes from DeclaredCharset and the tag from CharsetMeta, two separate searches, so
    // a name may come without a tag; the first byte then carries the hint.
    const std::size_t from = meta ? meta->Start : 0;
    page.Add(THintKind::WrongCharset, from, meta ? meta->End : 1,
             std::string("Страница записана в ") + (page.IsUtf8() ? "UTF-8" : "Windows-1251") +
                 ", а <meta> называет кодировку " + declared + ": браузер покажет буквы неверно");
}

}  // namespace

void AddMarkupHints(TCheckedPage& page) {
    for (const THtmlTag& tag : page.Tags()) {
        if (tag.Kind == THtmlTagKind::Start) AddTagHints(page, tag);
    }
    AddCharsetHints(page);
}

}  // namespace authoring
