// What kind of text a document holds.
#include "PageKind.h"

#include "CaptionParts.h"

namespace authoring {

TPageKind PageKindOf(std::string_view fileName) noexcept {
    const std::size_t dot = fileName.rfind('.');
    const std::size_t slash = fileName.rfind('/');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return TPageKind::Html;
    return LowerAscii(fileName.substr(dot)) == ".css" ? TPageKind::StyleSheet : TPageKind::Html;
}

}  // namespace authoring
