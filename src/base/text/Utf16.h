// UTF-16 files: the byte-order mark that tells them, and their bytes as code units.
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

// The byte order of a UTF-16 file, as its byte-order mark gives it.
enum class Utf16Order {
    None,          // no mark: not a UTF-16 file
    LittleEndian,  // FF FE, as Windows Notepad writes "Unicode"
    BigEndian,     // FE FF
};

// The order the file's first two bytes announce. FF FE 00 00 is UTF-32's mark and no UTF-16.
[[nodiscard]] Utf16Order Utf16OrderOf(std::string_view bytes) noexcept;

// The mark's two bytes; none for Utf16Order::None.
[[nodiscard]] std::string_view Utf16Mark(Utf16Order order) noexcept;

// bytes (after the mark) as code units of the order; an odd last byte is no unit and is left
// out. Surrogates come through as they are, paired or not.
[[nodiscard]] std::u16string Utf16ToWide(std::string_view bytes, Utf16Order order);

// The code units as bytes of the order, without a mark.
[[nodiscard]] std::string WideToUtf16(std::u16string_view text, Utf16Order order);

}  // namespace utf8
