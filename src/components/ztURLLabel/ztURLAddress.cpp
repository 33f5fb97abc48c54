// The address a link label opens.
#include "ztURLAddress.h"

#include <algorithm>

namespace zt {

namespace {

// Folds only the letters A to Z by hand, so the result doesn't depend on the locale. The length
// test must come first, because std::equal reads as many characters of text as prefix holds.
[[nodiscard]] bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) noexcept {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [&](char p, char t) { return lower(p) == lower(t); });
}

}  // namespace

std::string_view ProtocolPrefix(TInternetProtocol protocol) noexcept {
    switch (protocol) {
        case ipMail: return "mailto:";
        case ipWWW: return "http://";
        case ipFTP: return "ftp://";
        case ipFILE: return "file:";
    }
    // Reached only by a value that is none of the enumerators; the empty prefix then makes
    // URLAddress return the caption unchanged.
    return {};
}

std::string URLAddress(TInternetProtocol protocol, std::string_view caption) {
    const std::string_view prefix = ProtocolPrefix(protocol);
    if (StartsWithIgnoringCase(caption, prefix) || (protocol == ipWWW && StartsWithIgnoringCase(caption, "https://")))
        return std::string(caption);
    // An empty caption comes out as the bare prefix.
    return std::string(prefix) + std::string(caption);
}

}  // namespace zt
