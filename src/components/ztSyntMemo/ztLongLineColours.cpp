// The colouring of a very long line: scanned a part at a time into segments (TLongAttrs), and
// after a change scanned again only from the segment before it until the scan meets the old
// segments again, so that a key in a line of 50 MB costs a few kilobytes of scanning.
#include <algorithm>

#include "ztSyntaxMemo.h"

namespace zt {

namespace {

// The bytes read at a time; a token longer than this reads on in a part twice as long.
constexpr std::size_t kPart = 64 * 1024;

[[nodiscard]] TLongAttrs::TState toSegment(TScanState s) noexcept { return {s.InComment, s.OpenBracket}; }
[[nodiscard]] TScanState toScan(TLongAttrs::TState s) noexcept { return {s.InComment, s.OpenBracket}; }

}  // namespace

TScanState TztSyntaxMemo::colourLongLine(int line, bool whole) {
    TztMemoStrings& lines = Document().Lines();
    const TSyntaxScanner& sc = scanner();
    const std::size_t size = lines.Length(line);
    const TScanState start{GetInComment(line), GetOpenBracket(line)};
    TLongAttrs* attrs = lines.LongAttrs(line);
    std::unique_ptr<TLongAttrs> made;
    const std::uint64_t config = configStamp();
    if (whole || !attrs || attrs->Size() != size || attrs->Segments().empty() || attrs->Config != config) {
        made = std::make_unique<TLongAttrs>();
        made->Config = config;
        attrs = made.get();
    } else if (!attrs->Changed() && toScan(attrs->Segments()[0].State) == start) {
        return toScan(attrs->End);
    }
    const std::vector<TLongAttrs::TSegment>& old = attrs->Segments();

    // Where the scan starts: a segment that starts before the first changed byte (the token
    // before it ended on a character that did not change), in the state it recorded; the line's
    // start when that state changed.
    std::size_t first = 0;
    TScanState state = start;
    std::size_t changedTo = 0;
    if (!old.empty()) {
        if (attrs->Changed()) changedTo = attrs->ChangedTo();
        if (toScan(old[0].State) == start && attrs->Changed() && attrs->ChangedFrom() > 0) {
            first = attrs->SegmentAt(attrs->ChangedFrom() - 1);
            if (first > 0) state = toScan(old[first].State);
        }
    }
    std::size_t pos = old.empty() ? 0 : old[first].Start;
    // The old segments the scan may meet again: they start after the changed bytes.
    std::size_t meet = first + 1;

    std::vector<TLongAttrs::TSegment> fresh;
    fresh.push_back({pos, toSegment(state), {}});
    std::size_t part = kPart;
    std::size_t partFrom = pos;
    std::size_t partEnd = std::min(size, pos + part);
    std::string_view text = lines.Range(line, partFrom, partEnd);
    for (;;) {
        while (meet < old.size() && (old[meet].Start < changedTo || old[meet].Start < pos)) ++meet;
        if (meet < old.size() && old[meet].Start == pos) {
            if (toScan(old[meet].State) == state) {
                // From here on the old segments hold what a scan would give.
                const TLongAttrs::TState end = attrs->End;
                attrs->Replace(first, meet, std::move(fresh), end);
                return toScan(end);
            }
            ++meet;
            continue;
        }
        if (pos >= size) break;
        if (pos >= fresh.back().Start + TLongAttrs::kSegment) fresh.push_back({pos, toSegment(state), {}});
        std::size_t until = fresh.back().Start + TLongAttrs::kSegment;
        if (meet < old.size()) until = std::min(until, old[meet].Start);
        const bool lineEnd = partEnd == size;
        const std::size_t stopped =
            partFrom + sc.ScanPart(text, pos - partFrom, state, until - partFrom, lineEnd, fresh.back().Runs);
        if (stopped == pos || (!lineEnd && stopped < until)) {
            // The part ends too soon for the next token: read on from it, further if it made no way.
            part = stopped == pos ? std::min(2 * part, size) : kPart;
            partFrom = stopped;
            partEnd = std::min(size, stopped + part);
            text = lines.Range(line, partFrom, partEnd);
        }
        pos = stopped;
    }
    attrs->Replace(first, old.size(), std::move(fresh), toSegment(state));
    if (made) lines.SetLongAttrs(line, std::move(made));
    return state;
}

}  // namespace zt
