// The unit utf8: classification and conversions between UTF-8, UTF-16 and Windows-1251.
//
// Speed: a 10 MB page must classify and convert in well under 30 ms. In a Russian page ASCII
// (markup, blanks) and two-byte Cyrillic alternate every few bytes, so a loop that branches per
// character loses most of its time to mispredictions. The hot loops therefore take eight bytes at
// a time (Utf8Chunk.h): a chunk of ASCII is copied whole; a chunk of ASCII and two-byte sequences
// is decoded byte by byte from tables, writing unconditionally and moving the output on only where
// a character ends. Any other chunk, and any chunk holding a character the code page lacks, is
// done again by the plain sequence-at-a-time code below, which is the reference for what every
// function does. Classification runs such chunks through the branch-free automaton of
// Utf8Automaton.h instead.
#include "utf8.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "Cp1251.h"
#include "Utf8Automaton.h"
#include "Utf8Chunk.h"

namespace utf8 {

namespace {

using Byte = unsigned char;
using detail::ByteOf;
using detail::IsSimpleChunk;
using detail::kAccept;
using detail::kError;
using detail::kHighBits;
using detail::kNeed1;
using detail::Load8;
using detail::Utf8StateOf;
using detail::Utf8Step;

inline bool IsContinuation(Byte b) noexcept { return (b & 0xC0) == 0x80; }
inline bool InRange(Byte b, Byte lo, Byte hi) noexcept { return b >= lo && b <= hi; }
inline bool IsHighSurrogate(char32_t u) noexcept { return u >= 0xD800 && u <= 0xDBFF; }
inline bool IsLowSurrogate(char32_t u) noexcept { return u >= 0xDC00 && u <= 0xDFFF; }
inline bool IsSurrogate(char32_t u) noexcept { return u >= 0xD800 && u <= 0xDFFF; }
inline bool IsCssWhitespace(char32_t c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Flags above the byte in the 16-bit entries of the code-page tables.
constexpr std::uint16_t kMissing = 0x100;  // the code page lacks the character
constexpr std::uint16_t kEnds = 0x200;     // (chunk table) the byte ends a character

// The allowed range of the second byte after lead byte b; lo > hi for a byte that
// cannot lead a multi-byte sequence. The length is 0 for such a byte.
struct LeadRule {
    Byte length = 0;
    Byte lo = 0xFF;
    Byte hi = 0x00;
};

constexpr std::array<LeadRule, 256> MakeLeadRules() {
    std::array<LeadRule, 256> rules{};
    for (int b = 0xC2; b <= 0xDF; ++b) rules[b] = {2, 0x80, 0xBF};
    rules[0xE0] = {3, 0xA0, 0xBF};
    for (int b = 0xE1; b <= 0xEF; ++b) rules[b] = {3, 0x80, 0xBF};  // 0xED included, by design
    rules[0xF0] = {4, 0x90, 0xBF};
    for (int b = 0xF1; b <= 0xF3; ++b) rules[b] = {4, 0x80, 0xBF};
    rules[0xF4] = {4, 0x80, 0x8F};
    return rules;
}

constexpr std::array<LeadRule, 256> kLeadRules = MakeLeadRules();

// The length of the well-formed multi-byte sequence at p[i] (p[i] >= 0x80) and its code point,
// or 0 where the classifier's walk stops: a byte that leads nothing, a following byte out of range, or a
// sequence that would run past the end.
inline int DecodeSequence(const Byte* p, std::size_t i, std::size_t n, char32_t& cp) noexcept {
    const LeadRule rule = kLeadRules[p[i]];
    if (rule.length == 0 || n - i < rule.length) return 0;
    if (!InRange(p[i + 1], rule.lo, rule.hi)) return 0;
    switch (rule.length) {
        case 2: cp = (char32_t(p[i] & 0x1F) << 6) | (p[i + 1] & 0x3F); return 2;
        case 3:
            if (!IsContinuation(p[i + 2])) return 0;
            cp = (char32_t(p[i] & 0x0F) << 12) | (char32_t(p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F);
            return 3;
        default:
            if (!IsContinuation(p[i + 2]) || !IsContinuation(p[i + 3])) return 0;
            cp = (char32_t(p[i] & 0x07) << 18) | (char32_t(p[i + 1] & 0x3F) << 12) | (char32_t(p[i + 2] & 0x3F) << 6) |
                 (p[i + 3] & 0x3F);
            return 4;
    }
}

// For ill-formed input at p[i]: how many bytes make up the maximal ill-formed stretch that one
// U+FFFD replaces (the lead byte and those of its following bytes that were in range), at least 1.
inline std::size_t IllFormedLength(const Byte* p, std::size_t i, std::size_t n) noexcept {
    const LeadRule rule = kLeadRules[p[i]];
    if (rule.length == 0) return 1;
    std::size_t k = 1;
    if (i + k < n && InRange(p[i + k], rule.lo, rule.hi)) {
        ++k;
        while (k < rule.length && i + k < n && IsContinuation(p[i + k])) ++k;
    }
    return k;
}

// The code-page byte of every code point that UTF-8 writes in two bytes (U+0080..U+07FF: the
// Latin-1 block and Cyrillic), 0 where the code page lacks it: one load in the sequence loop.
constexpr std::array<Byte, 0x800> MakeTwoByteTable() {
    std::array<Byte, 0x800> table{};
    for (char32_t cp = 0x80; cp < 0x800; ++cp) {
        const int b = UnicodeToCp1251(cp);
        table[cp] = b < 0 ? 0 : static_cast<Byte>(b);
    }
    return table;
}

constexpr std::array<Byte, 0x800> kTwoByteToCp1251 = MakeTwoByteTable();

// The code-page byte of every BMP code point, ASCII included: 256-point pages (one page shared by
// all empty ones), kMissing where the code page lacks the character. For UTF-16 text.
struct BmpToCp1251 {
    std::array<std::uint8_t, 256> pageOf{};
    std::array<std::array<std::uint16_t, 256>, 6> pages{};
    [[nodiscard]] std::uint16_t operator()(std::uint32_t cp) const noexcept {
        return pages[pageOf[(cp >> 8) & 0xFF]][cp & 0xFF];
    }
};

constexpr BmpToCp1251 MakeBmpToCp1251() {
    BmpToCp1251 m{};
    for (auto& page : m.pages) page.fill(kMissing);
    int used = 0;  // page 0 stays empty
    for (int b = 0; b < 256; ++b) {
        const unsigned cp = kCp1251ToUnicode[b];
        if (m.pageOf[cp >> 8] == 0) m.pageOf[cp >> 8] = static_cast<std::uint8_t>(++used);
        m.pages[m.pageOf[cp >> 8]][cp & 0xFF] = static_cast<std::uint16_t>(b);
    }
    return m;
}

constexpr BmpToCp1251 kBmpToCp1251 = MakeBmpToCp1251();

// The UTF-8 form of every code-page byte: up to three bytes, and their count.
struct Utf8Form {
    std::array<Byte, 3> bytes{};
    Byte length = 0;
};

constexpr std::array<Utf8Form, 256> MakeUtf8Forms() {
    std::array<Utf8Form, 256> forms{};
    for (int b = 0; b < 256; ++b) {
        const char32_t u = kCp1251ToUnicode[b];
        Utf8Form& f = forms[b];
        if (u < 0x80) {
            f = {{Byte(u), 0, 0}, 1};
        } else if (u < 0x800) {
            f = {{Byte(0xC0 + (u >> 6)), Byte(0x80 + (u & 0x3F)), 0}, 2};
        } else {
            f = {{Byte(0xE0 + (u >> 12)), Byte(0x80 + ((u >> 6) & 0x3F)), Byte(0x80 + (u & 0x3F))}, 3};
        }
    }
    return forms;
}

constexpr std::array<Utf8Form, 256> kUtf8Forms = MakeUtf8Forms();

// An output buffer written through a cursor, sized ahead so the hot loops need no capacity checks.
// Conversions to the code page keep the invariant "room >= input bytes (or units) still to read":
// every character then takes at most one byte, and only a replacement (up to 11 bytes, for at
// least 2 bytes of UTF-8 or 1 unit of UTF-16) has to make room first.
class CodePageWriter {
public:
    explicit CodePageWriter(std::size_t inputSize) { out_.resize(inputSize); }

    void Put(Byte b) noexcept { out_[used_++] = static_cast<char>(b); }
    [[nodiscard]] char* Cursor() noexcept { return out_.data() + used_; }
    void SetCursor(char* cursor) noexcept { used_ = static_cast<std::size_t>(cursor - out_.data()); }
    void PutAscii8(std::uint64_t w) noexcept {
        std::memcpy(out_.data() + used_, &w, sizeof w);
        used_ += sizeof w;
    }

    // Writes a replacement and restores the invariant for the `remainingInput` still to read.
    void PutReplacement(const ReplacementText& r, std::size_t remainingInput) {
        const std::size_t needed = used_ + r.size + remainingInput;
        if (needed > out_.size()) out_.resize(needed > 2 * out_.size() ? needed : 2 * out_.size());
        std::memcpy(out_.data() + used_, r.chars.data(), r.size);
        used_ += r.size;
    }

    [[nodiscard]] std::string Finish() && {
        out_.resize(used_);
        return std::move(out_);
    }

private:
    std::string out_;
    std::size_t used_ = 0;
};

bool StartsWithUtf8Bom(std::string_view s) noexcept {
    return s.size() >= 3 && static_cast<Byte>(s[0]) == 0xEF && static_cast<Byte>(s[1]) == 0xBB &&
           static_cast<Byte>(s[2]) == 0xBF;
}

// For the chunk loops: what byte x decodes to, given the payload bits (low five) of the byte
// before it, in a chunk known to hold only ASCII and two-byte sequences (Utf8Chunk.h). Index
// (previous & 0x1F) << 8 | x; 16 KB each.
constexpr std::size_t SimpleIndex(unsigned previousPayload, unsigned x) { return (previousPayload << 8) | x; }

// Code-page bytes: the byte in bits 0..7; kEnds where x ends a character (ASCII and continuation
// bytes; a lead writes nothing); kMissing where the code page lacks that character.
constexpr std::array<std::uint16_t, 32 * 256> MakeSimpleToCp1251() {
    std::array<std::uint16_t, 32 * 256> t{};
    for (unsigned previous = 0; previous < 32; ++previous) {
        for (unsigned x = 0; x < 256; ++x) {
            std::uint16_t v = 0;
            if (x < 0x80) {
                v = static_cast<std::uint16_t>(x | kEnds);
            } else if (x < 0xC0) {
                const char32_t cp = (previous << 6) | (x & 0x3F);
                const int b = cp < 0x80 ? -1 : UnicodeToCp1251(cp);  // below 0x80: overlong, never valid
                v = b < 0 ? (kEnds | kMissing) : static_cast<std::uint16_t>(b | kEnds);
            }
            t[SimpleIndex(previous, x)] = v;
        }
    }
    return t;
}

constexpr std::array<std::uint16_t, 32 * 256> kSimpleToCp1251 = MakeSimpleToCp1251();

// UTF-16 code units (the unit of the character that x ends; 0 for a lead).
constexpr std::array<char16_t, 32 * 256> MakeSimpleToUnit() {
    std::array<char16_t, 32 * 256> t{};
    for (unsigned previous = 0; previous < 32; ++previous) {
        for (unsigned x = 0; x < 256; ++x) {
            char16_t v = 0;
            if (x < 0x80)
                v = static_cast<char16_t>(x);
            else if (x < 0xC0)
                v = static_cast<char16_t>((previous << 6) | (x & 0x3F));
            t[SimpleIndex(previous, x)] = v;
        }
    }
    return t;
}

constexpr std::array<char16_t, 32 * 256> kSimpleToUnit = MakeSimpleToUnit();

// Where the chunk loops stand: the next chunk, the output cursor, and what the chunk before left
// open (`pending`: it ended with a lead; `previous`: that lead's payload bits).
template <typename Unit>
struct ChunkRun {
    std::size_t i;
    Unit* out;
    std::uint64_t pending;
    unsigned previous;
};

// Where the sequence-at-a-time code takes over: when the chunk before ended with a lead, its
// sequence starts one byte back.
template <typename Unit>
std::size_t ResumeAt(const ChunkRun<Unit>& run) noexcept {
    return run.pending != 0 ? run.i - 1 : run.i;
}

// Converts chunks to the code page for as long as they are ASCII, or ASCII and two-byte sequences
// of characters the code page has; stops at the first other chunk or fewer than eight bytes.
// The output needs room for as many bytes as are still to read. A function of its own, so that
// the compiler can keep the whole loop in registers.
ChunkRun<char> ConvertSimpleChunks(const Byte* p, std::size_t n, ChunkRun<char> run) noexcept {
    while (run.i + 8 <= n) {
        const std::uint64_t w = Load8(p + run.i);
        if (run.pending == 0 && (w & kHighBits) == 0) {
            std::memcpy(run.out, &w, sizeof w);
            run.out += 8;
            run.i += 8;
            continue;
        }
        std::uint64_t next = run.pending;
        if (!IsSimpleChunk(w, next)) break;
        // Every byte writes the byte of the character it would end; the cursor moves on only where
        // one ends.
        char* o = run.out;
        unsigned prev = run.previous;
        unsigned flags = 0;
        for (int k = 0; k < 8; ++k) {
            const Byte x = ByteOf(w, k);
            const unsigned v = kSimpleToCp1251[SimpleIndex(prev, x)];
            *o = static_cast<char>(v);
            o += v >> 9;  // kEnds
            flags |= v;
            prev = x & 0x1F;
        }
        if ((flags & kMissing) != 0) break;
        run = {run.i + 8, o, next, prev};
    }
    return run;
}

// The same for UTF-16; every chunk of ASCII and two-byte sequences decodes. The output needs room
// for eight units at every chunk.
ChunkRun<char16_t> DecodeSimpleChunks(const Byte* p, std::size_t n, ChunkRun<char16_t> run,
                                      const char16_t* outEnd) noexcept {
    while (run.i + 8 <= n && run.out + 8 <= outEnd) {
        const std::uint64_t w = Load8(p + run.i);
        if (run.pending == 0 && (w & kHighBits) == 0) {
            for (int k = 0; k < 8; ++k) run.out[k] = ByteOf(w, k);
            run.out += 8;
            run.i += 8;
            continue;
        }
        std::uint64_t next = run.pending;
        if (!IsSimpleChunk(w, next)) break;
        const std::uint64_t ends = ~detail::TwoByteLeadLanes(w);
        char16_t* u = run.out;
        unsigned prev = run.previous;
        for (int k = 0; k < 8; ++k) {
            const Byte x = ByteOf(w, k);
            *u = kSimpleToUnit[SimpleIndex(prev, x)];
            u += ByteOf(ends, k) >> 7;
            prev = x & 0x1F;
        }
        run = {run.i + 8, u, next, prev};
    }
    return run;
}

// Converts whole sequences of UTF-8 to the code page from p[i] on, while i < until, and answers
// where it stopped (at or after `until`; a sequence is never split), or npos at the first byte
// where the classifier's walk stops. This is the reference conversion; the fast loop defers to it.
std::size_t ConvertSequences(const Byte* p, std::size_t n, std::size_t i, std::size_t until, Replacement mode,
                             CodePageWriter& out, std::size_t& count) {
    while (i < until) {
        const Byte b = p[i];
        if (b < 0x80) {
            out.Put(b);
            ++i;
            continue;
        }
        if (InRange(b, 0xC2, 0xDF) && i + 1 < n && IsContinuation(p[i + 1])) {
            const Byte c = kTwoByteToCp1251[((b & 0x1F) << 6) | (p[i + 1] & 0x3F)];
            if (c != 0) {
                out.Put(c);
                i += 2;
                continue;
            }
        }
        char32_t cp;
        const int length = DecodeSequence(p, i, n, cp);
        if (length == 0) return std::string_view::npos;
        std::size_t next = i + static_cast<std::size_t>(length);
        const int c = UnicodeToCp1251(cp);
        if (c >= 0) {
            out.Put(static_cast<Byte>(c));
            i = next;
            continue;
        }
        if (IsHighSurrogate(cp)) {
            // Encoded surrogates pass ClassifyUtf8; a high one followed by a low one is one character
            // after Utf8ToWide, so it is one character here too.
            char32_t low;
            if (next < n && DecodeSequence(p, next, n, low) == 3 && IsLowSurrogate(low)) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                next += 3;
            }
        }
        if (IsSurrogate(cp)) cp = 0xFFFD;  // a lone surrogate is no character; browsers show U+FFFD
        ++count;
        i = next;
        const bool blankAfter = i == n || IsCssWhitespace(p[i]);
        out.PutReplacement(MakeReplacement(cp, mode, blankAfter), n - i);
    }
    return i;
}

// Decodes whole sequences of UTF-8 from p[i] on into out[o...], while i < until, growing `out`
// when ill-formed input needs more units than were counted; answers where it stopped.
std::size_t DecodeSequences(const Byte* p, std::size_t n, std::size_t i, std::size_t until, std::u16string& out,
                            std::size_t& o) {
    while (i < until) {
        // Only ill-formed input can need more units than were counted. No byte still to read gives
        // more than one unit, so one growth is enough; the 8 are the chunk loop's spare units.
        if (o + 2 > out.size()) out.resize(o + 2 + (n - i) + 8);
        const Byte b = p[i];
        if (b < 0x80) {
            out[o++] = b;
            ++i;
            continue;
        }
        char32_t cp;
        const int length = DecodeSequence(p, i, n, cp);
        if (length == 0) {
            out[o++] = u'\uFFFD';
            i += IllFormedLength(p, i, n);
        } else if (cp >= 0x10000) {
            out[o++] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out[o++] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            i += 4;
        } else {
            out[o++] = static_cast<char16_t>(cp);
            i += static_cast<std::size_t>(length);
        }
    }
    return i;
}

}  // namespace

Utf8Class ClassifyUtf8(std::string_view bytes) noexcept {
    const Byte* p = reinterpret_cast<const Byte*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i + 8 <= n && (Load8(p + i) & kHighBits) == 0) i += 8;
    while (i < n && p[i] < 0x80) ++i;
    if (i == n) return kPlainAscii;
    // Between chunks the walk is either described by `pending` alone (between sequences, or one
    // continuation byte due) and the next chunk may take the bit-trick test, or it needs `state`.
    std::uint64_t state = kAccept;
    std::uint64_t pending = 0;
    bool simple = true;
    while (i + 8 <= n) {
        const std::uint64_t w = Load8(p + i);
        if (simple) {
            if (IsSimpleChunk(w, pending)) {
                i += 8;
                continue;
            }
            state = pending != 0 ? kNeed1 : kAccept;
        }
        for (int k = 0; k < 8; ++k) state = Utf8Step(state, ByteOf(w, k));
        const unsigned s = Utf8StateOf(state);
        if (s == kError) return kNotUtf8;  // the error state is sticky: no need to read on
        simple = s == kAccept || s == kNeed1;
        pending = s == kNeed1 ? detail::LastLaneToFirst(kHighBits) : 0;
        i += 8;
    }
    if (simple) state = pending != 0 ? kNeed1 : kAccept;
    for (; i < n; ++i) state = Utf8Step(state, p[i]);
    return Utf8StateOf(state) == kAccept ? kWellFormedUtf8 : kNotUtf8;
}

bool IsUtf8Text(std::string_view bytes) noexcept { return ClassifyUtf8(bytes) == kWellFormedUtf8; }

std::u16string Utf8ToWide(std::string_view bytes) {
    const Byte* p = reinterpret_cast<const Byte*>(bytes.data());
    const std::size_t n = bytes.size();
    // Of well-formed input, every byte that is not a continuation byte starts a code unit and a
    // four-byte lead starts a second one: count them so the result is allocated once, exactly.
    std::size_t units = n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t w = Load8(p + i);
        if ((w & kHighBits) == 0) continue;
        units += static_cast<std::size_t>(std::popcount(detail::FourByteLeadLanes(w))) -
                 static_cast<std::size_t>(std::popcount(detail::ContinuationLanes(w)));
    }
    for (; i < n; ++i) units += std::size_t{p[i] >= 0xF0} - std::size_t{IsContinuation(p[i])};
    // 8 spare units: a chunk writes eight before it knows how many it keeps.
    std::u16string out(units + 8, u'\0');
    std::size_t o = 0;
    ChunkRun<char16_t> run{0, out.data(), 0, 0};
    while (true) {
        run = DecodeSimpleChunks(p, n, run, out.data() + out.size());
        o = static_cast<std::size_t>(run.out - out.data());
        if (run.i + 8 > n) break;
        run.i = DecodeSequences(p, n, ResumeAt(run), run.i + 8, out, o);
        if (o + 8 > out.size()) out.resize(o + 8 + (n - run.i));  // only after ill-formed input
        run.out = out.data() + o;
        run.pending = 0;
    }
    DecodeSequences(p, n, ResumeAt(run), n, out, o);
    out.resize(o);
    return out;
}

std::string WideToUtf8(std::u16string_view text) {
    const std::size_t n = text.size();
    auto isPair = [&](std::size_t i) { return IsHighSurrogate(text[i]) && i + 1 < n && IsLowSurrogate(text[i + 1]); };
    std::size_t size = n;
    bool surrogates = false;
    for (const char16_t u : text) {
        size += std::size_t{u >= 0x80} + std::size_t{u >= 0x800};
        surrogates |= IsSurrogate(u);
    }
    if (surrogates) {
        for (std::size_t i = 0; i < n; ++i) {
            if (isPair(i)) {
                size -= 2;  // four bytes for the pair, not three for each half
                ++i;
            }
        }
    }
    // 2 spare bytes: every unit writes three bytes and keeps as many as it needs.
    std::string out(size + 2, '\0');
    Byte* o = reinterpret_cast<Byte*>(out.data());
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t u = text[i];
        if (IsSurrogate(u) && isPair(i)) [[unlikely]] {
            const char32_t cp = 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
            o[0] = static_cast<Byte>(0xF0 + (cp >> 18));
            o[1] = static_cast<Byte>(0x80 + ((cp >> 12) & 0x3F));
            o[2] = static_cast<Byte>(0x80 + ((cp >> 6) & 0x3F));
            o[3] = static_cast<Byte>(0x80 + (cp & 0x3F));
            o += 4;
            continue;
        }
        // The three encoding forms, chosen without branches (a lone surrogate takes the third).
        const bool two = u >= 0x80;
        const bool three = u >= 0x800;
        const Byte lead = three ? static_cast<Byte>(0xE0 + (u >> 12))
                          : two ? static_cast<Byte>(0xC0 + (u >> 6))
                                : static_cast<Byte>(u);
        const Byte middle = static_cast<Byte>(0x80 + ((three ? (u >> 6) : u) & 0x3F));
        o[0] = lead;
        o[1] = middle;
        o[2] = static_cast<Byte>(0x80 + (u & 0x3F));
        o += 1 + two + three;
    }
    out.resize(size);
    return out;
}

std::string WideToCodePage(std::u16string_view text, Replacement mode, std::size_t* replaced) {
    const std::size_t n = text.size();
    std::size_t i = (n > 0 && text[0] == u'\uFEFF') ? 1 : 0;
    std::size_t count = 0;
    CodePageWriter out(n - i);
    while (i < n) {
        char32_t u = text[i];
        const std::uint16_t b = kBmpToCp1251(u);
        if (b != kMissing) [[likely]] {
            out.Put(static_cast<Byte>(b));
            ++i;
            continue;
        }
        if (IsHighSurrogate(u) && i + 1 < n && IsLowSurrogate(text[i + 1])) {
            u = 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            i += 2;
        } else {
            if (IsSurrogate(u)) u = 0xFFFD;  // a lone surrogate is no character; browsers show U+FFFD
            i += 1;
        }
        ++count;
        const bool blankAfter = i == n || IsCssWhitespace(text[i]);
        out.PutReplacement(MakeReplacement(u, mode, blankAfter), n - i);
    }
    if (replaced) *replaced = count;
    return std::move(out).Finish();
}

std::u16string CodePageToWide(std::string_view text) {
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = kCp1251ToUnicode[static_cast<Byte>(text[i])];
    return out;
}

std::string Utf8ToCodePage(std::string_view bytes, Replacement mode, std::size_t* replaced) {
    if (replaced) *replaced = 0;
    const Byte* p = reinterpret_cast<const Byte*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t count = 0;
    CodePageWriter out(n);
    ChunkRun<char> run{StartsWithUtf8Bom(bytes) ? std::size_t{3} : 0, out.Cursor(), 0, 0};
    while (true) {
        run = ConvertSimpleChunks(p, n, run);
        out.SetCursor(run.out);
        if (run.i + 8 > n) break;
        run.i = ConvertSequences(p, n, ResumeAt(run), run.i + 8, mode, out, count);
        if (run.i == std::string_view::npos) return std::string(bytes);  // code-page text
        run.out = out.Cursor();
        run.pending = 0;
    }
    if (ConvertSequences(p, n, ResumeAt(run), n, mode, out, count) == std::string_view::npos)
        return std::string(bytes);  // not UTF-8: code-page text already, as on opening
    if (replaced) *replaced = count;
    return std::move(out).Finish();
}

std::string CodePageToUtf8(std::string_view text) {
    const Byte* p = reinterpret_cast<const Byte*>(text.data());
    const std::size_t n = text.size();
    // Exact size first, so the result is allocated once: one more byte for every byte from 0x80 on
    // (popcount of the high bits), and one more again for the few whose character takes three.
    std::size_t size = n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t w = Load8(p + i);
        if ((w & kHighBits) == 0) continue;
        size += static_cast<std::size_t>(std::popcount(w & kHighBits));
        if (detail::ContinuationLanes(w) != 0) {  // only 0x80..0xBF hold three-byte characters
            for (int k = 0; k < 8; ++k) size += kUtf8Forms[p[i + k]].length == 3;
        }
    }
    for (; i < n; ++i) size += kUtf8Forms[p[i]].length - 1u;
    // 2 spare bytes: every byte writes three and keeps as many as its character needs.
    std::string out(size + 2, '\0');
    Byte* o = reinterpret_cast<Byte*>(out.data());
    auto put = [&o](Byte b) {
        const Utf8Form& f = kUtf8Forms[b];
        o[0] = f.bytes[0];
        o[1] = f.bytes[1];
        o[2] = f.bytes[2];
        o += f.length;
    };
    for (i = 0; i + 8 <= n; i += 8) {
        const std::uint64_t w = Load8(p + i);
        if ((w & kHighBits) == 0) {
            std::memcpy(o, &w, sizeof w);
            o += 8;
            continue;
        }
        for (int k = 0; k < 8; ++k) put(ByteOf(w, k));
    }
    for (; i < n; ++i) put(p[i]);
    out.resize(size);
    return out;
}

}  // namespace utf8
