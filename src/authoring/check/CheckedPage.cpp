// A page under check: its text, lines and tags, and the hints found in it.
#include "CheckedPage.h"

#include <algorithm>

namespace authoring {

// A style sheet is given no tags, so every tag lookup on it returns nullptr.
TCheckedPage::TCheckedPage(std::string_view text, bool isUtf8, bool isStyleSheet)
    : text_(text), lines_(text, isUtf8), tags_(isStyleSheet ? std::vector<THtmlTag>{} : ScanHtmlTags(text)) {}

const THtmlTag* TCheckedPage::TagAt(std::size_t offset) const noexcept {
    // The binary searches here rely on tags_ being in ascending order of Start.
    const auto at = std::lower_bound(tags_.begin(), tags_.end(), offset,
                                     [](const THtmlTag& tag, std::size_t o) { return tag.Start < o; });
    return at != tags_.end() && at->Start == offset ? &*at : nullptr;
}

const THtmlTag* TCheckedPage::TagAround(std::size_t offset) const noexcept {
    // Steps back from the first tag starting after offset to the last one starting at or before
    // it. End is exclusive: a tag from 10 to 16 contains 10 and 15 but not 16.
    const auto after = std::upper_bound(tags_.begin(), tags_.end(), offset,
                                        [](std::size_t o, const THtmlTag& tag) { return o < tag.Start; });
    if (after == tags_.begin()) return nullptr;
    const THtmlTag& tag = *(after - 1);
    return offset < tag.End ? &tag : nullptr;
}

const THtmlTag* TCheckedPage::NextTag(std::size_t offset, THtmlTagKind kind, std::string_view lowerName) const {
    // A tag starting exactly at offset counts, so a caller looking for the one after a found tag
    // must pass a larger offset.
    auto at = std::lower_bound(tags_.begin(), tags_.end(), offset,
                               [](const THtmlTag& tag, std::size_t o) { return tag.Start < o; });
    for (; at != tags_.end(); ++at) {
        if (at->Kind == kind && at->NameIs(lowerName)) return &*at;
    }
    return nullptr;
}

const THtmlTag* TCheckedPage::FirstStartTag(std::string_view lowerName) const {
    return NextTag(0, THtmlTagKind::Start, lowerName);
}

// Judges by what a quoted value has swallowed: the rest of the text, or something that looks like
// markup. The first such attribute is returned.
const TTagAttribute* TCheckedPage::QuoteLeftOpen(const THtmlTag& tag) const noexcept {
    for (const TTagAttribute& attribute : tag.Attributes) {
        // Only a srcdoc holds a page of markup.
        if (!attribute.Quote || EqualsLower(attribute.Name, "srcdoc")) continue;
        // A closed value has at least its closing quote after it, so one that reaches the text's
        // end was never closed.
        if (attribute.ValueEnd >= text_.size()) return &attribute;
        const std::string_view value = text_.substr(attribute.ValueStart, attribute.ValueEnd - attribute.ValueStart);
        for (std::size_t lt = value.find('<'); lt != std::string_view::npos; lt = value.find('<', lt + 1)) {
            // A '<' counts only before a letter, '/' or '!', so "a < b" passes; the '\0' stands in
            // when '<' is the value's last character.
            const char next = lt + 1 < value.size() ? value[lt + 1] : '\0';
            if ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || next == '/' || next == '!')
                return &attribute;
        }
    }
    return nullptr;
}

void TCheckedPage::Add(THintKind kind, std::size_t from, std::size_t to, std::string text) {
    TPageHint hint;
    hint.Kind = kind;
    from = std::min(from, text_.size());
    hint.Line = lines_.LineOf(from);
    hint.Column = lines_.ColumnOf(from);
    // A to before from is treated as an empty range instead of a negative length.
    hint.Length = lines_.ColumnsBetween(from, std::max(from, to));
    const std::size_t start = lines_.LineStart(hint.Line);
    // From and To are offsets within the first line only, while Length covers the whole range. For
    // a line from 100 to 120 and a range 110 to 150, From is 10 and To is cut to 20.
    const std::size_t end = start + lines_.Line(hint.Line).size();
    hint.From = static_cast<int>(from - start);
    hint.To = static_cast<int>(std::clamp(to, from, end) - start);
    hint.Text = std::move(text);
    hints_.push_back(std::move(hint));
}

}  // namespace authoring
