// Bad bytes: counting them, and replacing them in text that comes from outside a document.
#include "Utf8Decode.h"

#include "Utf8Chunk.h"

namespace utf8 {

namespace {

// Calls f(i, decoded) for each code point or bad byte of s that is not ASCII; ASCII is skipped
// eight bytes at a time.
template <typename F>
void forEachNonAscii(std::string_view s, F&& f) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t i = 0;
    while (i < s.size()) {
        if (s.size() - i >= 8 && (detail::Load8(p + i) & detail::kHighBits) == 0) {
            i += 8;
            continue;
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const TDecoded d = DecodeAt(s, i);
        f(i, d);
        i += d.Length;
    }
}

}  // namespace

std::size_t CountBadBytes(std::string_view s) noexcept {
    std::size_t n = 0;
    forEachNonAscii(s, [&](std::size_t, TDecoded d) { n += IsBadByte(d.Cp); });
    return n;
}

std::string Sanitized(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t copied = 0;
    forEachNonAscii(s, [&](std::size_t i, TDecoded d) {
        if (!IsBadByte(d.Cp)) return;
        out.append(s.substr(copied, i - copied));
        AppendUtf8(out, kReplacementChar);
        copied = i + 1;
    });
    out.append(s.substr(copied));
    return out;
}

std::string WideToUtf8Sanitized(std::u16string_view text, std::size_t* replaced) {
    std::string out;
    std::size_t unpaired = 0;
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacementChar;
            ++unpaired;
        }
        AppendUtf8(out, cp);
    }
    if (replaced) *replaced = unpaired;
    return out;
}

}  // namespace utf8
