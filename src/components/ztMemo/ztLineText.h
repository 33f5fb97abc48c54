// One line's characters: a slice of a shared block (the bytes of a file as it was read) until the
// line is changed, then a buffer of its own, a few characters in the line itself, or for a very
// long line a gap buffer of its own. Sixteen bytes, so that a page of a million lines costs no
// block per line after loading, and a short line or a typed character none either.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <utility>

#include "ztLongText.h"

namespace zt {

class TLineText {
public:
    TLineText() noexcept = default;
    // An owned copy of s.
    explicit TLineText(std::string_view s) { Assign(s); }
    // Characters that stay where they are; the block they lie in must outlive the line.
    [[nodiscard]] static TLineText Slice(std::string_view s) noexcept {
        TLineText t;
        t.u_.ptr = const_cast<char*>(s.data());
        t.size_ = static_cast<std::uint32_t>(s.size());
        return t;
    }

    TLineText(TLineText&& o) noexcept : u_(o.u_), size_(std::exchange(o.size_, 0)), cap_(std::exchange(o.cap_, 0)) {
        o.u_.ptr = nullptr;
    }
    TLineText& operator=(TLineText&& o) noexcept {
        if (this != &o) {
            // A line moved over a moved-from one (what a gap move in the line store does) has
            // nothing to let go: one test, not three.
            if (cap_ != 0) release();
            u_ = o.u_;
            size_ = std::exchange(o.size_, 0);
            cap_ = std::exchange(o.cap_, 0);
            o.u_.ptr = nullptr;
        }
        return *this;
    }
    TLineText(const TLineText&) = delete;
    TLineText& operator=(const TLineText&) = delete;
    ~TLineText() {
        if (cap_ != 0) release();
    }

    // A line at least this long is held in a gap buffer once it is edited, so that a key in it
    // does not move the rest of the line.
    static constexpr std::size_t kLongLine = 64 * 1024;

    // The whole line in one piece. For a long line that was just edited this moves the gap to
    // its end, once: a key's own path reads parts of the line instead (Range). A short line's
    // characters lie in the line itself: the view goes with the next move of the line.
    [[nodiscard]] std::string_view View() const noexcept {
        return isLong() ? longText()->View() : std::string_view{chars(), size_};
    }
    // Characters [from, to) of the line (to <= size()).
    [[nodiscard]] std::string_view Range(std::size_t from, std::size_t to) const noexcept {
        return isLong() ? longText()->Range(from, to) : std::string_view{chars() + from, to - from};
    }
    [[nodiscard]] char At(std::size_t i) const noexcept { return isLong() ? longText()->At(i) : chars()[i]; }
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    // Whether the characters lie in a shared block rather than in a buffer of the line's own.
    [[nodiscard]] bool IsSlice() const noexcept { return cap_ == 0 && size_ != 0; }
    // Bytes of the line's own buffer; 0 for a slice and for characters kept in the line itself.
    [[nodiscard]] std::size_t OwnBytes() const noexcept {
        return isLong() ? longText()->Capacity() : cap_ == kInline ? 0 : cap_;
    }

    // s inserted before character `at` (at <= size()); s may not lie in this line. A long line
    // takes it where it stands, a short one is built anew.
    void Insert(std::size_t at, std::string_view s) {
        if (s.empty()) return;
        if (!isLong() && size_ + s.size() >= kLongLine) makeLong(nullptr);
        if (isLong()) {
            longText()->Insert(at, s);
            size_ = static_cast<std::uint32_t>(longText()->size());
            return;
        }
        std::string t(View());
        t.insert(at, s);
        Assign(t);
    }
    // n characters removed from `at` (at + n <= size()).
    void Erase(std::size_t at, std::size_t n) {
        if (n == 0) return;
        if (isLong()) {
            longText()->Erase(at, n);
            size_ = static_cast<std::uint32_t>(longText()->size());
            return;
        }
        std::string t(View());
        t.erase(at, n);
        Assign(t);
    }

    // The characters from `at` on (at <= size()) moved into a line of their own, this one keeping
    // the rest: a long line hands over its pieces, a short one is copied. Not for a slice.
    [[nodiscard]] TLineText SplitOff(std::size_t at) {
        TLineText tail;
        if (isLong()) {
            tail.takeLong(longText()->SplitOff(at));
            size_ = static_cast<std::uint32_t>(longText()->size());
            shortenIfSmall();
        } else {
            tail.Assign(View().substr(at));
            Assign(View().substr(0, at));
        }
        return tail;
    }
    // The characters of `tail` moved after this line's, `tail` left empty: a long line takes the
    // other's pieces, a short one is copied. Not for a slice.
    void Append(TLineText&& tail) {
        if (tail.empty()) return;
        if (isLong() && tail.isLong()) {
            longText()->Append(std::move(*tail.longText()));
            size_ = static_cast<std::uint32_t>(longText()->size());
        } else if (tail.isLong()) {
            tail.longText()->Insert(0, View());
            tail.size_ = static_cast<std::uint32_t>(tail.longText()->size());
            *this = std::move(tail);
        } else {
            Insert(size_, tail.View());
        }
        tail = TLineText();
    }

    // Replaces the characters; s may be a part of this line. A buffer of the line's own is
    // reused while s fits; a new one is made exactly as large, since most lines change seldom.
    void Assign(std::string_view s) {
        if (s.size() >= kLongLine) {
            auto* fresh = new TLongText(s);
            release();
            u_.ptr = reinterpret_cast<char*>(fresh);
            size_ = static_cast<std::uint32_t>(s.size());
            cap_ = kLongMark;
            return;
        }
        const auto n = static_cast<std::uint32_t>(s.size());
        if (n <= kInlineSize) {
            // Gathered in a register and stored at once: a line is moved (read whole) right
            // after, and a read over several narrower stores would wait for them.
            std::uint64_t packed = 0;
            if constexpr (std::endian::native == std::endian::little) {
                for (std::uint32_t k = 0; k < n; ++k)
                    packed |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[k])) << (8 * k);
            } else {
                std::memcpy(&packed, s.data(), n);
            }
            release();
            std::memcpy(u_.chars, &packed, kInlineSize);
            size_ = n;
            cap_ = kInline;
            return;
        }
        if (ownBuffer() && n <= cap_) {
            std::memmove(u_.ptr, s.data(), n);
            size_ = n;
            return;
        }
        // A long line cut short: s may lie in its pieces, which go only after the copy.
        char* fresh = static_cast<char*>(::operator new(n));
        std::memcpy(fresh, s.data(), n);
        release();
        u_.ptr = fresh;
        size_ = cap_ = n;
    }

    // A slice becomes characters of the line's own, so that the block it lies in is no longer
    // counted for it: a long line as pieces that stay in `block` (which they keep alive) until
    // each is edited, a short one copied.
    void MakeOwn(TLongText::TBlock block) {
        if (!IsSlice()) return;
        if (size_ >= kLongLine) {
            makeLong(std::move(block));
        } else {
            const std::string_view s = View();
            u_.ptr = nullptr;
            size_ = 0;
            Assign(s);
        }
    }

    // A copy that owns its characters.
    [[nodiscard]] TLineText Copy() const { return TLineText(View()); }

private:
    static constexpr std::uint32_t kInlineSize = sizeof(char*);
    // cap_ of a long line, whose u_.ptr is a TLongText; and of characters kept in u_ itself.
    static constexpr std::uint32_t kLongMark = UINT32_MAX;
    static constexpr std::uint32_t kInline = UINT32_MAX - 1;

    [[nodiscard]] bool isLong() const noexcept { return cap_ == kLongMark; }
    [[nodiscard]] bool ownBuffer() const noexcept { return cap_ != 0 && cap_ != kInline && cap_ != kLongMark; }
    [[nodiscard]] TLongText* longText() const noexcept { return reinterpret_cast<TLongText*>(u_.ptr); }
    [[nodiscard]] const char* chars() const noexcept { return cap_ == kInline ? u_.chars : u_.ptr; }
    // A slice stays in `block` where it lies (until each piece is edited), own text is copied.
    void makeLong(TLongText::TBlock block) {
        auto* fresh = block && IsSlice() ? new TLongText(View(), std::move(block)) : new TLongText(View());
        release();
        u_.ptr = reinterpret_cast<char*>(fresh);
        size_ = static_cast<std::uint32_t>(fresh->size());
        cap_ = kLongMark;
    }
    void takeLong(std::unique_ptr<TLongText> text) {
        release();
        size_ = static_cast<std::uint32_t>(text->size());
        u_.ptr = reinterpret_cast<char*>(text.release());
        cap_ = kLongMark;
        shortenIfSmall();
    }
    // A long line cut below kLongLine holds its characters as a short one does.
    void shortenIfSmall() {
        if (isLong() && size_ < kLongLine) Assign(View());
    }
    void release() noexcept {
        if (isLong())
            delete longText();
        else if (ownBuffer())
            ::operator delete(u_.ptr);
        u_.ptr = nullptr;
        size_ = cap_ = 0;
    }

    // The characters (or for a long line its TLongText), or a few characters themselves.
    union {
        char* ptr;
        char chars[kInlineSize];
    } u_{nullptr};
    std::uint32_t size_ = 0;
    std::uint32_t cap_ = 0;  // 0: the characters are not ours; kInline: they are in u_
};

static_assert(sizeof(TLineText) == 16);

}  // namespace zt
