// Where a registry-style key and value live in the INI file.
#include "IniKeyPath.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tovu {

namespace {

// Maps backslash key paths and value names to INI groups and entry names, and entry names back.
// IniGroup expects the path ResolveKeyPath gives and escapes each part before joining, so a "/"
// inside a part cannot open a subgroup. Writing and reading names share this table, so changing an
// escape leaves entries already stored under the old one unreadable.
constexpr std::array<std::pair<char, std::string_view>, 3> kEscapes{{{'%', "%25"}, {'/', "%2F"}, {'\\', "%5C"}}};

std::string escaped(std::string_view part) {
    std::string out;
    out.reserve(part.size());
    for (const char c : part) {
        const auto* e = std::find_if(kEscapes.begin(), kEscapes.end(), [c](const auto& pe) { return pe.first == c; });
        if (e != kEscapes.end())
            out.append(e->second);
        else
            out.push_back(c);
    }
    return out;
}

}  // namespace

std::string ResolveKeyPath(std::string_view current, std::string_view path) {
    // An empty path gives current back unchanged. From "A\B", the path "C\\D\" gives "A\B\C\D",
    // while "\C" gives "C".
    std::string full = !path.empty() && path.front() == '\\' ? std::string() : std::string(current);
    while (!path.empty()) {
        const std::size_t bar = path.find('\\');
        const std::string_view part = path.substr(0, bar);
        if (!part.empty()) {
            if (!full.empty()) full.push_back('\\');
            full.append(part);
        }
        path = bar == std::string_view::npos ? std::string_view() : path.substr(bar + 1);
    }
    return full;
}

std::string IniGroup(std::string_view keyPath) {
    std::string group;
    while (!keyPath.empty()) {
        const std::size_t bar = keyPath.find('\\');
        if (bar != 0) {
            if (!group.empty()) group.push_back('/');
            group += escaped(keyPath.substr(0, bar));
        }
        keyPath = bar == std::string_view::npos ? std::string_view() : keyPath.substr(bar + 1);
    }
    return group;
}

std::string IniEntryName(std::string_view valueName) {
    return valueName.empty() ? std::string(kDefaultValueEntry) : escaped(valueName);
}

std::optional<std::string> ValueNameOfEntry(std::string_view entry) {
    // Tested before the loop, which would refuse this entry because "%de" is no escape.
    if (entry == kDefaultValueEntry) return std::string();
    if (entry.empty()) return std::nullopt;
    std::string name;
    name.reserve(entry.size());
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] == '/' || entry[i] == '\\') return std::nullopt;
        if (entry[i] != '%') {
            name.push_back(entry[i]);
            continue;
        }
        // Near the end this holds fewer than three characters and matches nothing, so a cut-off
        // "%2" is refused. So is "%2f": the comparison is case-sensitive.
        const std::string_view code = entry.substr(i, 3);
        const auto* e =
            std::find_if(kEscapes.begin(), kEscapes.end(), [code](const auto& pe) { return pe.second == code; });
        if (e == kEscapes.end()) return std::nullopt;
        name.push_back(e->first);
        // The loop's own ++i adds the last step: in "a%2Fb", i goes from 1 to 3, then to 4 at "b".
        i += code.size() - 1;
    }
    return name;
}

}  // namespace tovu
