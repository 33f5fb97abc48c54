// The snippets of the picture and link commands: the address of the chosen file as the active page
// refers to it, and the tag around it.
#pragma once

#include "PictureSize.h"

#include <string>
#include <string_view>

namespace authoring {

// The picture's address from the page: relative to pageFileName (the page's full path), or the
// picture's file name alone for a page never saved (empty pageFileName); then WebPath.
[[nodiscard]] std::string PictureAddress(std::string_view picture, std::string_view pageFileName);

// As PictureAddress, except that a link to the page itself is "#".
[[nodiscard]] std::string LinkAddress(std::string_view file, std::string_view pageFileName);

// `<img src="address" alt="" />` with the caret after it, then the selection; with a known size
// `<img src="address" width="W" height="H" alt="" />` and the selection, the caret after both.
// The pieces are put together as they are: the address and the selection in the editor's code page.
[[nodiscard]] std::string ImgSnippet(std::string_view address, TPictureSize size, std::string_view selection);

// `<a href="address">selection</a>` with the caret after it; without a selection
// `<a href="address"></a>` with the caret between the tags, for the link's text.
[[nodiscard]] std::string AnchorSnippet(std::string_view address, std::string_view selection);

}  // namespace authoring
