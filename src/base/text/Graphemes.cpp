// Extended grapheme clusters by the rules GB3 to GB13 of Unicode's text segmentation, with fast
// paths for the text a Russian page is made of: ASCII, and two-byte letters up to U+047F.
#include "Graphemes.h"

#include <bit>
#include <climits>
#include <cstdint>

#include "UnicodeProps.h"
#include "Utf8Chunk.h"
#include "Utf8Decode.h"

namespace utf8 {

namespace {

using B = TBreakClass;

[[nodiscard]] inline unsigned char byteAt(std::string_view s, std::size_t i) noexcept {
    return static_cast<unsigned char>(s[i]);
}

// Lead bytes of two-byte characters that are never combined with the character before or after
// them: U+0080..U+02FF, U+0380..U+03FF and U+0400..U+047F (Latin, IPA, Greek, most of Cyrillic).
[[nodiscard]] inline bool isPlainLead(unsigned char b) noexcept {
    return (b >= 0xC2 && b <= 0xCB) || (b >= 0xCE && b <= 0xD1);
}

// s[i] starts a character that ends any cluster before it and attaches nothing to itself from
// before: ASCII other than LF, or a plain two-byte character. (The character before must not be
// a Prepend, which no plain character is.)
[[nodiscard]] inline bool startsPlain(std::string_view s, std::size_t i) noexcept {
    const unsigned char b = byteAt(s, i);
    if (b < 0x80) return b != '\n';
    return isPlainLead(b) && i + 1 < s.size() && (byteAt(s, i + 1) & 0xC0) == 0x80;
}

// pos falls after the first byte of a well-formed sequence.
[[nodiscard]] bool insideCharacter(std::string_view s, std::size_t pos) noexcept {
    for (std::size_t k = 1; k <= 3 && k <= pos; ++k) {
        if ((byteAt(s, pos - k + 1) & 0xC0) != 0x80) return false;
        if ((byteAt(s, pos - k) & 0xC0) != 0x80) return DecodeAt(s, pos - k).Length > k;
    }
    return false;
}

// The part of the rules that looks at the two characters only (GB3 to GB9b); GB11, GB12 and
// GB13 need what stands before and are left to the callers, which ask them when this answers
// `Context`.
enum class TPair { Break, Join, Context };

[[nodiscard]] TPair pairRule(TCharProps a, TCharProps b) noexcept {
    const B x = a.Break(), y = b.Break();
    if (x == B::CR && y == B::LF) return TPair::Join;
    if (x == B::Control || x == B::CR || x == B::LF) return TPair::Break;
    if (y == B::Control || y == B::CR || y == B::LF) return TPair::Break;
    if (x == B::L && (y == B::L || y == B::V || y == B::LV || y == B::LVT)) return TPair::Join;
    if ((x == B::LV || x == B::V) && (y == B::V || y == B::T)) return TPair::Join;
    if ((x == B::LVT || x == B::T) && y == B::T) return TPair::Join;
    if (y == B::Extend || y == B::ZWJ || y == B::SpacingMark) return TPair::Join;
    if (x == B::Prepend) return TPair::Join;
    if (x == B::ZWJ && b.ExtendedPictographic()) return TPair::Context;
    if (x == B::RegionalIndicator && y == B::RegionalIndicator) return TPair::Context;
    return TPair::Break;
}

// A bad byte breaks like a control character: nothing joins it.
[[nodiscard]] inline TCharProps propsAt(std::string_view s, std::size_t i, TDecoded& d) noexcept {
    d = DecodeAt(s, i);
    return IsBadByte(d.Cp) ? TCharProps{static_cast<std::uint8_t>(B::Control)} : PropsOf(d.Cp);
}

// Walks a text cluster by cluster from a boundary, keeping what the context rules need.
class TClusterWalk {
public:
    TClusterWalk(std::string_view s, std::size_t pos) noexcept : s_(s), pos_(pos) {}

    // The end of the cluster at pos, which becomes the new pos.
    std::size_t Next() noexcept {
        const std::size_t n = s_.size();
        std::size_t i = pos_;
        if (i >= n) return n;
        // Fast paths: an ASCII character or a plain two-byte one, with a plain one after it.
        const unsigned char b = byteAt(s_, i);
        if (b < 0x80 && b != '\r') {
            if (i + 1 == n || startsPlain(s_, i + 1)) return pos_ = i + 1;
        } else if (isPlainLead(b) && i + 1 < n && (byteAt(s_, i + 1) & 0xC0) == 0x80) {
            if (i + 2 == n || startsPlain(s_, i + 2)) return pos_ = i + 2;
        }
        TDecoded d;
        TCharProps cur = propsAt(s_, i, d);
        i += d.Length;
        bool pictSeq = cur.ExtendedPictographic();  // ExtPict Extend* ends at cur
        bool zwjAfterPict = false;                  // cur is a ZWJ that ends ExtPict Extend*
        int regional = cur.Break() == B::RegionalIndicator ? 1 : 0;
        while (i < n) {
            const TCharProps next = propsAt(s_, i, d);
            const TPair rule = pairRule(cur, next);
            if (rule == TPair::Break) break;
            if (rule == TPair::Context) {
                const bool join = cur.Break() == B::ZWJ ? zwjAfterPict : regional % 2 == 1;
                if (!join) break;
            }
            zwjAfterPict = next.Break() == B::ZWJ && pictSeq;
            pictSeq = next.ExtendedPictographic() || (pictSeq && next.Break() == B::Extend);
            regional = next.Break() == B::RegionalIndicator ? regional + 1 : 0;
            cur = next;
            i += d.Length;
        }
        return pos_ = i;
    }

    [[nodiscard]] std::size_t Pos() const noexcept { return pos_; }

private:
    std::string_view s_;
    std::size_t pos_;
};

// The next seven or eight bytes from i (a cluster boundary, with a ninth byte after them) when
// they hold only whole plain characters, none of them a CR, and a plain character follows:
// {bytes, clusters}, each cluster one character of one cell. {0, 0} for anything else.
struct TPlainChunk {
    int Bytes = 0;
    int Columns = 0;
};

[[nodiscard]] inline TPlainChunk plainChunk(std::string_view s, std::size_t i) noexcept {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data()) + i;
    const std::uint64_t w = detail::Load8(p);
    const std::uint64_t cr = w ^ 0x0D0D0D0D0D0D0D0DULL;
    if (((cr - 0x0101010101010101ULL) & ~cr & detail::kHighBits) != 0) return {};
    if ((w & detail::kHighBits) == 0) return startsPlain(s, i + 8) ? TPlainChunk{8, 8} : TPlainChunk{};
    std::uint64_t leads = detail::TwoByteLeadLanes(w);
    // Every lead followed by its continuation, no other continuation, no longer sequence; a lead
    // in the last byte is left for the next chunk.
    if (detail::LongLeadLanes(w) != 0) return {};
    const std::uint64_t cut = detail::LastLaneToFirst(leads);
    if (cut) leads &= ~(std::endian::native == std::endian::little ? 0x8000000000000000ULL : 0x80ULL);
    if (detail::ToNextLane(leads) != detail::ContinuationLanes(w)) return {};
    for (std::uint64_t m = leads; m != 0; m &= m - 1) {
        const int lane = std::countr_zero(m) / 8;
        if (!isPlainLead(p[std::endian::native == std::endian::little ? lane : 7 - lane])) return {};
    }
    const int bytes = cut ? 7 : 8;
    if (!startsPlain(s, i + static_cast<std::size_t>(bytes))) return {};
    return {bytes, bytes - std::popcount(leads)};
}

}  // namespace

bool IsClusterBoundary(std::string_view s, std::size_t pos) noexcept {
    if (pos == 0 || pos >= s.size()) return true;
    if (insideCharacter(s, pos)) return false;
    if (startsPlain(s, pos)) {
        const unsigned char p = byteAt(s, pos - 1);
        if (p < 0x80) return true;
        if ((p & 0xC0) == 0x80 && pos >= 2 && isPlainLead(byteAt(s, pos - 2))) return true;
    }
    TDecoded d;
    const std::size_t before = StartBefore(s, pos);
    const TCharProps a = propsAt(s, before, d);
    const TCharProps b = propsAt(s, pos, d);
    const TPair rule = pairRule(a, b);
    if (rule != TPair::Context) return rule == TPair::Break;
    if (a.Break() == B::ZWJ) {
        // GB11: ExtPict Extend* ZWJ x ExtPict.
        std::size_t j = before;
        while (j > 0) {
            j = StartBefore(s, j);
            const TCharProps c = propsAt(s, j, d);
            if (c.ExtendedPictographic()) return false;
            if (c.Break() != B::Extend) return true;
        }
        return true;
    }
    // GB12, GB13: regional indicators pair up from the first of a run.
    int run = 1;
    for (std::size_t j = before; j > 0;) {
        j = StartBefore(s, j);
        if (propsAt(s, j, d).Break() != B::RegionalIndicator) break;
        ++run;
    }
    return run % 2 == 0;
}

std::size_t ClusterEnd(std::string_view s, std::size_t pos) noexcept { return TClusterWalk(s, pos).Next(); }

std::size_t ClusterStart(std::string_view s, std::size_t pos) noexcept {
    if (pos == 0) return 0;
    if (pos > s.size()) pos = s.size();
    // Fast path: a plain character before pos, and one before that (or the start).
    std::size_t j = StartBefore(s, pos);
    if (startsPlain(s, j)) {
        if (j == 0) return 0;
        const unsigned char p = byteAt(s, j - 1);
        if (p < 0x80 || ((p & 0xC0) == 0x80 && j >= 2 && isPlainLead(byteAt(s, j - 2)))) return j;
    }
    while (j > 0 && !IsClusterBoundary(s, j)) j = StartBefore(s, j);
    return j;
}

int ClusterCells(std::string_view cluster) noexcept {
    if (cluster.size() <= 1) return static_cast<int>(cluster.size());
    const TDecoded d = DecodeAt(cluster, 0);
    if (IsBadByte(d.Cp)) return 1;
    const TCharProps p = PropsOf(d.Cp);
    if (p.Wide()) return 2;
    if (p.Break() == B::Extend || p.Break() == B::ZWJ) return 0;
    // U+FE0F after an emoji asks for its emoji form.
    if (p.Emoji() && cluster.find("\xEF\xB8\x8F", d.Length) != std::string_view::npos) return 2;
    return 1;
}

bool NonAsciiEndsWord(std::string_view cluster) noexcept {
    if (cluster.empty()) return false;
    const TDecoded d = DecodeAt(cluster, 0);
    return !IsBadByte(d.Cp) && PropsOf(d.Cp).Delimiter();
}

namespace {

// The clusters from `from` on, while fewer than `columns` are counted and the next one starts
// before byte `to`.
[[nodiscard]] TClusterSpan walkClusters(std::string_view s, std::size_t from, int columns, std::size_t to) noexcept {
    TClusterSpan span;
    std::size_t i = from;
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    if (to > s.size()) to = s.size();
    while (span.Columns < columns && i < to) {
        if (columns - span.Columns >= 8 && to - i >= 8 && s.size() - i >= 9) {
            const TPlainChunk c = plainChunk(s, i);
            if (c.Bytes > 0) {
                i += static_cast<std::size_t>(c.Bytes);
                span.Columns += c.Columns;
                span.Cells += c.Columns;
                continue;
            }
        }
        const std::size_t end = TClusterWalk(s, i).Next();
        ++span.Columns;
        span.Cells += end - i == 1 || (end - i == 2 && isPlainLead(p[i])) ? 1 : ClusterCells(s.substr(i, end - i));
        i = end;
    }
    span.Bytes = i - from;
    return span;
}

}  // namespace

TClusterSpan AdvanceColumns(std::string_view s, std::size_t from, int columns) noexcept {
    return walkClusters(s, from, columns, s.size());
}

TClusterSpan MeasureBytes(std::string_view s, std::size_t from, std::size_t to) noexcept {
    return walkClusters(s, from, INT_MAX, to);
}

TClusterSpan AdvanceCells(std::string_view s, std::size_t from, int cells, bool inside) noexcept {
    TClusterSpan span;
    std::size_t i = from;
    const std::size_t n = s.size();
    while (i < n) {
        const std::size_t end = TClusterWalk(s, i).Next();
        const int w = ClusterCells(s.substr(i, end - i));
        if (span.Cells + w > cells && !(inside && span.Cells < cells)) break;
        ++span.Columns;
        span.Cells += w;
        i = end;
        if (span.Cells > cells) break;
    }
    span.Bytes = i - from;
    return span;
}

}  // namespace utf8
