// The segmented attributes of a very long line.
#include "ztLongAttrs.h"

#include <algorithm>

namespace zt {

namespace {

// The run index where offset `at` of runs begins, a run split in two there if it falls inside.
std::size_t splitAt(std::vector<TAttrRun>& runs, std::size_t at) {
    std::size_t pos = 0;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        if (pos == at) return k;
        const std::size_t end = pos + runs[k].Length;
        if (at < end) {
            const auto head = static_cast<std::uint8_t>(at - pos);
            const TAttrRun tail{runs[k].Style, static_cast<std::uint8_t>(runs[k].Length - head)};
            runs[k].Length = head;
            runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(k) + 1, tail);
            return k + 1;
        }
        pos = end;
    }
    return runs.size();
}

// Runs [from, to) of `runs` (offsets) appended to out.
void appendPart(const std::vector<TAttrRun>& runs, std::size_t from, std::size_t to, std::vector<TAttrRun>& out) {
    std::size_t pos = 0;
    for (const TAttrRun r : runs) {
        const std::size_t end = pos + r.Length;
        const std::size_t a = std::max(pos, from), b = std::min(end, to);
        if (a < b) AppendRun(out, r.Style, b - a);
        if (end >= to) break;
        pos = end;
    }
}

}  // namespace

std::size_t TLongAttrs::SegmentAt(std::size_t byte) const noexcept {
    auto it =
        std::partition_point(segments_.begin(), segments_.end(), [&](const TSegment& s) { return s.Start <= byte; });
    return it == segments_.begin() ? 0 : static_cast<std::size_t>(it - segments_.begin()) - 1;
}

void TLongAttrs::shiftFrom(std::size_t k, std::ptrdiff_t delta) noexcept {
    for (; k < segments_.size(); ++k)
        segments_[k].Start = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(segments_[k].Start) + delta);
}

void TLongAttrs::markChanged(std::size_t from, std::size_t to) noexcept {
    if (!changed_) {
        changedFrom_ = from;
        changedTo_ = to;
        changed_ = true;
        return;
    }
    changedFrom_ = std::min(changedFrom_, from);
    changedTo_ = std::max(changedTo_, to);
}

void TLongAttrs::Inserted(std::size_t at, std::size_t n) {
    if (n == 0) return;
    if (segments_.empty()) segments_.push_back({});
    // The bytes go to the end of the segment before `at`: a segment starting at `at` keeps its
    // characters, which move on.
    const std::size_t k = at > 0 ? SegmentAt(at - 1) : 0;
    TSegment& s = segments_[k];
    std::vector<TAttrRun> put;
    AppendRun(put, 0, n);
    const std::size_t i = splitAt(s.Runs, at - s.Start);
    s.Runs.insert(s.Runs.begin() + static_cast<std::ptrdiff_t>(i), put.begin(), put.end());
    shiftFrom(k + 1, static_cast<std::ptrdiff_t>(n));
    size_ += n;
    if (changed_) {
        if (changedTo_ >= at) changedTo_ += n;
        if (changedFrom_ > at) changedFrom_ += n;
    }
    markChanged(at, at + n);
}

void TLongAttrs::Erased(std::size_t at, std::size_t n) {
    if (n == 0 || segments_.empty()) return;
    const std::size_t end = at + n;
    const std::size_t k0 = at > 0 ? SegmentAt(at - 1) : 0;
    // A segment that starts inside the bytes taken out, or where they start, no longer holds what
    // a scan from its start gives: its characters after them join the segment before. One that
    // starts at `end` keeps its characters and stays, moved.
    std::size_t k1 = k0 + 1;
    while (k1 < segments_.size() && segments_[k1].Start < end) ++k1;
    std::vector<TAttrRun> runs;
    const TSegment& first = segments_[k0];
    appendPart(first.Runs, 0, at - first.Start, runs);
    const TSegment& last = segments_[k1 - 1];
    appendPart(last.Runs, std::max(end, last.Start) - last.Start, EndOf(k1 - 1) - last.Start, runs);
    segments_[k0].Runs = std::move(runs);
    segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(k0) + 1,
                    segments_.begin() + static_cast<std::ptrdiff_t>(k1));
    shiftFrom(k0 + 1, -static_cast<std::ptrdiff_t>(n));
    size_ -= n;
    // A segment left with nothing: the next one, now starting where it did, takes its place
    // (the first keeps its state, the line's start state).
    if (segments_[k0].Runs.empty() && k0 + 1 < segments_.size()) {
        const TState state = segments_[k0].State;
        const bool firstSegment = k0 == 0;
        segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(k0));
        if (firstSegment) {
            segments_[0].Start = 0;
            segments_[0].State = state;
        }
    }
    if (changed_) {
        changedFrom_ = std::min(changedFrom_, at);
        changedTo_ = changedTo_ > end ? changedTo_ - n : std::min(changedTo_, at);
    }
    markChanged(at, at);
}

std::unique_ptr<TLongAttrs> TLongAttrs::SplitOff(std::size_t at) {
    auto tail = std::make_unique<TLongAttrs>();
    tail->Config = Config;
    tail->End = End;
    at = std::min(at, size_);
    if (segments_.empty() || at == size_) {
        tail->segments_.push_back({});
        return tail;
    }
    // The segment that holds `at` gives its part from there to the new line's first segment.
    const std::size_t k = SegmentAt(at);
    const std::size_t endOfK = EndOf(k);
    TSegment first{0, segments_[k].State, {}};
    appendPart(segments_[k].Runs, at - segments_[k].Start, endOfK - segments_[k].Start, first.Runs);
    tail->segments_.push_back(std::move(first));
    const auto rest = segments_.begin() + static_cast<std::ptrdiff_t>(k) + 1;
    tail->segments_.insert(tail->segments_.end(), std::make_move_iterator(rest),
                           std::make_move_iterator(segments_.end()));
    tail->shiftFrom(1, -static_cast<std::ptrdiff_t>(at));
    tail->size_ = size_ - at;
    tail->markChanged(0, endOfK - at);
    if (changed_ && changedTo_ > at) tail->markChanged(changedFrom_ > at ? changedFrom_ - at : 0, changedTo_ - at);

    segments_.erase(rest, segments_.end());
    if (at > segments_[k].Start || k == 0) {
        std::vector<TAttrRun> kept;
        appendPart(segments_[k].Runs, 0, at - segments_[k].Start, kept);
        segments_[k].Runs = std::move(kept);
    } else {
        segments_.pop_back();
    }
    size_ = at;
    if (changed_) {
        changedFrom_ = std::min(changedFrom_, at);
        changedTo_ = std::min(changedTo_, at);
    }
    markChanged(at, at);
    return tail;
}

void TLongAttrs::Append(TLongAttrs&& tail) {
    if (tail.size_ == 0) return;
    const std::size_t at = size_;
    if (tail.changed_) markChanged(at + tail.changedFrom_, at + tail.changedTo_);
    if (segments_.empty() || at == 0) {
        // Nothing before: the tail's segments as they are, from a start that may be another.
        const TState state = segments_.empty() ? TState{} : segments_[0].State;
        segments_ = std::move(tail.segments_);
        segments_[0].State = state;
    } else {
        const std::size_t k = segments_.size();
        segments_.insert(segments_.end(), std::make_move_iterator(tail.segments_.begin()),
                         std::make_move_iterator(tail.segments_.end()));
        shiftFrom(k, static_cast<std::ptrdiff_t>(at));
    }
    size_ += tail.size_;
    End = tail.End;
    markChanged(at, at);
    tail.segments_.clear();
    tail.size_ = 0;
    tail.changed_ = false;
}

void TLongAttrs::Replace(std::size_t first, std::size_t last, std::vector<TSegment>&& fresh, TState end) {
    const auto from = segments_.begin() + static_cast<std::ptrdiff_t>(first);
    segments_.erase(from, segments_.begin() + static_cast<std::ptrdiff_t>(last));
    segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(first), std::make_move_iterator(fresh.begin()),
                     std::make_move_iterator(fresh.end()));
    size_ = 0;
    if (!segments_.empty()) {
        const TSegment& s = segments_.back();
        size_ = s.Start + RunsLength(s.Runs);
    }
    End = end;
    changed_ = false;
}

void TLongAttrs::Decode(std::size_t from, std::size_t count, std::string& out) const {
    const std::size_t to = std::min(size_, from + count);
    for (std::size_t k = SegmentAt(from); k < segments_.size() && segments_[k].Start < to; ++k) {
        const TSegment& s = segments_[k];
        const std::size_t a = std::max(from, s.Start) - s.Start;
        DecodeRuns(s.Runs, a, to - s.Start - a, out);
    }
}

}  // namespace zt
