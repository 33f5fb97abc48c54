// The tags of an HTML text, cut out as a browser's tokenizer cuts them.
#include "HtmlTags.h"

#include "MarkupChars.h"

#include <array>
#include <cstring>

namespace authoring {

namespace {

using namespace std::string_view_literals;

// Folds only A to Z; other bytes, such as those of Cyrillic letters, pass unchanged whatever the
// encoding.
[[nodiscard]] constexpr char Lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Elements whose content is not scanned for tags. The names must be in small letters, as
// EqualsLower folds only its other argument.
constexpr std::array kRawTextElements = {"script"sv, "style"sv,   "textarea"sv, "title"sv,    "xmp"sv,
                                         "iframe"sv, "noembed"sv, "noframes"sv, "plaintext"sv};

// Goes through the text once, left to right. Scan finds each "<", readTag decides what it starts,
// and the helpers move along the tag. The positions stored are byte offsets into the whole text.
class TTagScanner {
public:
    explicit TTagScanner(std::string_view text) : text_(text) {}

    std::vector<THtmlTag> Scan() {
        std::vector<THtmlTag> tags;
        std::size_t pos = 0;
        while (pos < text_.size()) {
            const void* found = std::memchr(text_.data() + pos, '<', text_.size() - pos);
            if (!found) break;
            pos = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
            THtmlTag tag;
            if (!readTag(pos, tag)) {
                // This "<" is text, so the search goes on one byte later: in "a < b <i>" the one
                // at 2 is passed over and the tag starts at 6.
                ++pos;
                continue;
            }
            pos = tag.End;
            // A start tag cut off by the end of the text has no content to skip, and one ending in
            // "/>" is taken to have none.
            if (tag.Kind == THtmlTagKind::Start && tag.Closed && !tag.SelfClosing) {
                for (const std::string_view raw : kRawTextElements) {
                    if (!tag.NameIs(raw)) continue;
                    // Scanning goes on at the end tag's "<", so that tag is read in its turn while
                    // a "<" in the content is not. In "<script>a<b</script>" End is 8 and
                    // ContentEnd 11.
                    tag.ContentEnd = rawTextEnd(pos, raw);
                    pos = tag.ContentEnd;
                    break;
                }
            }
            tags.push_back(std::move(tag));
        }
        return tags;
    }

private:
    // Lets the code look ahead without checking bounds. A zero byte in the text looks the same as
    // its end.
    [[nodiscard]] char at(std::size_t i) const noexcept { return i < text_.size() ? text_[i] : '\0'; }

    // The tag that starts with the "<" at start; false when that "<" is text.
    bool readTag(std::size_t start, THtmlTag& tag) {
        tag.Start = start;
        const char next = at(start + 1);
        if (IsAsciiLetter(next)) {
            tag.Kind = THtmlTagKind::Start;
            readName(start + 1, tag);
            readAttributes(tag.NameEnd(), tag);
        } else if (next == '/' && IsAsciiLetter(at(start + 2))) {
            tag.Kind = THtmlTagKind::End;
            readName(start + 2, tag);
            // What follows the name of an end tag means nothing to a browser, quotes included.
            closeAt(text_.find('>', tag.NameEnd()), tag);
        } else if (text_.compare(start, 4, "<!--") == 0) {
            // Tested before the declarations, since "<!--" also begins with "<!", and a comment
            // may hold a ">" that does not end it.
            tag.Kind = THtmlTagKind::Comment;
            closeAt(commentEnd(start + 4), tag);
        } else if (next == '!' || next == '?' || next == '/') {
            // "</>" is dropped by a browser, and "</3" taken for a comment like "<!x>".
            tag.Kind = THtmlTagKind::Declaration;
            // The search starts right after the two opening characters, so the ">" of "</>" or
            // "<!>" itself ends the tag.
            closeAt(text_.find('>', start + 2), tag);
        } else {
            return false;
        }
        // 0 stands for not set, which no real end can be, since End lies past the "<". Scan later
        // moves it for raw text elements.
        if (tag.ContentEnd == 0) tag.ContentEnd = tag.End;
        return true;
    }

    // The ">" that ends a comment whose text starts at body ("<!-->" and "<!--->" are whole
    // comments), or npos.
    [[nodiscard]] std::size_t commentEnd(std::size_t body) const noexcept {
        if (at(body) == '>') return body;
        if (at(body) == '-' && at(body + 1) == '>') return body + 1;
        const std::size_t dashes = text_.find("-->", body);
        const std::size_t bang = text_.find("--!>", body);
        // npos is the largest value, so a missing ending loses the comparison. Both results point
        // at the ">" itself: 3 past the start of "--!>", 2 past that of "-->".
        if (bang < dashes) return bang + 3;
        return dashes == std::string_view::npos ? dashes : dashes + 2;
    }

    void readName(std::size_t from, THtmlTag& tag) const {
        // Only a blank, "/" or ">" ends the name, so "<a<b>" is one tag named "a<b".
        std::size_t end = from;
        while (end < text_.size() && !IsMarkupSpace(text_[end]) && text_[end] != '/' && text_[end] != '>') ++end;
        tag.NameStart = from;
        tag.Name = text_.substr(from, end - from);
    }

    // The tag ends after the ">" at gt, or at the end of the text when there is none.
    void closeAt(std::size_t gt, THtmlTag& tag) const {
        // With no ">" the tag takes the rest of the text, which also ends the scan.
        tag.Closed = gt != std::string_view::npos && gt < text_.size();
        tag.End = tag.Closed ? gt + 1 : text_.size();
    }

    void readAttributes(std::size_t pos, THtmlTag& tag) const {
        for (;;) {
            while (pos < text_.size() && (IsMarkupSpace(text_[pos]) || text_[pos] == '/')) {
                // Only a "/" directly before the ">" makes the tag self-closing; any other between
                // attributes is skipped like a blank.
                if (text_[pos] == '/' && at(pos + 1) == '>') {
                    tag.SelfClosing = true;
                    closeAt(pos + 1, tag);
                    return;
                }
                ++pos;
            }
            if (pos >= text_.size()) {
                closeAt(std::string_view::npos, tag);
                return;
            }
            if (text_[pos] == '>') {
                closeAt(pos, tag);
                return;
            }
            TTagAttribute attribute;
            attribute.NameStart = pos;
            // A "=" may begin a name; after the first character it ends it.
            std::size_t end = pos + 1;
            while (end < text_.size() && !IsMarkupSpace(text_[end]) && text_[end] != '/' && text_[end] != '>' &&
                   text_[end] != '=')
                ++end;
            attribute.Name = text_.substr(pos, end - pos);
            // Without a "=" the value stays an empty range at the end of the name.
            attribute.ValueStart = attribute.ValueEnd = end;
            pos = end;
            // Looks past the blanks without moving pos, which stays at the name's end unless a "="
            // follows. So "a = b" is one attribute with a value, and "a b" is two.
            std::size_t after = pos;
            while (after < text_.size() && IsMarkupSpace(text_[after])) ++after;
            if (at(after) == '=') {
                pos = readValue(after + 1, attribute);
            }
            // Repeated names are all kept, in order; FindAttribute returns the first.
            tag.Attributes.push_back(attribute);
        }
    }

    // The value after the "=" at from - 1; returns where the tag goes on.
    std::size_t readValue(std::size_t from, TTagAttribute& attribute) const {
        while (from < text_.size() && IsMarkupSpace(text_[from])) ++from;
        // Set even when nothing follows the "=", so "<a b=>" differs from "<a b>" though both
        // values are empty.
        attribute.HasValue = true;
        const char quote = at(from);
        if (quote == '"' || quote == '\'') {
            attribute.Quote = quote;
            attribute.ValueStart = from + 1;
            const std::size_t close = text_.find(quote, from + 1);
            // An unclosed quote takes the rest of the text as its value, and the tag then counts
            // as not closed.
            attribute.ValueEnd = close == std::string_view::npos ? text_.size() : close;
            return close == std::string_view::npos ? text_.size() : close + 1;
        }
        std::size_t end = from;
        while (end < text_.size() && !IsMarkupSpace(text_[end]) && text_[end] != '>') ++end;
        // A "/" belongs to an unquoted value: "<a href=x/>" has the value "x/" and is not
        // self-closing.
        attribute.ValueStart = from;
        attribute.ValueEnd = end;
        return end;
    }

    // Where the text of a raw element that starts at from ends: at its end tag's "<".
    [[nodiscard]] std::size_t rawTextEnd(std::size_t from, std::string_view lowerName) const {
        // Nothing ends this element, so no end tag is looked for.
        if (lowerName == "plaintext") return text_.size();
        for (std::size_t pos = text_.find("</", from); pos != std::string_view::npos; pos = text_.find("</", pos + 2)) {
            const std::size_t name = pos + 2;
            // Too little text is left for the name, and later matches would have even less.
            if (name + lowerName.size() > text_.size()) break;
            if (!EqualsLower(text_.substr(name, lowerName.size()), lowerName)) continue;
            const char after = at(name + lowerName.size());
            // The name must end here, so "</scripts>" does not end a script. The zero also accepts
            // an end tag cut off by the end of the text.
            if (IsMarkupSpace(after) || after == '/' || after == '>' || after == '\0') return pos;
        }
        return text_.size();
    }

    std::string_view text_;
};

}  // namespace

// Only the first argument is folded; a capital in lowerB never matches.
bool EqualsLower(std::string_view a, std::string_view lowerB) noexcept {
    if (a.size() != lowerB.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != lowerB[i]) return false;
    }
    return true;
}

bool HoldsRawText(std::string_view lowerName) noexcept {
    for (const std::string_view raw : kRawTextElements) {
        if (raw == lowerName) return true;
    }
    return false;
}

bool THtmlTag::NameIs(std::string_view lowerName) const noexcept { return EqualsLower(Name, lowerName); }

// The pointer leads into Attributes and holds only while that list is unchanged.
const TTagAttribute* THtmlTag::FindAttribute(std::string_view lowerName) const noexcept {
    for (const TTagAttribute& attribute : Attributes) {
        if (EqualsLower(attribute.Name, lowerName)) return &attribute;
    }
    return nullptr;
}

std::vector<THtmlTag> ScanHtmlTags(std::string_view text) { return TTagScanner(text).Scan(); }

}  // namespace authoring
