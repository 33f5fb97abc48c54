// Relative paths and page addresses for the picture and link commands.
#include "WebPaths.h"

#include <algorithm>

namespace authoring {

// Works on path text alone, without touching the file system. RelativePath cuts the shared folders
// off and climbs out of the remaining ones; WebPath escapes a path byte by byte and leaves its
// slashes alone.
std::string RelativePath(std::string_view target, std::string_view base) {
    if (target == base) return {};
    const auto differsAt = std::mismatch(target.begin(), target.end(), base.begin(), base.end()).first;
    // The last folder both paths share ends at the last "/" before they part.
    const std::string_view common = target.substr(0, static_cast<std::size_t>(differsAt - target.begin()));
    // Backs up to a whole folder name: "/site/img/a.gif" and "/site/index.html" share "/site/i",
    // and the slash at 5 drops the stray "i".
    const std::size_t slash = common.rfind('/');
    if (slash == std::string_view::npos) return std::string(target);
    const std::string_view baseRest = base.substr(slash + 1);
    const auto ups = std::count(baseRest.begin(), baseRest.end(), '/');
    std::string relative;
    relative.reserve(static_cast<std::size_t>(ups) * 3 + target.size() - slash - 1);
    for (std::ptrdiff_t i = 0; i < ups; ++i) relative += "../";
    relative += target.substr(slash + 1);
    return relative;
}

std::string WebPath(std::string_view path) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string address;
    address.reserve(path.size());
    for (const char c : path) {
        // Unsigned, because a negative char from a UTF-8 letter would pass as below 0x20 and index
        // digits out of range.
        const auto byte = static_cast<unsigned char>(c);
        const bool escaped =
            byte < 0x20 || byte == 0x7F || c == '%' || c == '#' || c == '?' || c == '&' || c == '"' || c == '\\';
        if (!escaped) {
            address += c;
            continue;
        }
        address += '%';
        // High half first: "#" is 0x23 and gives "%23".
        address += digits[byte >> 4];
        address += digits[byte & 0x0F];
    }
    return address;
}

}  // namespace authoring
