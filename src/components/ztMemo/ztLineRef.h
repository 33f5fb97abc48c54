// A line as reading the line store gives it: its characters where they lie (valid until the next
// change of the text), turning into a std::string wherever one is wanted, so that a copy is made
// only when a caller keeps one.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace zt {

class TLineRef {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    constexpr explicit TLineRef(std::string_view s) noexcept : s_(s) {}

    operator std::string_view() const noexcept { return s_; }
    operator std::string() const { return std::string(s_); }
    [[nodiscard]] std::string_view View() const noexcept { return s_; }

    [[nodiscard]] std::size_t size() const noexcept { return s_.size(); }
    [[nodiscard]] std::size_t length() const noexcept { return s_.size(); }
    [[nodiscard]] bool empty() const noexcept { return s_.empty(); }
    [[nodiscard]] const char* data() const noexcept { return s_.data(); }
    [[nodiscard]] char operator[](std::size_t i) const noexcept { return s_[i]; }
    [[nodiscard]] auto begin() const noexcept { return s_.begin(); }
    [[nodiscard]] auto end() const noexcept { return s_.end(); }
    [[nodiscard]] std::size_t find(std::string_view t, std::size_t pos = 0) const noexcept { return s_.find(t, pos); }
    [[nodiscard]] std::size_t find(char c, std::size_t pos = 0) const noexcept { return s_.find(c, pos); }
    [[nodiscard]] std::size_t rfind(std::string_view t, std::size_t pos = npos) const noexcept {
        return s_.rfind(t, pos);
    }
    [[nodiscard]] std::size_t find_first_of(std::string_view t, std::size_t pos = 0) const noexcept {
        return s_.find_first_of(t, pos);
    }
    [[nodiscard]] std::size_t find_first_not_of(std::string_view t, std::size_t pos = 0) const noexcept {
        return s_.find_first_not_of(t, pos);
    }
    // A copy, as std::string's substr gives one.
    [[nodiscard]] std::string substr(std::size_t pos = 0, std::size_t n = npos) const {
        return std::string(s_.substr(pos, n));
    }

    friend bool operator==(TLineRef a, std::string_view b) noexcept { return a.s_ == b; }
    friend std::ostream& operator<<(std::ostream& out, TLineRef l) { return out << l.s_; }

private:
    std::string_view s_;
};

}  // namespace zt
