// Letter case of UTF-8 text for a search that ignores it: Unicode's simple case folding (Cyrillic,
// Latin with diacritics, Greek and every other cased script), and a finder that matches folded text
// and answers in positions of the text as it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace utf8 {

// Appends text with every character folded; bad bytes stay as they are. Returns whether every
// character kept its length in bytes, so that an offset into what was appended is the same offset
// into text. When it did not and `origin` is given, origin receives for each appended byte the
// offset in text of the character it belongs to, and one more entry, text.size().
bool FoldCase(std::string_view text, std::string& out, std::vector<std::uint32_t>* origin = nullptr);

// The folded form of text.
[[nodiscard]] std::string Folded(std::string_view text);

// A match: where it starts in the text searched and how many bytes it takes there.
struct TFoundText {
    std::size_t Start = 0;
    std::size_t Length = 0;
    friend bool operator==(const TFoundText&, const TFoundText&) = default;
};

// Finds a text ignoring case. A match covers whole clusters: it neither starts nor ends inside a
// user-perceived character of the text searched ("е" is not found in "е́").
class TFoldedFinder {
public:
    explicit TFoldedFinder(std::string_view needle);

    [[nodiscard]] bool Empty() const noexcept { return needle_.empty(); }
    // The first match that starts at or after byte `from` of hay (from a character boundary).
    [[nodiscard]] std::optional<TFoundText> FindFirst(std::string_view hay, std::size_t from = 0) const;
    // The last match that ends at or before byte `end` of hay.
    [[nodiscard]] std::optional<TFoundText> FindLast(std::string_view hay, std::size_t end) const;

private:
    std::string needle_;
};

}  // namespace utf8
