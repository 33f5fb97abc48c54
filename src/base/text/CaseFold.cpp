// Simple case folding of UTF-8, with the letters of a Russian page folded without a table lookup.
#include "CaseFold.h"

#include <cstring>

#include "Graphemes.h"
#include "UnicodeProps.h"
#include "Utf8Chunk.h"
#include "Utf8Decode.h"

namespace utf8 {

namespace {

// The length in bytes of cp's UTF-8.
[[nodiscard]] constexpr std::size_t utf8Length(char32_t cp) noexcept {
    return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
}

thread_local std::string tFolded;
thread_local std::vector<std::uint32_t> tOrigin;

// hay from `from` folded into tFolded; origin filled when lengths changed. Returns whether
// offsets map one to one.
bool foldHay(std::string_view hay, std::size_t from, std::size_t to) {
    tFolded.clear();
    tOrigin.clear();
    return FoldCase(hay.substr(from, to - from), tFolded, &tOrigin);
}

// The offset in hay of folded offset k.
[[nodiscard]] std::size_t toHay(bool same, std::size_t from, std::size_t k) noexcept {
    return from + (same ? k : tOrigin[k]);
}

// Folded offsets k and kEnd (of tFolded, origin in tOrigin) fall inside a folded character.
[[nodiscard]] bool splitsCharacter(std::size_t k, std::size_t kEnd) noexcept {
    return (k > 0 && tOrigin[k] == tOrigin[k - 1]) || (kEnd < tFolded.size() && tOrigin[kEnd] == tOrigin[kEnd - 1]);
}

}  // namespace

bool FoldCase(std::string_view text, std::string& out, std::vector<std::uint32_t>* origin) {
    const std::size_t base = out.size();
    out.resize(base + text.size());
    char* o = out.data() + base;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool same = true;
    while (i < n) {
        if (n - i >= 8) {
            const std::uint64_t w = detail::Load8(p + i);
            if ((w & detail::kHighBits) == 0) {
                // Eight ASCII characters: A..Z have 0x40 < b < 0x5B.
                const std::uint64_t heptets = w & 0x7F7F7F7F7F7F7F7FULL;
                const std::uint64_t aboveA = heptets + 0x3F3F3F3F3F3F3F3FULL;  // b >= 'A'
                const std::uint64_t aboveZ = heptets + 0x2525252525252525ULL;  // b > 'Z'
                const std::uint64_t upper = aboveA & ~aboveZ & detail::kHighBits;
                const std::uint64_t folded = w | (upper >> 2);
                std::memcpy(o + i, &folded, 8);
                i += 8;
                continue;
            }
        }
        const unsigned char b = p[i];
        if (b < 0x80) {
            o[i] = static_cast<char>(b >= 'A' && b <= 'Z' ? b + 0x20 : b);
            ++i;
            continue;
        }
        if (b == 0xD0 && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            // U+0400..U+043F: Ѐ..Џ and А..Я fold, а..п stay.
            const unsigned char c = p[i + 1];
            if (c < 0x90) {
                o[i] = static_cast<char>(0xD1), o[i + 1] = static_cast<char>(c + 0x10);
            } else if (c < 0xA0) {
                o[i] = static_cast<char>(0xD0), o[i + 1] = static_cast<char>(c + 0x20);
            } else if (c < 0xB0) {
                o[i] = static_cast<char>(0xD1), o[i + 1] = static_cast<char>(c - 0x20);
            } else {
                o[i] = static_cast<char>(0xD0), o[i + 1] = static_cast<char>(c);
            }
            i += 2;
            continue;
        }
        const TDecoded d = DecodeAt(text, i);
        const char32_t f = IsBadByte(d.Cp) ? d.Cp : SimpleFold(d.Cp);
        if (f == d.Cp || utf8Length(f) == d.Length) {
            if (f == d.Cp) {
                std::memcpy(o + i, p + i, d.Length);
            } else {
                std::string enc;
                AppendUtf8(enc, f);
                std::memcpy(o + i, enc.data(), d.Length);
            }
            i += d.Length;
            continue;
        }
        // A character whose folding is longer or shorter (K, the Kelvin sign, becomes k): from
        // here on the output is built with the offsets of its characters.
        same = false;
        out.resize(base + i);
        if (origin) {
            origin->resize(i);
            for (std::size_t k = 0; k < i; ++k) (*origin)[k] = static_cast<std::uint32_t>(k);
        }
        while (i < n) {
            const TDecoded e = DecodeAt(text, i);
            const std::size_t at = out.size();
            AppendUtf8(out, IsBadByte(e.Cp) ? e.Cp : SimpleFold(e.Cp));
            if (origin) origin->insert(origin->end(), out.size() - at, static_cast<std::uint32_t>(i));
            i += e.Length;
        }
        if (origin) origin->push_back(static_cast<std::uint32_t>(n));
        return same;
    }
    return same;
}

std::string Folded(std::string_view text) {
    std::string out;
    FoldCase(text, out);
    return out;
}

TFoldedFinder::TFoldedFinder(std::string_view needle) : needle_(Folded(needle)) {}

std::optional<TFoundText> TFoldedFinder::FindFirst(std::string_view hay, std::size_t from) const {
    if (needle_.empty() || from >= hay.size()) return std::nullopt;
    const bool same = foldHay(hay, from, hay.size());
    const std::string_view folded(tFolded);
    for (std::size_t k = folded.find(needle_); k != std::string_view::npos; k = folded.find(needle_, k + 1)) {
        const std::size_t start = toHay(same, from, k);
        const std::size_t end = toHay(same, from, k + needle_.size());
        // A match that begins or ends inside a character of hay (where folding changed lengths,
        // a folded character of several bytes may be met halfway) or inside a cluster is no match.
        if (!same && splitsCharacter(k, k + needle_.size())) continue;
        if (!IsClusterBoundary(hay, start) || !IsClusterBoundary(hay, end)) continue;
        return TFoundText{start, end - start};
    }
    return std::nullopt;
}

std::optional<TFoundText> TFoldedFinder::FindLast(std::string_view hay, std::size_t end) const {
    if (needle_.empty()) return std::nullopt;
    if (end > hay.size()) end = hay.size();
    const bool same = foldHay(hay, 0, end);
    const std::string_view folded(tFolded);
    if (folded.size() < needle_.size()) return std::nullopt;
    for (std::size_t k = folded.rfind(needle_); k != std::string_view::npos;
         k = k == 0 ? std::string_view::npos : folded.rfind(needle_, k - 1)) {
        const std::size_t kEnd = k + needle_.size();
        if (!same && splitsCharacter(k, kEnd)) continue;
        const std::size_t start = toHay(same, 0, k);
        const std::size_t stop = toHay(same, 0, kEnd);
        if (!IsClusterBoundary(hay, start) || !IsClusterBoundary(hay, stop)) continue;
        return TFoundText{start, stop - start};
    }
    return std::nullopt;
}

}  // namespace utf8
