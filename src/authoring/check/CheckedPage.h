// A page under check: its text, lines and tags, which every part of the check reads, and the
// hints they add.
#pragma once

#include "HtmlTags.h"
#include "PageHint.h"
#include "PageLines.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace authoring {

class TCheckedPage {
public:
    // text in the page's own encoding, lines broken by "\n"; a style sheet has no tags.
    TCheckedPage(std::string_view text, bool isUtf8, bool isStyleSheet);

    [[nodiscard]] std::string_view Text() const noexcept { return text_; }
    [[nodiscard]] const TPageLines& Lines() const noexcept { return lines_; }
    [[nodiscard]] bool IsUtf8() const noexcept { return lines_.IsUtf8(); }
    [[nodiscard]] const std::vector<THtmlTag>& Tags() const noexcept { return tags_; }

    // The tag that begins at offset, or nullptr.
    [[nodiscard]] const THtmlTag* TagAt(std::size_t offset) const noexcept;
    // The tag offset lies inside of ("<" included, the end excluded), or nullptr.
    [[nodiscard]] const THtmlTag* TagAround(std::size_t offset) const noexcept;
    // The first tag of the kind and name (in small letters) that begins at or after offset.
    [[nodiscard]] const THtmlTag* NextTag(std::size_t offset, THtmlTagKind kind, std::string_view lowerName) const;
    // The first start tag of that name, or nullptr.
    [[nodiscard]] const THtmlTag* FirstStartTag(std::string_view lowerName) const;

    // The attribute of the tag whose quote was not closed where it should be: the first quoted
    // value that runs to the end of the text or holds a tag ("<p", "</", "<!"), which a browser
    // takes for the value too. nullptr when there is none.
    [[nodiscard]] const TTagAttribute* QuoteLeftOpen(const THtmlTag& tag) const noexcept;

    // The 1-based line number of offset, as a hint's text quotes it.
    [[nodiscard]] int LineNumber(std::size_t offset) const noexcept { return lines_.LineOf(offset) + 1; }

    // A hint on the bytes [from, to) (one column at least).
    void Add(THintKind kind, std::size_t from, std::size_t to, std::string text);

    [[nodiscard]] std::vector<TPageHint>& Hints() noexcept { return hints_; }

private:
    std::string_view text_;
    TPageLines lines_;
    std::vector<THtmlTag> tags_;
    std::vector<TPageHint> hints_;
};

}  // namespace authoring
