// The file named on the program's command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovu {

// The file to open from the arguments after the program's own name: the first one (the rest are
// ignored), taken from workingDir when it is relative, as Linux programs take paths, and given
// ".html" when its file name has no extension. "." parts and doubled slashes are dropped; ".." is
// kept, since through a symbolic link it need not mean the folder above. nullopt when there is
// no argument or the first is empty.
[[nodiscard]] std::optional<std::string> CommandLineFile(const std::vector<std::string>& arguments,
                                                         std::string_view workingDir);

// path without "." parts and doubled slashes ("/a/./b//c" is "/a/b/c").
[[nodiscard]] std::string WithoutDotParts(std::string_view path);

}  // namespace tovu
