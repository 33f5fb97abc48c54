// The rule that picks the encoding a file opens in.
#include "OpenEncoding.h"

#include "CharsetDeclaration.h"
#include "Utf8Decode.h"
#include "utf8.h"

namespace utf8 {

// Classifies the whole text first, and counts sequences only when a page that declares UTF-8 is
// ill-formed.
TOpenEncoding EncodingToOpen(std::string_view bytes) {
    const Utf8Class kind = ClassifyUtf8(bytes);
    if (kind == kWellFormedUtf8) return {true, 0};
    if (!DeclaresUtf8(bytes)) return {};
    if (kind == kPlainAscii) return {true, 0};
    std::size_t good = 0, bad = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        // ASCII counts for neither side, so plain markup cannot outweigh bad bytes.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const TDecoded d = DecodeAt(bytes, i);
        if (IsBadByte(d.Cp))
            ++bad;
        else
            ++good;
        i += d.Length;
    }
    // One bad byte passes with 8 good characters (8 > 8 is false) but not with 7.
    if (bad * 8 > good) return {};
    return {true, bad};
}

}  // namespace utf8
