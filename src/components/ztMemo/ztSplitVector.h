// A gap buffer of elements: insertion and removal near the last edit cost O(change), not O(size).
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace zt {

// Elements before the gap occupy [0, gapStart); the gap is [gapStart, gapStart + gapLength);
// the rest follow it. Slots inside the gap hold default (moved-from) values.
template <typename T>
class SplitVector {
public:
    SplitVector() = default;
    // Takes the elements of v as they lie, the gap at the end.
    explicit SplitVector(std::vector<T>&& v) noexcept : body_(std::move(v)), gapStart_(body_.size()) {}

    [[nodiscard]] std::size_t size() const noexcept { return body_.size() - gapLength_; }
    [[nodiscard]] bool empty() const noexcept { return size() == 0; }
    // Elements and gap together: what the buffer holds room for.
    [[nodiscard]] std::size_t capacity() const noexcept { return body_.size(); }

    [[nodiscard]] T& operator[](std::size_t i) noexcept {
        assert(i < size());
        return body_[i < gapStart_ ? i : i + gapLength_];
    }
    [[nodiscard]] const T& operator[](std::size_t i) const noexcept {
        assert(i < size());
        return body_[i < gapStart_ ? i : i + gapLength_];
    }

    void reserve(std::size_t n) {
        if (n > size()) ensureGap(n - size());
    }

    void insert(std::size_t pos, T&& value) {
        assert(pos <= size());
        ensureGap(1);
        moveGapTo(pos);
        body_[gapStart_] = std::move(value);
        ++gapStart_;
        --gapLength_;
    }

    void push_back(T&& value) { insert(size(), std::move(value)); }

    // Moves [first, last) in at pos, moving the gap once.
    template <typename It>
    void insert(std::size_t pos, It first, It last) {
        assert(pos <= size());
        const auto n = static_cast<std::size_t>(std::distance(first, last));
        if (n == 0) return;
        ensureGap(n);
        moveGapTo(pos);
        for (; first != last; ++first) body_[gapStart_++] = std::move(*first);
        gapLength_ -= n;
    }

    // Removes count elements from pos; their resources are released at once.
    void erase(std::size_t pos, std::size_t count = 1) {
        assert(pos + count <= size());
        if (count == 0) return;
        moveGapTo(pos);
        for (std::size_t k = 0; k < count; ++k) body_[gapStart_ + gapLength_ + k] = T();
        gapLength_ += count;
        if (body_.size() > 64 && gapLength_ > 2 * size() + 64) shrink();
    }

    void clear() {
        body_.clear();
        body_.shrink_to_fit();
        gapStart_ = 0;
        gapLength_ = 0;
    }

private:
    void moveGapTo(std::size_t pos) {
        if (pos == gapStart_) return;
        if (gapLength_ == 0) {
            gapStart_ = pos;
            return;
        }
        if (pos < gapStart_) {
            // Elements [pos, gapStart) move to the end of the gap.
            std::move_backward(body_.begin() + static_cast<std::ptrdiff_t>(pos),
                               body_.begin() + static_cast<std::ptrdiff_t>(gapStart_),
                               body_.begin() + static_cast<std::ptrdiff_t>(gapStart_ + gapLength_));
        } else {
            // Elements after the gap, up to the new position, move to its start.
            std::move(body_.begin() + static_cast<std::ptrdiff_t>(gapStart_ + gapLength_),
                      body_.begin() + static_cast<std::ptrdiff_t>(pos + gapLength_),
                      body_.begin() + static_cast<std::ptrdiff_t>(gapStart_));
        }
        gapStart_ = pos;
    }

    void ensureGap(std::size_t needed) {
        if (gapLength_ >= needed) return;
        const std::size_t n = size();
        const std::size_t grow = std::max({needed, n / 2, std::size_t{16}});
        std::vector<T> fresh;
        fresh.reserve(n + grow);
        for (std::size_t i = 0; i < n; ++i) fresh.push_back(std::move((*this)[i]));
        const std::size_t oldGapStart = std::min(gapStart_, n);
        fresh.resize(n + grow);
        // Keep the gap where it was so that repeated edits at one place stay cheap.
        std::move_backward(fresh.begin() + static_cast<std::ptrdiff_t>(oldGapStart),
                           fresh.begin() + static_cast<std::ptrdiff_t>(n), fresh.end());
        body_ = std::move(fresh);
        gapStart_ = oldGapStart;
        gapLength_ = grow;
    }

    void shrink() {
        std::vector<T> fresh;
        const std::size_t n = size();
        fresh.reserve(n + n / 4 + 16);
        for (std::size_t i = 0; i < n; ++i) fresh.push_back(std::move((*this)[i]));
        body_ = std::move(fresh);
        gapStart_ = n;
        gapLength_ = 0;
    }

    std::vector<T> body_;
    std::size_t gapStart_ = 0;
    std::size_t gapLength_ = 0;
};

}  // namespace zt
