// The skeletons the new ordinary page, frame page and style sheet start from.
#pragma once

#include <span>
#include <string_view>

namespace authoring {

enum class TPageTemplateKind { NormalPage, FramePage, StyleSheet };

struct TPageTemplate {
    // Whether the new document is a style sheet (".css") rather than a page (".html").
    bool StyleSheet = false;
    // UTF-8, without line breaks.
    std::span<const std::string_view> Lines;
    // Where the caret starts, 0-based.
    int CaretLine = 0;
    int CaretCol = 0;
};

[[nodiscard]] const TPageTemplate& PageTemplate(TPageTemplateKind kind) noexcept;

}  // namespace authoring
