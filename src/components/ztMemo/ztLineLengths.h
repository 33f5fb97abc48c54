// Counts of line lengths, so that the longest line is known after every edit without a scan.
#pragma once

#include <array>
#include <map>

namespace zt {

class TLineLengths {
public:
    void Add(int length) noexcept;
    void Remove(int length) noexcept;
    void Clear() noexcept;
    // Length of the longest counted line; 0 when none.
    [[nodiscard]] int Max() const noexcept { return max_; }

private:
    // Short lengths, by far the common case, are counted in an array; long ones in a map.
    static constexpr int kDense = 1024;
    std::array<int, kDense> dense_{};
    std::map<int, int> sparse_;
    int max_ = 0;
};

}  // namespace zt
