// The stored list entries taken apart.
#include "SplitEntries.h"

#include <optional>

#include "ztTextCase.h"

namespace settings {

// Takes "|"-separated entries apart and joins them again. SplitRule and SplitShortcut both cut at
// the first bar through splitAtFirstBar, which limits the remainder with Utf8Prefix. That limit
// counts code points: each step takes one byte and then its continuation bytes, so a two-byte "Ш"
// counts once and is never cut in half.
std::string Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < count; ++chars) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(text.substr(0, end));
}

namespace {

constexpr std::size_t kMaxPart = 999;

// The text before the first "|" and, when there is one, at most 999 characters after it.
struct TFirstSplit {
    std::string_view Head;
    std::optional<std::string> Tail;
};

TFirstSplit splitAtFirstBar(std::string_view entry) {
    const std::size_t bar = entry.find('|');
    if (bar == std::string_view::npos) return {entry, std::nullopt};
    return {entry.substr(0, bar), Utf8Prefix(entry.substr(bar + 1), kMaxPart)};
}

}  // namespace

TRule SplitRule(std::string_view entry) {
    const TFirstSplit first = splitAtFirstBar(entry);
    TRule r;
    r.Mask = zt::Utf8Lower(first.Head);
    if (first.Tail) {
        // The tail was already cut to 999 characters, so command, bar and description share that
        // limit. "*.HTT|htt|a|b" gives "*.htt", "htt" and "a|b". rest.Head points into first.Tail,
        // which must outlive it.
        const TFirstSplit rest = splitAtFirstBar(*first.Tail);
        r.Command = std::string(rest.Head);
        r.Description = rest.Tail.value_or(std::string());
    }
    return r;
}

TShortcutEntry SplitShortcut(std::string_view entry) {
    TFirstSplit first = splitAtFirstBar(entry);
    return {std::string(first.Head), std::move(first.Tail).value_or(std::string())};
}

std::string JoinRule(const TRule& rule) { return rule.Mask + '|' + rule.Command + '|' + rule.Description; }

std::string JoinShortcut(const TShortcutEntry& entry) { return entry.Shortcut + '|' + entry.Text; }

}  // namespace settings
