// The file dialogs' filter string ("description|masks|description|masks...") and its Qt form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zt {

// One choice of a file dialog: what the user reads and the patterns it stands for.
struct TFilterEntry {
    std::string Description;
    std::vector<std::string> Masks;  // from the ";"-separated pattern list, blanks trimmed
    friend bool operator==(const TFilterEntry&, const TFilterEntry&) = default;
};

// The filter's pairs in order; entry i is filter index i + 1. A description without its patterns
// at the end is dropped.
[[nodiscard]] std::vector<TFilterEntry> ParseFilter(std::string_view filter);

// The entry as a QFileDialog name filter, "description (mask mask ...)". Qt reads its patterns
// from the last parentheses and splits them at blanks, so a description that already ends with
// its own pattern list ("(*.htm;*.html)", or with commas "(*.htm,*.html)") has it replaced rather
// than repeated. "*.*" becomes "*":
// on Linux it means every file, also those without an extension.
[[nodiscard]] std::string NameFilter(const TFilterEntry& entry);

// ParseFilter turned into name filters, in filter-index order.
[[nodiscard]] std::vector<std::string> NameFilters(std::string_view filter);

// The filter index that lists ext ("*" + ext + ";" first, then "*" + ext + "|", letter case
// counting): (the number of "|" before it) / 2 + 1; current when ext is empty or not listed.
[[nodiscard]] int FilterIndexFor(std::string_view filter, std::string_view ext, int current);

}  // namespace zt
