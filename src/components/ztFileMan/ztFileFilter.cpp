// The file dialogs' filter string and its Qt form.
#include "ztFileFilter.h"

#include <algorithm>

namespace zt {

namespace {

// Takes apart a filter string of alternating descriptions and mask lists and rebuilds each pair in
// the form Qt's file dialogs take. ParseFilter cuts at the bars and has splitMasks cut each list;
// NameFilter joins one pair again, and NameFilters chains the two for a whole filter.
// FilterIndexFor works on the raw string instead, by counting bars. Nothing is kept between calls.
std::string_view trimmed(std::string_view s) noexcept {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::vector<std::string> splitMasks(std::string_view masks, std::string_view separators = "; ") {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= masks.size()) {
        std::size_t end = masks.find_first_of(separators, start);
        if (end == std::string_view::npos) end = masks.size();
        const std::string_view m = trimmed(masks.substr(start, end - start));
        if (!m.empty()) out.emplace_back(m);
        start = end + 1;
    }
    return out;
}

}  // namespace

std::vector<TFilterEntry> ParseFilter(std::string_view filter) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= filter.size() && !filter.empty()) {
        std::size_t bar = filter.find('|', start);
        if (bar == std::string_view::npos) bar = filter.size();
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<TFilterEntry> entries;
    // The test on i + 1 leaves out a lone last part: "A|*.a|" splits into "A", "*.a" and "", which
    // gives one entry.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        entries.push_back({std::string(parts[i]), splitMasks(parts[i + 1])});
    return entries;
}

std::string NameFilter(const TFilterEntry& entry) {
    std::string description = entry.Description;
    // The last parentheses are cut off when they hold exactly the entry's masks in the same order:
    // "Web (*.htm,*.html)" shrinks to "Web", while "Text (old)" stays whole.
    const std::size_t open = description.rfind('(');
    if (open != std::string::npos && !description.empty() && description.back() == ')' &&
        // A description may list its patterns with commas: "Web-страницы (*.htm,*.html)".
        splitMasks(std::string_view(description).substr(open + 1, description.size() - open - 2), "; ,") ==
            entry.Masks) {
        description = std::string(trimmed(std::string_view(description).substr(0, open)));
    }
    std::string patterns;
    for (const std::string& m : entry.Masks) {
        if (!patterns.empty()) patterns += ' ';
        patterns += m == "*.*" ? std::string("*") : m;
    }
    if (patterns.empty()) patterns = "*";
    return description.empty() ? "(" + patterns + ")" : description + " (" + patterns + ")";
}

std::vector<std::string> NameFilters(std::string_view filter) {
    std::vector<std::string> out;
    for (const TFilterEntry& e : ParseFilter(filter)) out.push_back(NameFilter(e));
    return out;
}

int FilterIndexFor(std::string_view filter, std::string_view ext, int current) {
    if (ext.empty()) return current;
    const std::string star = "*" + std::string(ext);
    std::size_t p = filter.find(star + ";");
    if (p == std::string_view::npos) p = filter.find(star + "|");
    if (p == std::string_view::npos) return current;
    // An even number of bars precedes a description and an odd number its masks, and both halve to
    // the same pair: 2 or 3 bars give index 2. A hit inside a description's own pattern list
    // therefore still finds the right entry.
    const auto bars = std::count(filter.begin(), filter.begin() + static_cast<std::ptrdiff_t>(p), '|');
    return static_cast<int>(bars / 2 + 1);
}

}  // namespace zt
