// One line's characters: a slice of a shared block (the bytes of a file as it was read) until the
// line is changed, then a buffer of its own. Sixteen bytes, so that a page of a million lines
// costs no block per line after loading.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <utility>

namespace zt {

class TLineText {
public:
    TLineText() noexcept = default;
    // An owned copy of s.
    explicit TLineText(std::string_view s) { Assign(s); }
    // Characters that stay where they are; the block they lie in must outlive the line.
    [[nodiscard]] static TLineText Slice(std::string_view s) noexcept {
        TLineText t;
        t.data_ = const_cast<char*>(s.data());
        t.size_ = static_cast<std::uint32_t>(s.size());
        return t;
    }

    TLineText(TLineText&& o) noexcept
        : data_(std::exchange(o.data_, nullptr)), size_(std::exchange(o.size_, 0)), cap_(std::exchange(o.cap_, 0)) {}
    TLineText& operator=(TLineText&& o) noexcept {
        if (this != &o) {
            release();
            data_ = std::exchange(o.data_, nullptr);
            size_ = std::exchange(o.size_, 0);
            cap_ = std::exchange(o.cap_, 0);
        }
        return *this;
    }
    TLineText(const TLineText&) = delete;
    TLineText& operator=(const TLineText&) = delete;
    ~TLineText() { release(); }

    [[nodiscard]] std::string_view View() const noexcept { return {data_, size_}; }
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    // Whether the characters lie in a shared block rather than in a buffer of the line's own.
    [[nodiscard]] bool IsSlice() const noexcept { return cap_ == 0 && size_ != 0; }
    // Bytes of the line's own buffer; 0 for a slice.
    [[nodiscard]] std::size_t OwnBytes() const noexcept { return cap_; }

    // Replaces the characters; s may be a part of this line. A buffer of the line's own is
    // reused while s fits; a new one is made exactly as large, since most lines change seldom.
    void Assign(std::string_view s) {
        const auto n = static_cast<std::uint32_t>(s.size());
        if (n <= cap_) {
            if (n) std::memmove(data_, s.data(), n);
            size_ = n;
            return;
        }
        char* fresh = static_cast<char*>(::operator new(n));
        std::memcpy(fresh, s.data(), n);
        release();
        data_ = fresh;
        size_ = cap_ = n;
    }

    // A copy that owns its characters.
    [[nodiscard]] TLineText Copy() const { return TLineText(View()); }

private:
    void release() noexcept {
        if (cap_) ::operator delete(data_);
        data_ = nullptr;
        size_ = cap_ = 0;
    }

    char* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t cap_ = 0;  // 0: the characters are not ours
};

static_assert(sizeof(TLineText) == 16);

}  // namespace zt
