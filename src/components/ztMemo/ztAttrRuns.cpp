// The pool of attribute runs.
#include "ztAttrRuns.h"

#include <algorithm>
#include <cstring>

#include "ztLongAttrs.h"

namespace zt {

// Keeps the runs of many lines in shared chunks, each line holding only a reference of chunk,
// offset and count. Set overwrites a line's runs where they fit and otherwise releases them and
// takes room from allocate, which only appends to a chunk. Room given up is counted as dead until
// its whole chunk is freed or the pool is compacted. Segments of long lines lie in slots of their
// own, marked by kLong in the reference.
TAttrPool::TAttrPool() = default;
// Defined here because destroying longs_ needs the complete TLongAttrs, which the header only
// declares.
TAttrPool::~TAttrPool() = default;
TAttrPool::TAttrPool(TAttrPool&&) noexcept = default;
TAttrPool& TAttrPool::operator=(TAttrPool&&) noexcept = default;

void TAttrPool::SetLong(TAttrRef& r, std::unique_ptr<TLongAttrs> attrs) {
    Release(r);
    if (!attrs) return;
    std::uint32_t slot;
    if (!freeLongs_.empty()) {
        slot = freeLongs_.back();
        freeLongs_.pop_back();
        longs_[slot] = std::move(attrs);
    } else {
        slot = static_cast<std::uint32_t>(longs_.size());
        longs_.push_back(std::move(attrs));
    }
    // For segments, Count is just a non-zero mark that the reference holds something.
    r = {kLong, slot, 1};
}

std::unique_ptr<TLongAttrs> TAttrPool::TakeLong(TAttrRef& r) noexcept {
    if (!Long(r)) return nullptr;
    std::unique_ptr<TLongAttrs> attrs = std::move(longs_[r.At]);
    freeLongs_.push_back(r.At);
    r = {};
    return attrs;
}

void TAttrPool::Decode(const TAttrRef& r, std::size_t from, std::size_t count, std::string& out) const {
    if (const TLongAttrs* segments = Long(r))
        segments->Decode(from, count, out);
    else
        DecodeRuns(Runs(r), from, count, out);
}

void TAttrPool::Set(TAttrRef& r, std::span<const TAttrRun> runs) {
    const auto n = static_cast<std::uint32_t>(runs.size());
    // A segments reference has Count 1, so a single new run would pass the in-place test below and
    // index chunks_ with kLong.
    if (r.Chunk == kLong) Release(r);
    if (n == 0) {
        Release(r);
        return;
    }
    if (r.Count >= n) {
        TChunk& c = chunks_[r.Chunk];
        std::memcpy(c.Runs.get() + r.At, runs.data(), n * sizeof(TAttrRun));
        // Shrinking from 10 runs to 4 moves 6 from live to dead; growing back to 10 later needs
        // new room, since Count is 4 now.
        const std::uint32_t freed = r.Count - n;
        c.Live -= freed;
        live_ -= freed;
        dead_ += freed;
        r.Count = n;
        return;
    }
    // This may free the old chunk before the copy, so runs must not point into it.
    Release(r);
    TAttrRef fresh = allocate(n);
    std::memcpy(chunks_[fresh.Chunk].Runs.get() + fresh.At, runs.data(), n * sizeof(TAttrRun));
    r = fresh;
}

void TAttrPool::Release(TAttrRef& r) noexcept {
    if (r.Count == 0) return;
    if (r.Chunk == kLong) {
        longs_[r.At].reset();
        freeLongs_.push_back(r.At);
        r = {};
        return;
    }
    TChunk& c = chunks_[r.Chunk];
    c.Live -= r.Count;
    live_ -= r.Count;
    dead_ += r.Count;
    // The current chunk stays even when empty, because allocate still appends to it; allocate
    // frees it once another takes its place.
    if (c.Live == 0 && r.Chunk != current_) freeChunk(r.Chunk);
    r = {};
}

void TAttrPool::Clear() noexcept { *this = TAttrPool(); }

TAttrRef TAttrPool::allocate(std::uint32_t n) {
    std::uint32_t index;
    // More than 8192 runs get a chunk of their own, and current_ keeps filling as before.
    if (n > kChunkRuns / 4) {
        index = newChunk(n);
    } else {
        if (current_ == kNone || chunks_[current_].Capacity - chunks_[current_].Used < n) {
            const std::uint32_t previous = current_;
            current_ = newChunk(kChunkRuns);
            // The chunk filled last may have lost all its runs meanwhile.
            if (previous != kNone && chunks_[previous].Live == 0) freeChunk(previous);
        }
        index = current_;
    }
    // Taken only after newChunk, which may grow chunks_ and move its elements.
    TChunk& c = chunks_[index];
    const TAttrRef r{index, c.Used, n};
    c.Used += n;
    c.Live += n;
    live_ += n;
    return r;
}

std::uint32_t TAttrPool::newChunk(std::uint32_t capacity) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(chunks_.size());
        chunks_.emplace_back();
    }
    TChunk& c = chunks_[index];
    c.Runs = std::make_unique_for_overwrite<TAttrRun[]>(capacity);
    c.Capacity = capacity;
    c.Used = c.Live = 0;
    held_ += capacity;
    return index;
}

// Call only with no live runs left: then all Used runs are dead, and subtracting them keeps dead_
// exact. The emptied slot stays in chunks_, so the indexes in other references remain valid.
void TAttrPool::freeChunk(std::uint32_t index) noexcept {
    TChunk& c = chunks_[index];
    dead_ -= c.Used;
    held_ -= c.Capacity;
    c = TChunk();
    freeSlots_.push_back(index);
}

}  // namespace zt
