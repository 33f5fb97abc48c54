// A search text and how to find it fast in a line: the first byte is looked for with memchr (both
// of its letter cases when case is ignored, each found ahead and remembered), the rest compared.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace zt {

class TNeedle {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    // matchCase false: letters of either case match, by the code page's folding.
    TNeedle(std::string_view text, bool matchCase);

    [[nodiscard]] bool Empty() const noexcept { return text_.empty(); }
    [[nodiscard]] std::size_t Size() const noexcept { return text_.size(); }
    // 0-based position of the first match in s starting at or after from, or npos.
    [[nodiscard]] std::size_t Find(std::string_view s, std::size_t from = 0) const noexcept;
    // 0-based position of the last match lying wholly inside s, or npos.
    [[nodiscard]] std::size_t FindLast(std::string_view s) const noexcept;

private:
    [[nodiscard]] bool restMatches(const char* at) const noexcept;

    std::string text_;  // lower-cased when case is ignored
    bool matchCase_;
    // The bytes a match may start with: one, or the two letter cases of the first character.
    char first_ = 0;
    char firstOther_ = 0;
    bool twoFirsts_ = false;
    std::array<char, 256> lower_{};
};

}  // namespace zt
