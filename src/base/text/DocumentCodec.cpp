// The conversions at the editor's edge, by the document's encoding.
#include "DocumentCodec.h"

#include "Utf8Decode.h"
#include "utf8.h"

namespace utf8 {

std::string TDocumentCodec::FromUtf8(std::string_view text) const {
    return Utf8 ? Sanitized(text) : Utf8ToCodePage(Sanitized(text), Mode);
}

std::string TDocumentCodec::ToUtf8(std::string_view text) const {
    return Utf8 ? Sanitized(text) : CodePageToUtf8(text);
}

}  // namespace utf8
