// The check of a page a learner wrote: the hints that say in Russian what is wrong in it.
#pragma once

#include "PageHint.h"
#include "PageKind.h"

#include <string_view>
#include <vector>

namespace authoring {

// Every hint for text (lines broken by "\n" alone), in the order of their places. isUtf8 tells
// how the text is encoded, and so what its columns count: user-perceived characters of UTF-8,
// bytes of Windows-1251.
[[nodiscard]] std::vector<TPageHint> CheckPage(std::string_view text, bool isUtf8, TPageKind kind);

}  // namespace authoring
