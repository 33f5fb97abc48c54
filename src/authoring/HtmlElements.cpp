// The HTML elements the program knows, made of the menus' tag captions and the element rows.
#include "HtmlElements.h"

#include "CaptionParts.h"
#include "HtmlElementData.h"
#include "MenuTable.h"

#include <algorithm>
#include <map>
#include <utility>

namespace authoring {

namespace {

// A binary search that compares bytes exactly: the vector must be sorted as the constructor below
// sorts it, and the word must already be in small letters.
[[nodiscard]] bool Contains(const std::vector<std::string_view>& sorted, std::string_view word) {
    return std::binary_search(sorted.begin(), sorted.end(), word);
}

// The length test keeps out a bare "<>". The ">" may stand anywhere after the "<", so text may
// follow the tag.
[[nodiscard]] bool IsTagCaption(std::string_view caption) noexcept {
    return caption.size() > 2 && caption.front() == '<' && caption.find('>') != std::string_view::npos;
}

// The attribute an item of the menus is for ("         ... BGCOLOR - цвет фона", `ID="" - …`);
// empty for any other item.
[[nodiscard]] std::string AttributeOfItem(const TMenuItem& item) {
    if (item.Caption.find("... ") != std::string_view::npos) return AttributeOfCaption(item.Caption);
    // These items name their attribute in another form, of which the last character is dropped.
    // The check for an empty name comes first because pop_back on an empty string is undefined.
    if (item.Handler == "IDClassClick") {
        std::string name = IdClassOfCaption(item.Caption).value_or("");
        if (!name.empty()) name.pop_back();
        return name;
    }
    return {};
}

// Built whole in the constructor and only read afterwards, so the pointers and spans it hands out
// stay valid. Most texts are views into the menu items and data rows, which must outlive the
// table.
class TElementTable {
public:
    TElementTable() {
        // Must run before the attribute caption rows are added below: it files the menus' captions
        // first, and emplace never replaces an entry, so the menus win over the rows.
        const std::map<std::string, std::string_view> menuCaptions = readMenus();
        for (const TElementRow& row : ElementRows()) {
            THtmlElement element;
            element.Name = row.Name;
            const auto menu = menuCaptions.find(std::string(row.Name));
            // The row's own caption counts only when no menu item gave the tag a meaning.
            element.Caption = std::string(menu != menuCaptions.end() ? menu->second : row.Caption);
            // Each flag is tested by its bit, so a row with kVoid | kPhrasing (3) gets EndTag
            // false and Phrasing true.
            element.EndTag = (row.Flags & kVoid) == 0;
            element.Phrasing = (row.Flags & kPhrasing) != 0;
            element.Instead = row.Instead;
            element.Attributes = WordsOf(row.Attributes);
            // LookUpAttribute searches this list with Contains, which needs it sorted.
            std::sort(element.Attributes.begin(), element.Attributes.end());
            elements_.push_back(std::move(element));
        }
        // Find relies on this order. It must follow the loop, since the rows come in no particular
        // order.
        std::sort(elements_.begin(), elements_.end(),
                  [](const THtmlElement& a, const THtmlElement& b) { return a.Name < b.Name; });
        globals_.assign(GlobalAttributeNames().begin(), GlobalAttributeNames().end());
        std::sort(globals_.begin(), globals_.end());
        handlers_.assign(EventHandlerNames().begin(), EventHandlerNames().end());
        std::sort(handlers_.begin(), handlers_.end());
        for (const TObsoleteAttributeRow& row : ObsoleteAttributeRows()) {
            for (const std::string_view element : WordsOf(row.Elements)) {
                // The first row for a pair wins, as the rows are ordered.
                obsolete_.emplace(Key(element, row.Name), row.Instead);
            }
        }
        // Fills the gaps only: a name the menus have already described keeps their meaning.
        for (const TAttributeCaptionRow& row : AttributeCaptionRows())
            attributeCaptions_.emplace(row.Name, row.Caption);
    }

    [[nodiscard]] std::span<const THtmlElement> Elements() const noexcept { return elements_; }

    [[nodiscard]] const THtmlElement* Find(std::string_view name) const {
        const std::string lower = LowerAscii(name);
        const auto at = std::lower_bound(elements_.begin(), elements_.end(), lower,
                                         [](const THtmlElement& e, const std::string& n) { return e.Name < n; });
        // lower_bound gives the first name not less than the one sought, which may be a different
        // element or the end, hence both tests.
        return at != elements_.end() && at->Name == lower ? &*at : nullptr;
    }

    // Expects small letters, as the lists and both prefixes are compared exactly; LookUpAttribute
    // lowers the name first.
    [[nodiscard]] bool IsGlobal(std::string_view attribute) const {
        return Contains(globals_, attribute) || Contains(handlers_, attribute) || attribute.starts_with("data-") ||
               attribute.starts_with("aria-");
    }

    [[nodiscard]] std::span<const std::string_view> Globals() const noexcept { return globals_; }

    // A pointer, so that a pair without a row (nullptr) differs from a row whose text is empty.
    [[nodiscard]] const std::string_view* ObsoleteInstead(std::string_view element, std::string_view attribute) const {
        const auto at = obsolete_.find(Key(element, attribute));
        return at == obsolete_.end() ? nullptr : &at->second;
    }

    // The pair is tried before the attribute alone: for "img" and "width", first the key "img
    // width", then "width".
    [[nodiscard]] std::string_view Caption(std::string_view element, std::string_view attribute) const {
        if (const auto at = attributeCaptions_.find(Key(element, attribute)); at != attributeCaptions_.end())
            return at->second;
        if (const auto at = attributeCaptions_.find(std::string(attribute)); at != attributeCaptions_.end())
            return at->second;
        return {};
    }

private:
    // The blank keeps the two names apart and lets pair keys share attributeCaptions_ with keys
    // that are an attribute alone.
    [[nodiscard]] static std::string Key(std::string_view element, std::string_view attribute) {
        return std::string(element) + ' ' + std::string(attribute);
    }

    // The meanings of the tags the menus insert, and those of their attribute items (filed under
    // the tag item they follow in their menu, and under the attribute alone for the first one).
    std::map<std::string, std::string_view> readMenus() {
        std::map<std::string, std::string_view> tags;
        // Kept per parent menu, so that a tag item in one menu does not claim the attribute items
        // of another.
        std::map<std::string_view, std::string> lastTagIn;
        for (const TMenuItem& item : MenuItems()) {
            if (IsTagCaption(item.Caption)) {
                const std::string tag = TagOfCaption(item.Caption);
                // Noted before the meaning is checked: a tag item without a meaning still owns the
                // attribute items after it.
                lastTagIn[item.Parent] = tag;
                const std::string_view meaning = MeaningOfCaption(item.Caption);
                if (meaning.empty()) continue;
                auto [at, added] = tags.emplace(tag, meaning);
                // The shortest meaning wins; of two equally short ones the first stays.
                if (!added && meaning.size() < at->second.size()) at->second = meaning;
                continue;
            }
            const std::string attribute = AttributeOfItem(item);
            const std::string_view meaning = MeaningOfCaption(item.Caption);
            if (attribute.empty() || meaning.empty()) continue;
            // An attribute item with no tag item before it in its menu is filed under the
            // attribute alone.
            if (const auto tag = lastTagIn.find(item.Parent); tag != lastTagIn.end())
                attributeCaptions_.emplace(Key(tag->second, attribute), meaning);
            attributeCaptions_.emplace(attribute, meaning);
        }
        return tags;
    }

    std::vector<THtmlElement> elements_;
    std::vector<std::string_view> globals_;
    std::vector<std::string_view> handlers_;
    std::map<std::string, std::string_view> obsolete_;
    // Holds two kinds of key, "element attribute" and "attribute"; the first entry for a key
    // stays.
    std::map<std::string, std::string_view, std::less<>> attributeCaptions_;
};

// Built at the first call, which the language makes thread-safe, and so independent of the order
// in which other static objects are set up.
[[nodiscard]] const TElementTable& Table() {
    static const TElementTable table;
    return table;
}

}  // namespace

std::span<const THtmlElement> HtmlElements() { return Table().Elements(); }

const THtmlElement* FindHtmlElement(std::string_view name) { return Table().Find(name); }

// Tests for a small first letter without folding, so callers lower the name first. "a-b" passes;
// "a-" is too short.
bool IsCustomElementName(std::string_view name) noexcept {
    return name.size() > 2 && name.front() >= 'a' && name.front() <= 'z' && name.find('-') != std::string_view::npos;
}

// The order of the tests decides the answer: an element's own attribute is current even if an
// obsolete row names the pair, and an obsolete row beats the global list. An element missing from
// the table still goes through the last two tests.
TAttributeInfo LookUpAttribute(std::string_view elementName, std::string_view attributeName) {
    const std::string element = LowerAscii(elementName);
    const std::string attribute = LowerAscii(attributeName);
    const TElementTable& table = Table();
    if (IsCustomElementName(element)) return {TAttributeStatus::Current, {}};
    const THtmlElement* known = table.Find(element);
    if (known && (known->Obsolete() || Contains(known->Attributes, attribute))) return {TAttributeStatus::Current, {}};
    if (const std::string_view* instead = table.ObsoleteInstead(element, attribute))
        return {TAttributeStatus::Obsolete, *instead};
    if (table.IsGlobal(attribute)) return {TAttributeStatus::Current, {}};
    return {};
}

std::vector<std::string_view> AttributesOf(std::string_view elementName) {
    std::vector<std::string_view> names;
    if (const THtmlElement* element = FindHtmlElement(elementName)) names = element->Attributes;
    for (const std::string_view global : Table().Globals()) {
        // A linear search, because the list is no longer sorted as a whole once globals follow the
        // element's own names.
        if (std::find(names.begin(), names.end(), global) == names.end()) names.push_back(global);
    }
    return names;
}

// Both names are lowered because the keys are compared exactly. The view returned points to the
// stored meaning, not to these temporary strings.
std::string_view AttributeCaption(std::string_view element, std::string_view attribute) {
    return Table().Caption(LowerAscii(element), LowerAscii(attribute));
}

}  // namespace authoring
