// The file named on the command line: the first argument, from the working folder, ".html" added.
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

// An expected nullopt means no file is opened. Only the first argument counts: {"", "b.html"}
// gives nullopt instead of moving on to the second. ".html" is added only when the last part of
// the path has no dot, so "dir.d/name" gets it despite the dot in its folder, while ".htaccess"
// stays as it is because its leading dot counts. An absolute path ignores the working folder.
TEST(CommandLine, FirstArgumentFromTheWorkingFolderWithHtmlAdded) {
    struct TCase {
        std::vector<std::string> Arguments;
        const char* WorkingDir;
        std::optional<std::string> File;
    };
    const TCase cases[] = {
        {{}, "/home/u", std::nullopt},
        {{""}, "/home/u", std::nullopt},
        {{"", "b.html"}, "/home/u", std::nullopt},
        {{"page"}, "/home/u/site", "/home/u/site/page.html"},
        {{"page.htm"}, "/home/u/site", "/home/u/site/page.htm"},
        {{"style.css", "other.html", "third"}, "/w", "/w/style.css"},
        {{"sub/index"}, "/w", "/w/sub/index.html"},
        {{"./sub/./a.html"}, "/w/", "/w/sub/a.html"},
        {{"../up.html"}, "/w/x", "/w/x/../up.html"},
        {{"/abs/page"}, "/w", "/abs/page.html"},
        {{"/abs//twice/./a.HTML"}, "/w", "/abs/twice/a.HTML"},
        {{"dir.d/name"}, "/w", "/w/dir.d/name.html"},
        {{".htaccess"}, "/w", "/w/.htaccess"},
        {{"страница"}, "/home/ученик", "/home/ученик/страница.html"},
        {{"with blank #1"}, "/w", "/w/with blank #1.html"},
    };
    for (const TCase& c : cases) {
        // front() needs a non-empty vector, so the row without arguments gets a label of its own
        // for the failure message.
        const std::string shown = c.Arguments.empty() ? std::string("(none)") : c.Arguments.front();
        EXPECT_EQ(CommandLineFile(c.Arguments, c.WorkingDir), c.File) << shown << " in " << c.WorkingDir;
    }
}

// Only a part that is exactly "." is dropped: ".hidden" and ".." stay. The root keeps its slash,
// and "./" becomes "." because the result must still name a folder.
TEST(CommandLine, DotPartsAndDoubledSlashesAreDropped) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a/./b//c", "/a/b/c"}, {"/", "/"},  {"//", "/"},          {"/./", "/"},
        {"a/b/", "a/b"},         {"./", "."}, {"a/../b", "a/../b"}, {"/x/.hidden/./f", "/x/.hidden/f"},
    };
    for (const auto& [path, clean] : cases) EXPECT_EQ(WithoutDotParts(path), clean) << path;
}

}  // namespace
}  // namespace tovu
