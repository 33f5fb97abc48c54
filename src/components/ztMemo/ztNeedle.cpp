// Finding a search text in a line.
#include "ztNeedle.h"

#include <cstring>

#include "Cp1251Case.h"

namespace zt {

namespace {

// An empty range gives nullptr, which a retry needs when it starts just past the last possible
// start.
const char* find(const char* p, const char* end, char c) noexcept {
    return p < end ? static_cast<const char*>(std::memchr(p, c, static_cast<std::size_t>(end - p))) : nullptr;
}

const char* findLast(const char* begin, const char* end, char c) noexcept {
    return begin < end ? static_cast<const char*>(::memrchr(begin, c, static_cast<std::size_t>(end - begin))) : nullptr;
}

}  // namespace

TNeedle::TNeedle(std::string_view text, bool matchCase) : text_(text), matchCase_(matchCase) {
    for (int b = 0; b < 256; ++b) lower_[static_cast<std::size_t>(b)] = utf8::Cp1251ToLower(static_cast<char>(b));
    if (text_.empty()) return;
    if (!matchCase_) {
        // Folding the needle once here leaves only the line's bytes to fold during a search.
        for (char& c : text_) c = lower_[static_cast<unsigned char>(c)];
        // The bytes folding to the first character: itself and at most its capital.
        for (int b = 0; b < 256; ++b) {
            const auto c = static_cast<char>(b);
            if (lower_[static_cast<std::size_t>(b)] == text_[0] && c != text_[0]) {
                firstOther_ = c;
                twoFirsts_ = true;
            }
        }
    }
    first_ = text_[0];
}

// The caller has already matched at[0] and made sure that Size() bytes lie from at on. A
// one-character needle compares nothing more and matches.
bool TNeedle::restMatches(const char* at) const noexcept {
    const std::size_t n = text_.size();
    if (matchCase_) return std::memcmp(at + 1, text_.data() + 1, n - 1) == 0;
    for (std::size_t k = 1; k < n; ++k)
        if (lower_[static_cast<unsigned char>(at[k])] != text_[k]) return false;
    return true;
}

std::size_t TNeedle::Find(std::string_view s, std::size_t from) const noexcept {
    const std::size_t n = text_.size();
    // Testing from first keeps the unsigned subtraction from wrapping round.
    if (n == 0 || from >= s.size() || n > s.size() - from) return npos;
    const char* const begin = s.data();
    // A match starts at or before this.
    const char* const lastStart = begin + (s.size() - n) + 1;
    const char* p = begin + from;
    // lastStart itself is excluded: for 5 characters and a needle of 2 it is begin + 4, so 3 is
    // the last start tried.
    const char* nextA = find(p, lastStart, first_);
    const char* nextB = twoFirsts_ ? find(p, lastStart, firstOther_) : nullptr;
    for (;;) {
        // The nearer candidate goes first, so the leftmost match wins. Ignoring case, "ab" in
        // "Axab" tries 0, fails on 'x', then matches at 2.
        const char* at = !nextB || (nextA && nextA < nextB) ? nextA : nextB;
        if (!at) return npos;
        if (restMatches(at)) return static_cast<std::size_t>(at - begin);
        // Only the rejected candidate moves on; the other still lies ahead and needs no new scan.
        if (at == nextA)
            nextA = find(at + 1, lastStart, first_);
        else
            nextB = find(at + 1, lastStart, firstOther_);
    }
}

std::size_t TNeedle::FindLast(std::string_view s) const noexcept {
    const std::size_t n = text_.size();
    if (n == 0 || n > s.size()) return npos;
    const char* const begin = s.data();
    const char* end = begin + (s.size() - n) + 1;  // starts lie before this
    const char* prevA = findLast(begin, end, first_);
    const char* prevB = twoFirsts_ ? findLast(begin, end, firstOther_) : nullptr;
    for (;;) {
        // Here the candidate further right wins, with nullptr meaning that this letter case has
        // run out.
        const char* at = !prevB || (prevA && prevA > prevB) ? prevA : prevB;
        if (!at) return npos;
        if (restMatches(at)) return static_cast<std::size_t>(at - begin);
        // The rejected position becomes the exclusive end, so it can't be found again.
        if (at == prevA)
            prevA = findLast(begin, at, first_);
        else
            prevB = findLast(begin, at, firstOther_);
    }
}

}  // namespace zt
