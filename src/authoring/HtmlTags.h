// The tags of an HTML text, cut out as a browser's tokenizer cuts them: start and end tags with
// their attributes, comments and declarations; the text of <script>, <style> and their kind is
// passed over whole, as a browser does not look for tags in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace authoring {

// Positions are byte offsets into the text the tags were found in.
struct TTagAttribute {
    std::string_view Name;  // as written
    std::size_t NameStart = 0;
    // The value without its quotes; both at the name's end when there is no value.
    std::size_t ValueStart = 0;
    std::size_t ValueEnd = 0;
    bool HasValue = false;
    char Quote = 0;  // '"' or '\'', 0 for a value without quotes

    [[nodiscard]] std::size_t NameEnd() const noexcept { return NameStart + Name.size(); }
};

enum class THtmlTagKind : std::uint8_t {
    Start,
    End,
    Comment,      // <!-- … -->
    Declaration,  // <!DOCTYPE html>, and what a browser takes for a comment: <!…>, <?…>
};

struct THtmlTag {
    THtmlTagKind Kind = THtmlTagKind::Start;
    std::size_t Start = 0;  // the "<"
    // After the ">", or the end of the text when the tag runs to it (Closed is then false).
    std::size_t End = 0;
    std::string_view Name;  // as written; empty for comments and declarations
    std::size_t NameStart = 0;
    bool Closed = false;
    bool SelfClosing = false;  // ends with "/>"
    std::vector<TTagAttribute> Attributes;
    // For a start tag whose text is no markup (<script>, <style>, <textarea>, <title>, …): where
    // that text ends, at the "<" of its end tag or at the end of the text. End otherwise.
    std::size_t ContentEnd = 0;

    [[nodiscard]] std::size_t NameEnd() const noexcept { return NameStart + Name.size(); }
    // The name equals lowerName (in small letters) whatever the letter case of the text.
    [[nodiscard]] bool NameIs(std::string_view lowerName) const noexcept;
    // The first attribute of that name (given in small letters), or nullptr.
    [[nodiscard]] const TTagAttribute* FindAttribute(std::string_view lowerName) const noexcept;
};

// Whether a equals lowerB (in small letters) in any letter case of a; ASCII letters only.
[[nodiscard]] bool EqualsLower(std::string_view a, std::string_view lowerB) noexcept;

// The element a start tag of that name (in small letters) begins holds text and no markup, up to
// its own end tag.
[[nodiscard]] bool HoldsRawText(std::string_view lowerName) noexcept;

// Every tag of text, in order.
[[nodiscard]] std::vector<THtmlTag> ScanHtmlTags(std::string_view text);

}  // namespace authoring
