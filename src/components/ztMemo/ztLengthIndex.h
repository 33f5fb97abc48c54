// Running sums over a sequence of lengths (a text's lines) into which elements are inserted and
// from which they are removed anywhere: where an element starts, and which element holds an
// offset, are found in O(log n), and every change costs O(log n) plus what it inserts.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zt {

class TLengthIndex {
public:
    TLengthIndex() = default;
    explicit TLengthIndex(std::span<const int> lengths) { Assign(lengths); }

    void Assign(std::span<const int> lengths);

    [[nodiscard]] int Size() const noexcept { return size_; }
    [[nodiscard]] std::int64_t Total() const noexcept { return total_; }
    [[nodiscard]] int At(int i) const noexcept;
    // The sum of the elements before element i; Total() for i == Size().
    [[nodiscard]] std::int64_t Start(int i) const noexcept;
    // The element that holds offset: the last one that starts at or before it, skipping empty
    // ones; offsets past the end give the last element, those before 0 the first. -1 when empty.
    [[nodiscard]] int Find(std::int64_t offset) const noexcept;

    void Set(int i, int length);
    // Elements [i, i + removed) replaced by `inserted`.
    void Replace(int i, int removed, std::span<const int> inserted);

private:
    // A block holds up to 2 * kBlock elements; one that grows beyond splits, an empty one goes.
    static constexpr int kBlock = 512;

    struct TBlock {
        std::vector<int> Lengths;
        std::int64_t Sum = 0;
    };
    struct TPlace {
        int Block;
        int Index;
    };

    // The block and the index in it of element i (i == Size() gives the end of the last block).
    [[nodiscard]] TPlace place(int i) const noexcept;
    // The running sums of the blocks' sizes and sums, 1-based Fenwick trees.
    void rebuildTrees();
    void addToTrees(int block, int count, std::int64_t sum) noexcept;

    std::vector<TBlock> blocks_;
    std::vector<int> countTree_;
    std::vector<std::int64_t> sumTree_;
    int size_ = 0;
    std::int64_t total_ = 0;
};

}  // namespace zt
