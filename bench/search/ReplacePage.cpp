// The long page of the replace benchmarks.
#include "ReplacePage.h"

#include "HtmlPage.h"

namespace search_bench {

std::vector<std::string> PageLines() {
    const std::string page = memo_bench::MakeHtmlPage(kLines);
    std::vector<std::string> lines;
    lines.reserve(kLines);
    // Each line, the last included, has to end in CR LF: without a match, npos + 2 wraps round to
    // 1 and the loop starts over.
    for (std::size_t at = 0; at < page.size();) {
        const std::size_t end = page.find("\r\n", at);
        lines.push_back(page.substr(at, end - at));
        at = end + 2;
    }
    for (std::size_t i = 0; i < lines.size(); i += kEvery) lines[i] += std::string(" ") + kFind;
    return lines;
}

}  // namespace search_bench
