// Small text helpers of the editor: trimming and character classes.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

namespace zt {

// Characters of code 0 to 32 are what a line gives back at its end.
[[nodiscard]] inline bool IsTrimmable(char c) noexcept { return static_cast<unsigned char>(c) <= 32; }

// Length of s without its trailing characters of code 0 to 32.
[[nodiscard]] inline std::size_t TrimmedLength(std::string_view s) noexcept {
    std::size_t n = s.size();
    while (n > 0 && IsTrimmable(s[n - 1])) --n;
    return n;
}

[[nodiscard]] inline std::string TrimRight(std::string_view s) { return std::string(s.substr(0, TrimmedLength(s))); }

// The delimiter class of the word motions; everything else (tab, quotes, underscore, letters,
// digits) is a word character.
[[nodiscard]] inline bool IsWordDelimiter(char c) noexcept {
    return c != '\0' && std::strchr(" .,;:/?!@#$%^&*(){}[]<>-+=|\\", c) != nullptr;
}

}  // namespace zt
