// A line's attributes as runs of one style: a line has few runs, so this is a fraction of one
// byte per character.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// Length characters in style Style; a longer stretch of one style is several runs.
struct TAttrRun {
    std::uint8_t Style = 0;
    std::uint8_t Length = 0;
    friend bool operator==(const TAttrRun&, const TAttrRun&) = default;
};

// One style index per character in, runs out (appended to out).
void EncodeRuns(std::string_view attrs, std::vector<TAttrRun>& out);
// The runs as one style index per character (appended to out).
void DecodeRuns(std::span<const TAttrRun> runs, std::string& out);
// Only the styles of characters [from, from + count) (fewer where the runs end first).
void DecodeRuns(std::span<const TAttrRun> runs, std::size_t from, std::size_t count, std::string& out);
[[nodiscard]] std::size_t RunsLength(std::span<const TAttrRun> runs) noexcept;
// `length` characters of one style appended, joined to the last run where it has that style.
inline void AppendRun(std::vector<TAttrRun>& runs, int style, std::size_t length) {
    while (length > 0) {
        if (!runs.empty() && runs.back().Style == style && runs.back().Length < 255) {
            const std::size_t room = std::min<std::size_t>(255 - runs.back().Length, length);
            runs.back().Length = static_cast<std::uint8_t>(runs.back().Length + room);
            length -= room;
            continue;
        }
        const std::size_t take = std::min<std::size_t>(255, length);
        runs.push_back({static_cast<std::uint8_t>(style), static_cast<std::uint8_t>(take)});
        length -= take;
    }
}

}  // namespace zt
