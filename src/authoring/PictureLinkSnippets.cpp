// The snippets of the picture and link commands.
#include "PictureLinkSnippets.h"

#include "WebPaths.h"
#include "ztPaths.h"

namespace authoring {

namespace {

// The caret mark of a snippet.
constexpr char kCaret = '\a';

// The result is not escaped yet: both callers pass it on to WebPath, and LinkAddress tests it for
// empty before doing so.
[[nodiscard]] std::string AddressFromPage(std::string_view file, std::string_view pageFileName) {
    if (pageFileName.empty()) return zt::FileNamePart(file);
    return RelativePath(file, pageFileName);
}

}  // namespace

std::string PictureAddress(std::string_view picture, std::string_view pageFileName) {
    return WebPath(AddressFromPage(picture, pageFileName));
}

std::string LinkAddress(std::string_view file, std::string_view pageFileName) {
    const std::string address = AddressFromPage(file, pageFileName);
    // The page's own "#" is a fragment, not a file name to escape.
    return address.empty() ? std::string("#") : WebPath(address);
}

std::string ImgSnippet(std::string_view address, TPictureSize size, std::string_view selection) {
    std::string snippet = "<img src=\"";
    snippet += address;
    // A size with only one usable side, such as 120 by 0, counts as unknown, so the tag gets
    // neither attribute.
    if (size.Known()) {
        // The literals close the src value first and leave the height value open; the next line's
        // leading quote closes it.
        snippet += "\" width=\"" + std::to_string(size.Width) + "\" height=\"" + std::to_string(size.Height);
        snippet += "\" alt=\"\" />";
    } else {
        snippet += "\" alt=\"\" />";
        // The mark goes in ahead of the selection, so the caret lands between the tag and the
        // selected text. The branch for a known size writes no mark.
        snippet += kCaret;
    }
    snippet += selection;
    return snippet;
}

std::string AnchorSnippet(std::string_view address, std::string_view selection) {
    std::string snippet = "<a href=\"";
    snippet += address;
    snippet += "\">";
    if (selection.empty()) {
        snippet += kCaret;
        snippet += "</a>";
    } else {
        snippet += selection;
        snippet += "</a>";
        snippet += kCaret;
    }
    return snippet;
}

}  // namespace authoring
