// The path of a file named on the program's command line.
#include "CommandLine.h"

#include "ztPaths.h"

namespace tovu {

std::string WithoutDotParts(std::string_view path) {
    std::string out;
    if (!path.empty() && path.front() == '/') out = "/";
    std::size_t start = 0;
    // The bound includes path.size(), so the piece after the last slash is handled too. An empty
    // piece is skipped: "/a/" gives "/a", and an empty path stays empty.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".") {
            if (!out.empty() && out.back() != '/') out += '/';
            out += part;
        }
        start = end + 1;
    }
    // A path of nothing but "." parts is the folder itself.
    if (out.empty() && !path.empty()) out = ".";
    return out;
}

std::string CommandLineFile(std::string_view argument, std::string_view workingDir) {
    std::string path(argument);
    if (!path.starts_with('/')) path = std::string(workingDir) + "/" + path;
    path = WithoutDotParts(path);
    if (zt::FileExt(path).empty()) path += ".html";
    return path;
}

}  // namespace tovu
