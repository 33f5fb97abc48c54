// Running sums over a sequence of lengths with insertion and removal anywhere.
#include "ztLengthIndex.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <numeric>

namespace zt {

namespace {

[[nodiscard]] std::int64_t SumOf(const std::vector<int>& lengths) noexcept {
    return std::accumulate(lengths.begin(), lengths.end(), std::int64_t{0});
}

template <typename T>
[[nodiscard]] T Prefix(const std::vector<T>& tree, int count) noexcept {
    T sum{};
    for (auto i = static_cast<std::size_t>(count); i > 0; i &= i - 1) sum += tree[i];
    return sum;
}

// The number of leading blocks whose running total stays at or below `value`, and what is left of
// value beyond them.
template <typename T, typename V>
[[nodiscard]] std::pair<int, V> Descend(const std::vector<T>& tree, V value) noexcept {
    const std::size_t n = tree.empty() ? 0 : tree.size() - 1;
    std::size_t at = 0;
    for (std::size_t step = std::bit_floor(n); step > 0; step >>= 1) {
        if (at + step <= n && static_cast<V>(tree[at + step]) <= value) {
            at += step;
            value -= static_cast<V>(tree[at]);
        }
    }
    return {static_cast<int>(at), value};
}

}  // namespace

void TLengthIndex::Assign(std::span<const int> lengths) {
    blocks_.clear();
    for (std::size_t from = 0; from < lengths.size(); from += kBlock) {
        const std::size_t to = std::min(lengths.size(), from + kBlock);
        TBlock block;
        block.Lengths.assign(lengths.begin() + static_cast<std::ptrdiff_t>(from),
                             lengths.begin() + static_cast<std::ptrdiff_t>(to));
        block.Sum = SumOf(block.Lengths);
        blocks_.push_back(std::move(block));
    }
    size_ = static_cast<int>(lengths.size());
    rebuildTrees();
}

void TLengthIndex::rebuildTrees() {
    const std::size_t n = blocks_.size();
    countTree_.assign(n + 1, 0);
    sumTree_.assign(n + 1, 0);
    total_ = 0;
    for (std::size_t b = 0; b < n; ++b) {
        countTree_[b + 1] = static_cast<int>(blocks_[b].Lengths.size());
        sumTree_[b + 1] = blocks_[b].Sum;
        total_ += blocks_[b].Sum;
    }
    for (std::size_t i = 1; i <= n; ++i) {
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n) {
            countTree_[parent] += countTree_[i];
            sumTree_[parent] += sumTree_[i];
        }
    }
}

void TLengthIndex::addToTrees(int block, int count, std::int64_t sum) noexcept {
    const std::size_t n = blocks_.size();
    for (auto i = static_cast<std::size_t>(block) + 1; i <= n; i += i & (~i + 1)) {
        countTree_[i] += count;
        sumTree_[i] += sum;
    }
    total_ += sum;
}

TLengthIndex::TPlace TLengthIndex::place(int i) const noexcept {
    assert(i >= 0 && i <= size_);
    if (blocks_.empty()) return {0, 0};
    const auto [block, index] = Descend(countTree_, i);
    if (block == static_cast<int>(blocks_.size())) {
        return {block - 1, static_cast<int>(blocks_.back().Lengths.size())};
    }
    return {block, index};
}

int TLengthIndex::At(int i) const noexcept {
    const TPlace p = place(i);
    return blocks_[static_cast<std::size_t>(p.Block)].Lengths[static_cast<std::size_t>(p.Index)];
}

std::int64_t TLengthIndex::Start(int i) const noexcept {
    if (i >= size_) return total_;
    const TPlace p = place(i);
    const std::vector<int>& lengths = blocks_[static_cast<std::size_t>(p.Block)].Lengths;
    return Prefix(sumTree_, p.Block) + std::accumulate(lengths.begin(), lengths.begin() + p.Index, std::int64_t{0});
}

int TLengthIndex::Find(std::int64_t offset) const noexcept {
    if (size_ == 0) return -1;
    if (offset >= total_) return size_ - 1;
    if (offset < 0) offset = 0;
    auto [block, rest] = Descend(sumTree_, offset);
    const std::vector<int>& lengths = blocks_[static_cast<std::size_t>(block)].Lengths;
    int index = 0;
    while (rest >= lengths[static_cast<std::size_t>(index)]) rest -= lengths[static_cast<std::size_t>(index++)];
    return Prefix(countTree_, block) + index;
}

void TLengthIndex::Set(int i, int length) {
    const TPlace p = place(i);
    TBlock& block = blocks_[static_cast<std::size_t>(p.Block)];
    int& at = block.Lengths[static_cast<std::size_t>(p.Index)];
    const std::int64_t delta = std::int64_t{length} - at;
    at = length;
    block.Sum += delta;
    addToTrees(p.Block, 0, delta);
}

void TLengthIndex::Replace(int i, int removed, std::span<const int> inserted) {
    assert(i >= 0 && removed >= 0 && i + removed <= size_);
    const auto added = static_cast<int>(inserted.size());
    const int common = std::min(removed, added);
    for (int k = 0; k < common; ++k) Set(i + k, inserted[static_cast<std::size_t>(k)]);
    i += common;
    removed -= common;
    inserted = inserted.subspan(static_cast<std::size_t>(common));
    if (removed == 0 && inserted.empty()) return;

    // A change that spans blocks, or leaves a block empty or too long, reshapes them; the common
    // change stays inside one block and moves only the sums.
    bool reshaped = blocks_.empty();
    if (reshaped) blocks_.emplace_back();
    const TPlace p = place(i);
    // What goes: from the place on, through as many blocks as it spans.
    for (int b = p.Block, from = p.Index, left = removed; left > 0; ++b, from = 0) {
        TBlock& block = blocks_[static_cast<std::size_t>(b)];
        const int take = std::min(left, static_cast<int>(block.Lengths.size()) - from);
        const auto first = block.Lengths.begin() + from;
        const std::int64_t gone = std::accumulate(first, first + take, std::int64_t{0});
        block.Lengths.erase(first, first + take);
        block.Sum -= gone;
        if (b == p.Block) {
            addToTrees(b, -take, -gone);
        } else {
            reshaped = true;
        }
        left -= take;
    }
    // What comes, at the place.
    TBlock& block = blocks_[static_cast<std::size_t>(p.Block)];
    block.Lengths.insert(block.Lengths.begin() + p.Index, inserted.begin(), inserted.end());
    const std::int64_t come = std::accumulate(inserted.begin(), inserted.end(), std::int64_t{0});
    block.Sum += come;
    if (!reshaped) addToTrees(p.Block, static_cast<int>(inserted.size()), come);
    size_ += static_cast<int>(inserted.size()) - removed;

    const std::size_t held = blocks_[static_cast<std::size_t>(p.Block)].Lengths.size();
    if (!reshaped && held > 0 && held <= 2 * kBlock) return;
    // Blocks that grew too long are cut into blocks of kBlock; empty ones go.
    std::vector<TBlock> shaped;
    shaped.reserve(blocks_.size() + inserted.size() / kBlock + 1);
    for (TBlock& b : blocks_) {
        if (b.Lengths.size() <= 2 * kBlock) {
            if (!b.Lengths.empty()) shaped.push_back(std::move(b));
            continue;
        }
        for (std::size_t from = 0; from < b.Lengths.size(); from += kBlock) {
            TBlock part;
            part.Lengths.assign(
                b.Lengths.begin() + static_cast<std::ptrdiff_t>(from),
                b.Lengths.begin() + static_cast<std::ptrdiff_t>(std::min(b.Lengths.size(), from + kBlock)));
            part.Sum = SumOf(part.Lengths);
            shaped.push_back(std::move(part));
        }
    }
    blocks_ = std::move(shaped);
    rebuildTrees();
}

}  // namespace zt
