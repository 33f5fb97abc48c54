// The attributes of a very long line in segments of a few kilobytes, each starting where a token
// of the colouring scanner starts, with the scanner's state there. The segments follow every
// change of the line (the bytes put in read as style 0 until they are coloured), so a key in a
// line of 50 MB is recoloured from the segment before it until the scan meets the old attributes
// again, and only the segments between are replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ztAttrRun.h"

namespace zt {

class TLongAttrs {
public:
    // About this many bytes lie in a segment.
    static constexpr std::size_t kSegment = 4096;

    // The scanner's state where a segment starts (comment open, bracket pair open).
    struct TState {
        bool InComment = false;
        int OpenBracket = -1;
        friend bool operator==(const TState&, const TState&) = default;
    };
    struct TSegment {
        std::size_t Start = 0;  // where it starts in the line
        TState State;
        std::vector<TAttrRun> Runs;
    };

    // --- the segments, in order; the first starts at 0, each ends where the next starts (the
    // last at the line's end)
    [[nodiscard]] const std::vector<TSegment>& Segments() const noexcept { return segments_; }
    [[nodiscard]] std::size_t Size() const noexcept { return size_; }
    // The last segment that starts at or before `byte`.
    [[nodiscard]] std::size_t SegmentAt(std::size_t byte) const noexcept;
    [[nodiscard]] std::size_t EndOf(std::size_t k) const noexcept {
        return k + 1 < segments_.size() ? segments_[k + 1].Start : size_;
    }
    // The state at the line's end.
    TState End;
    // What the scanner was configured with when the segments were made (its owner's stamp):
    // segments made under another configuration are no guide to what a scan gives now.
    std::uint64_t Config = 0;

    // --- following the text: n bytes put in at `at`, or taken out from it
    void Inserted(std::size_t at, std::size_t n);
    void Erased(std::size_t at, std::size_t n);
    // A line broken at `at`: the segments from there on moved into attributes of their own for
    // the new line (from its start changed, since it may start in another state), this line
    // keeping [0, at) as though the rest had been taken out.
    [[nodiscard]] std::unique_ptr<TLongAttrs> SplitOff(std::size_t at);
    // Two lines joined: the segments of `tail` (the next line's) moved after these, changed
    // where the lines meet.
    void Append(TLongAttrs&& tail);
    // The bytes changed since the segments were last made: [ChangedFrom(), ChangedTo()).
    [[nodiscard]] bool Changed() const noexcept { return changed_; }
    [[nodiscard]] std::size_t ChangedFrom() const noexcept { return changedFrom_; }
    [[nodiscard]] std::size_t ChangedTo() const noexcept { return changedTo_; }

    // Segments [first, last) replaced by `fresh` (their starts in line bytes, the first equal to
    // where segment `first` started); the line's end state is `end`, and nothing is left changed.
    void Replace(std::size_t first, std::size_t last, std::vector<TSegment>&& fresh, TState end);

    // The styles of bytes [from, from + count) appended to out (fewer at the line's end).
    void Decode(std::size_t from, std::size_t count, std::string& out) const;

private:
    void markChanged(std::size_t from, std::size_t to) noexcept;
    void shiftFrom(std::size_t k, std::ptrdiff_t delta) noexcept;

    std::vector<TSegment> segments_;
    std::size_t size_ = 0;
    bool changed_ = false;
    std::size_t changedFrom_ = 0;
    std::size_t changedTo_ = 0;
};

}  // namespace zt
