// The stored list entries taken apart.
#include "SplitEntries.h"

#include "ztTextCase.h"

namespace settings {

namespace {
constexpr std::size_t kMaxPart = 999;
}

std::string Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < count; ++chars) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(text.substr(0, end));
}

TRule SplitRule(std::string_view entry) {
    TRule r;
    const std::size_t bar = entry.find('|');
    if (bar == std::string_view::npos) {
        r.Mask = zt::Utf8Lower(entry);
        return r;
    }
    r.Mask = zt::Utf8Lower(entry.substr(0, bar));
    const std::string rest = Utf8Prefix(entry.substr(bar + 1), kMaxPart);
    const std::size_t second = rest.find('|');
    if (second == std::string::npos) {
        r.Command = rest;
    } else {
        r.Command = rest.substr(0, second);
        r.Description = Utf8Prefix(std::string_view(rest).substr(second + 1), kMaxPart);
    }
    return r;
}

TShortcutEntry SplitShortcut(std::string_view entry) {
    TShortcutEntry s;
    const std::size_t bar = entry.find('|');
    if (bar == std::string_view::npos) {
        s.Shortcut = std::string(entry);
        return s;
    }
    s.Shortcut = std::string(entry.substr(0, bar));
    s.Text = Utf8Prefix(entry.substr(bar + 1), kMaxPart);
    return s;
}

}  // namespace settings
