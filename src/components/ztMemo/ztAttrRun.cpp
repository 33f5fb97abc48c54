// Attribute runs: made from and read back as one style index per character.
#include "ztAttrRun.h"

namespace zt {

// Turns a string of one style byte per character into runs and back. EncodeRuns cuts a stretch at
// 255 characters, the most that a run's byte-sized length can hold, so 300 equal characters become
// runs of 255 and 45. Both decoders append to out, and EncodeRuns does too, so a caller who wants
// only the new content clears it first.
void EncodeRuns(std::string_view attrs, std::vector<TAttrRun>& out) {
    std::size_t i = 0;
    const std::size_t n = attrs.size();
    while (i < n) {
        const char style = attrs[i];
        std::size_t j = i + 1;
        while (j < n && attrs[j] == style && j - i < 255) ++j;
        out.push_back({static_cast<std::uint8_t>(style), static_cast<std::uint8_t>(j - i)});
        i = j;
    }
}

void DecodeRuns(std::span<const TAttrRun> runs, std::string& out) {
    for (const TAttrRun r : runs) out.append(r.Length, static_cast<char>(r.Style));
}

// Walks the runs with at as the character position where the current one begins and appends its
// overlap with the window. For runs of 5 and 4 characters, from 3 and count 4 take two characters
// of each.
void DecodeRuns(std::span<const TAttrRun> runs, std::size_t from, std::size_t count, std::string& out) {
    std::size_t at = 0;
    for (const TAttrRun r : runs) {
        const std::size_t end = at + r.Length;
        if (end > from) {
            const std::size_t start = std::max(at, from);
            const std::size_t stop = std::min(end, from + count);
            // The window ended before this run, or count is 0, so no later run can overlap it.
            if (start >= stop) break;
            out.append(stop - start, static_cast<char>(r.Style));
        }
        at = end;
    }
}

std::size_t RunsLength(std::span<const TAttrRun> runs) noexcept {
    std::size_t n = 0;
    for (const TAttrRun r : runs) n += r.Length;
    return n;
}

}  // namespace zt
