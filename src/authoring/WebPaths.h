// Addresses the picture and link commands write into a page: a file's path relative to the page's
// own file, and that path as a page reads it.
#pragma once

#include <string>
#include <string_view>

namespace authoring {

// target relative to the folder of base; both are full file paths with "/" between folders, and
// characters compare exactly (letter case counts). From the last "/" that both share: "../" for
// every folder base has after it, then the rest of target. Empty when target is base; target
// itself when the two share no "/" (neither is a full path).
//   RelativePath("/site/img/a.gif", "/site/index.html")      == "img/a.gif"
//   RelativePath("/site/img/a.gif", "/site/sub/page.html")   == "../img/a.gif"
[[nodiscard]] std::string RelativePath(std::string_view target, std::string_view base);

// path as an address in a page: folders stay separated by "/", blanks and letters of any script
// stay as they are, and the characters that would end the quoted value, split the snippet or
// change what the address means ("%", "#", "?", "&", the double quote, the backslash and control
// characters) are written as "%" and two upper-case hexadecimal digits, so "a#1.png" stays a file
// name rather than a fragment.
[[nodiscard]] std::string WebPath(std::string_view path);

}  // namespace authoring
