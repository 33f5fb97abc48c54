// A page made to declare UTF-8.
#include "Utf8Declaration.h"

#include "HtmlTags.h"

#include <algorithm>

namespace authoring {

namespace {

constexpr std::string_view kDeclaration = "<meta charset=\"utf-8\">";
constexpr std::string_view kLabel = "utf-8";

// Holds the page twice: as lines, which are edited, and joined into one text, which the tag
// scanner reads and whose offsets it reports. An edit changes only the lines, so offsets and tags
// describe the page before it.
class TPage {
public:
    explicit TPage(std::vector<std::string> lines) : lines_(std::move(lines)) {
        // Guarantees at least one line, so starts_ is never empty; an empty page comes out as the
        // declaration followed by an empty line.
        if (lines_.empty()) lines_.emplace_back();
        for (const std::string& line : lines_) {
            // Taken before the line is appended, and each line adds one '\n': "ab" and "cd" start
            // at 0 and 3.
            starts_.push_back(text_.size());
            text_ += line;
            text_ += '\n';
        }
        tags_ = ScanHtmlTags(text_);
    }

    [[nodiscard]] const std::vector<THtmlTag>& Tags() const noexcept { return tags_; }
    [[nodiscard]] std::string_view Text() const noexcept { return text_; }

    // The bytes [from, to) of the text, on one line, replaced by s.
    TDeclaredPage Replace(std::size_t from, std::size_t to, std::string_view s) {
        const auto [line, col] = at(from);
        lines_[line].replace(col, to - from, s);
        return done(line, col);
    }

    // s put in after the tag that ends at `end`: on a line of its own below, indented as that
    // line, when nothing else follows the tag there.
    TDeclaredPage InsertAfter(std::size_t end, std::string_view s) {
        const auto [line, col] = at(end);
        const std::string& text = lines_[line];
        // Searching from col, just past the tag, finds nothing when only blanks or the line's end
        // remain. A line "<head><title>" fails this test and gets the declaration between its two
        // tags.
        if (text.find_first_not_of(" \t", col) == std::string::npos) {
            // Copied before the insertion below, which may move the strings and leave the
            // reference text dangling.
            const std::string indent = text.substr(0, text.find_first_not_of(" \t"));
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(line) + 1, indent + std::string(s));
            return done(line + 1, indent.size());
        }
        lines_[line].insert(col, s);
        return done(line, col);
    }

    TDeclaredPage InsertFirstLine(std::string_view s) {
        lines_.insert(lines_.begin(), std::string(s));
        return done(0, 0);
    }

private:
    [[nodiscard]] std::pair<std::size_t, std::size_t> at(std::size_t offset) const {
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
        const std::size_t line = static_cast<std::size_t>(after - starts_.begin()) - 1;
        return {line, offset - starts_[line]};
    }

    TDeclaredPage done(std::size_t line, std::size_t col) {
        // Moves the lines out, so a TPage is good for one edit; DeclareUtf8 returns straight after
        // each.
        return {std::move(lines_), static_cast<int>(line), static_cast<int>(col)};
    }

    std::vector<std::string> lines_;
    std::vector<std::size_t> starts_;
    std::string text_;
    std::vector<THtmlTag> tags_;
};

[[nodiscard]] char Lower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Where "charset=" begins in a content value, in any letter case.
[[nodiscard]] std::size_t FindCharset(std::string_view value) {
    constexpr std::string_view kKey = "charset=";
    // Adding the key's length to i, rather than subtracting it from the size, keeps a value
    // shorter than the key from wrapping around.
    for (std::size_t i = 0; i + kKey.size() <= value.size(); ++i) {
        bool same = true;
        for (std::size_t k = 0; k < kKey.size() && same; ++k) same = Lower(value[i + k]) == kKey[k];
        if (same) return i;
    }
    return std::string_view::npos;
}

}  // namespace

TDeclaredPage DeclareUtf8(std::vector<std::string> lines) {
    TPage page(std::move(lines));
    const std::string_view text = page.Text();
    for (const THtmlTag& tag : page.Tags()) {
        if (tag.Kind != THtmlTagKind::Start || !tag.NameIs("meta")) continue;
        // A charset attribute without a value names no encoding, so the tag is still tried as an
        // http-equiv one.
        if (const TTagAttribute* charset = tag.FindAttribute("charset"); charset && charset->HasValue)
            return page.Replace(charset->ValueStart, charset->ValueEnd, kLabel);
        const TTagAttribute* equiv = tag.FindAttribute("http-equiv");
        const TTagAttribute* content = tag.FindAttribute("content");
        if (!equiv || !content ||
            !EqualsLower(text.substr(equiv->ValueStart, equiv->ValueEnd - equiv->ValueStart), "content-type"))
            continue;
        const std::string_view value = text.substr(content->ValueStart, content->ValueEnd - content->ValueStart);
        const std::size_t key = FindCharset(value);
        // A content type without a charset is left as it is, and the search goes on to later
        // <meta> tags.
        if (key == std::string_view::npos) continue;
        // 8 is the length of "charset=". In "text/html; charset=koi8-r; x" the key is at 11, so
        // the name starts at 19 and ends at the next ';', leaving the rest untouched.
        const std::size_t from = content->ValueStart + key + 8;
        std::size_t to = from;
        while (to < content->ValueEnd && text[to] != ';' && text[to] != ' ') ++to;
        return page.Replace(from, to, kLabel);
    }
    // The names are the outer loop so that <head> wins even though <html> normally stands earlier
    // in the page.
    for (const std::string_view where : {"head", "html"}) {
        for (const THtmlTag& tag : page.Tags()) {
            if (tag.Kind == THtmlTagKind::Start && tag.Closed && tag.NameIs(where))
                return page.InsertAfter(tag.End, kDeclaration);
        }
    }
    return page.InsertFirstLine(kDeclaration);
}

}  // namespace authoring
