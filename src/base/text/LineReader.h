// A line read in parts: a very long line of the editor lies in pieces, and what walks a few
// kilobytes of it reads those kilobytes in one piece instead of the whole line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace utf8 {

class TLineReader {
public:
    virtual ~TLineReader() = default;
    [[nodiscard]] virtual std::size_t Size() const noexcept = 0;
    // Bytes [from, to) of the line (to <= Size()) in one piece, valid until the next call.
    [[nodiscard]] virtual std::string_view Range(std::size_t from, std::size_t to) const = 0;
};

// A line that lies in one piece.
class TWholeLine final : public TLineReader {
public:
    explicit TWholeLine(std::string_view s) noexcept : s_(s) {}
    [[nodiscard]] std::size_t Size() const noexcept override { return s_.size(); }
    [[nodiscard]] std::string_view Range(std::size_t from, std::size_t to) const override {
        return s_.substr(from, to - from);
    }

private:
    std::string_view s_;
};

// Runs walk(part) over the bytes from `from` on, part reaching at least `to` (or the line's end),
// and answers what walk answers once its result (`.Bytes`, counted from `from`) stays clear of the
// part's end by kWalkMargin bytes: the characters a walk decides on then lie inside the part, as
// they would in the whole line. The part doubles until they do, at worst to the line's end.
inline constexpr std::size_t kWalkMargin = 256;

template <typename Walk>
auto WalkInPart(const TLineReader& line, std::size_t from, std::size_t to, Walk&& walk) {
    const std::size_t size = line.Size();
    std::size_t end = std::min(size, std::max(to, from) + kWalkMargin);
    for (;;) {
        auto result = walk(line.Range(from, end));
        if (end == size || from + result.Bytes + kWalkMargin <= end) return result;
        end = std::min(size, from + 2 * (end - from));
    }
}

}  // namespace utf8
