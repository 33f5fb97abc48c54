// Counts of line lengths.
#include "ztLineLengths.h"

namespace zt {

// The length must not be negative, since it indexes the array directly.
void TLineLengths::Add(int length) noexcept {
    if (length < kDense)
        ++dense_[static_cast<std::size_t>(length)];
    else
        ++sparse_[length];
    if (length > max_) max_ = length;
}

// Must match an earlier Add of the same length.
void TLineLengths::Remove(int length) noexcept {
    if (length < kDense) {
        --dense_[static_cast<std::size_t>(length)];
    } else {
        auto it = sparse_.find(length);
        // Zero counts are erased because the last key is taken as the maximum below.
        if (it != sparse_.end() && --it->second == 0) sparse_.erase(it);
    }
    if (length != max_) return;
    if (!sparse_.empty()) {
        max_ = sparse_.rbegin()->first;
        return;
    }
    // No long lengths remain, so scan down: after 1500 goes and 80 is the longest left, from 1023
    // to 80.
    int m = max_ < kDense ? max_ : kDense - 1;
    while (m > 0 && dense_[static_cast<std::size_t>(m)] == 0) --m;
    max_ = m;
}

void TLineLengths::Clear() noexcept {
    dense_.fill(0);
    sparse_.clear();
    max_ = 0;
}

}  // namespace zt
