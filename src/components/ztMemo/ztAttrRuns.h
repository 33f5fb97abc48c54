// The pool that holds the attribute runs of every line in large shared chunks, so that no line
// has a block of its own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ztAttrRun.h"

namespace zt {

class TLongAttrs;

// Where a line's runs lie in the pool; Count 0 is no runs at all. A very long line's attributes
// may be segments of their own (TLongAttrs), held by the pool too.
struct TAttrRef {
    std::uint32_t Chunk = 0;
    std::uint32_t At = 0;
    std::uint32_t Count = 0;
};

class TAttrPool {
public:
    TAttrPool();
    ~TAttrPool();
    TAttrPool(TAttrPool&&) noexcept;
    TAttrPool& operator=(TAttrPool&&) noexcept;
    // Runs per shared chunk (64 KB); a line with more than a quarter of that gets a chunk of its
    // own, exactly as large.
    static constexpr std::uint32_t kChunkRuns = 32768;

    // The runs of r; none for segments.
    [[nodiscard]] std::span<const TAttrRun> Runs(const TAttrRef& r) const noexcept {
        if (r.Count == 0 || r.Chunk == kLong) return {};
        return {chunks_[r.Chunk].Runs.get() + r.At, r.Count};
    }
    // The segments r holds, null when it holds runs or nothing.
    [[nodiscard]] TLongAttrs* Long(const TAttrRef& r) const noexcept {
        return r.Count != 0 && r.Chunk == kLong ? longs_[r.At].get() : nullptr;
    }
    // Gives r these segments instead of what it held.
    void SetLong(TAttrRef& r, std::unique_ptr<TLongAttrs> attrs);
    // The segments r held, r holding nothing afterwards; null (and r kept) when it holds runs.
    [[nodiscard]] std::unique_ptr<TLongAttrs> TakeLong(TAttrRef& r) noexcept;
    // The styles of characters [from, from + count) of r.
    void Decode(const TAttrRef& r, std::size_t from, std::size_t count, std::string& out) const;
    // Gives r these runs: in place when they fit where r's runs are, else in the newest chunk.
    void Set(TAttrRef& r, std::span<const TAttrRun> runs);
    // r holds nothing afterwards; a chunk left with no live runs is freed.
    void Release(TAttrRef& r) noexcept;
    void Clear() noexcept;

    // When more runs are dead than alive, copies the live ones into fresh chunks in the order
    // forEachRef visits them. forEachRef(f) calls f(TAttrRef&) for every line's reference.
    template <typename ForEachRef>
    void CompactIfWasteful(ForEachRef&& forEachRef);

    [[nodiscard]] std::size_t LiveRuns() const noexcept { return live_; }
    [[nodiscard]] std::size_t DeadRuns() const noexcept { return dead_; }
    // Bytes of chunk memory held.
    [[nodiscard]] std::size_t Bytes() const noexcept { return held_ * sizeof(TAttrRun); }

private:
    struct TChunk {
        std::unique_ptr<TAttrRun[]> Runs;
        std::uint32_t Used = 0;
        std::uint32_t Capacity = 0;
        std::uint32_t Live = 0;
    };
    static constexpr std::uint32_t kNone = UINT32_MAX;
    static constexpr std::uint32_t kLong = UINT32_MAX - 1;  // Chunk of a reference to segments

    // Room for n runs; returns the chunk and the offset in it.
    TAttrRef allocate(std::uint32_t n);
    std::uint32_t newChunk(std::uint32_t capacity);
    void freeChunk(std::uint32_t index) noexcept;

    std::vector<TChunk> chunks_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::unique_ptr<TLongAttrs>> longs_;
    std::vector<std::uint32_t> freeLongs_;
    std::uint32_t current_ = kNone;
    std::size_t live_ = 0;
    std::size_t dead_ = 0;
    std::size_t held_ = 0;
};

template <typename ForEachRef>
void TAttrPool::CompactIfWasteful(ForEachRef&& forEachRef) {
    if (dead_ <= live_ || dead_ < kChunkRuns) return;
    TAttrPool fresh;
    forEachRef([&](TAttrRef& r) {
        if (r.Count == 0) return;
        if (r.Chunk == kLong) {
            TAttrRef moved;
            fresh.SetLong(moved, std::move(longs_[r.At]));
            r = moved;
            return;
        }
        TAttrRef moved;
        fresh.Set(moved, Runs(r));
        r = moved;
    });
    *this = std::move(fresh);
}

}  // namespace zt
