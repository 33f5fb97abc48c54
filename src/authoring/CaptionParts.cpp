// The parts the authoring commands cut out of a menu item's caption.
#include "CaptionParts.h"

#include <algorithm>

namespace authoring {

namespace {

// Without the end mark find gives npos, and substr then returns the whole text.
[[nodiscard]] std::string_view BeforeFirst(std::string_view text, std::string_view end) noexcept {
    return text.substr(0, text.find(end));
}

// Without the start mark the text comes back whole, so callers also accept captions that lack the
// prefix.
[[nodiscard]] std::string_view AfterFirst(std::string_view text, std::string_view start) noexcept {
    const std::size_t at = text.find(start);
    return at == std::string_view::npos ? text : text.substr(at + start.size());
}

// Up to and including the first `end`; nullopt without one.
[[nodiscard]] std::optional<std::string_view> ThroughFirst(std::string_view text, char end) noexcept {
    const std::size_t at = text.find(end);
    if (at == std::string_view::npos) return std::nullopt;
    return text.substr(0, at + 1);
}

[[nodiscard]] std::string_view TrimBlanks(std::string_view text) noexcept {
    const std::size_t first = text.find_first_not_of(' ');
    // Past this test the text has a character that is no blank, so the search from the end must
    // succeed.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // Bytes of multi-byte UTF-8 characters lie outside A to Z, so Cyrillic text is untouched
        // whatever the locale.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string TagOfCaption(std::string_view caption) {
    // On an empty caption substr(1) would throw.
    if (caption.empty()) return {};
    return LowerAscii(BeforeFirst(caption.substr(1), ">"));
}

std::string AttributeOfCaption(std::string_view caption) {
    // The trimming matters for a caption without "... ": a leading blank would otherwise end the
    // name at once and leave it empty.
    return LowerAscii(BeforeFirst(AfterFirst(TrimBlanks(caption), "... "), " "));
}

// A leading blank gives an empty string, not nullopt; only a caption with no blank at all is
// refused.
std::optional<std::string> EntityOfCaption(std::string_view caption) {
    const std::size_t blank = caption.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    return std::string(caption.substr(0, blank));
}

std::optional<std::string> IdClassOfCaption(std::string_view caption) {
    const std::optional<std::string_view> name = ThroughFirst(caption, '=');
    if (!name) return std::nullopt;
    return LowerAscii(*name);
}

// The letters keep their case here, unlike in IdClassOfCaption.
std::optional<std::string> PropertyOfCaption(std::string_view caption) {
    const std::optional<std::string_view> property = ThroughFirst(caption, ':');
    if (!property) return std::nullopt;
    return std::string(*property);
}

std::string SelectorOfCaption(std::string_view caption) { return std::string(BeforeFirst(caption, " - ")); }

// An item without "= " is cut at its first blank from the start, which is how "_blank - новое
// окно" works.
std::string ValueSubmenuValue(std::string_view itemCaption) {
    return std::string(BeforeFirst(AfterFirst(itemCaption, "= "), " "));
}

std::string ValueItemValue(std::string_view itemCaption) { return std::string(BeforeFirst(itemCaption, " ")); }

// The result is a view into caption and must not outlive its text.
std::string_view MeaningOfCaption(std::string_view caption) {
    const std::size_t dash = caption.find(" - ");
    if (dash == std::string_view::npos) return {};
    std::string_view meaning = caption.substr(dash + 3);
    if (meaning.ends_with(')')) {
        // Only the last bracketed remark goes: "x - a (b) c (d)" gives "a (b) c".
        if (const std::size_t open = meaning.rfind(" ("); open != std::string_view::npos)
            meaning = meaning.substr(0, open);
    }
    while (meaning.ends_with(' ')) meaning.remove_suffix(1);
    return meaning;
}

// The words are views into text, which must outlive them; runs of blanks give no empty words.
std::vector<std::string_view> WordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(' '); start != std::string_view::npos;
         start = text.find_first_not_of(' ', start)) {
        // The last word has no blank after it, so npos becomes the text's size; the next search
        // from there finds nothing and ends the loop. In "a  bc" the words span 0 to 1 and 3 to 5.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

}  // namespace authoring
