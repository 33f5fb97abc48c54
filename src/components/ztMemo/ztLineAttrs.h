// A line's attribute string: one style index per character, held in a block of exactly its size.
// A std::string would add a capacity and a 32-byte header to every line of a long page.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace zt {

class TLineAttrs {
public:
    TLineAttrs() = default;
    TLineAttrs(TLineAttrs&&) noexcept = default;
    TLineAttrs& operator=(TLineAttrs&&) noexcept = default;
    ~TLineAttrs() = default;

    // Replaces the contents; a block of the same size is reused.
    void assign(std::string_view s) {
        const auto n = static_cast<std::uint32_t>(s.size());
        if (n != size_) {
            data_ = n ? std::make_unique_for_overwrite<char[]>(n) : nullptr;
            size_ = n;
        }
        if (n) std::memcpy(data_.get(), s.data(), n);
    }
    TLineAttrs& operator=(std::string_view s) {
        assign(s);
        return *this;
    }

    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    [[nodiscard]] const char* data() const noexcept { return data_.get(); }
    [[nodiscard]] std::string_view view() const noexcept { return {data_.get(), size_}; }
    operator std::string_view() const noexcept { return view(); }
    [[nodiscard]] std::string str() const { return std::string(view()); }
    [[nodiscard]] char operator[](std::size_t i) const noexcept { return data_[i]; }

private:
    std::unique_ptr<char[]> data_;
    std::uint32_t size_ = 0;
};

}  // namespace zt
