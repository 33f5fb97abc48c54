// The path of a file named on the program's command line.
#pragma once

#include <string>
#include <string_view>

namespace tovu {

// The file to open for one file argument: taken from workingDir when it is relative, as Linux
// programs take paths, and given ".html" when its file name has no extension. "." parts and
// doubled slashes are dropped; ".." is kept, since through a symbolic link it need not mean the
// folder above. The argument is not empty.
[[nodiscard]] std::string CommandLineFile(std::string_view argument, std::string_view workingDir);

// path without "." parts and doubled slashes ("/a/./b//c" is "/a/b/c").
[[nodiscard]] std::string WithoutDotParts(std::string_view path);

}  // namespace tovu
