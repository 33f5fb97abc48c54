// Little-endian numbers in the program's own files, put and taken one at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zt {

inline void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

inline void PutU64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Reads from bytes at `at`, which moves past what was read; a read past the end fails and leaves
// the reader failed for good.
class TByteReader {
public:
    explicit TByteReader(std::string_view bytes, std::size_t at = 0) noexcept : bytes_(bytes), at_(at) {}

    [[nodiscard]] bool Ok() const noexcept { return ok_; }
    [[nodiscard]] std::size_t At() const noexcept { return at_; }

    std::uint64_t U64() noexcept { return number(8); }
    std::uint32_t U32() noexcept { return static_cast<std::uint32_t>(number(4)); }
    std::uint8_t U8() noexcept { return static_cast<std::uint8_t>(number(1)); }
    // count bytes as they stand; empty once failed.
    std::string_view Bytes(std::uint64_t count) noexcept {
        if (!ok_ || count > bytes_.size() - at_) {
            ok_ = false;
            return {};
        }
        const std::string_view s = bytes_.substr(at_, static_cast<std::size_t>(count));
        at_ += static_cast<std::size_t>(count);
        return s;
    }

private:
    std::uint64_t number(int size) noexcept {
        const std::string_view s = Bytes(static_cast<std::uint64_t>(size));
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < s.size(); ++i)
            v |= static_cast<std::uint64_t>(static_cast<unsigned char>(s[i])) << (8 * i);
        return v;
    }

    std::string_view bytes_;
    std::size_t at_;
    bool ok_ = true;
};

}  // namespace zt
