// A file named on the command line: from the working folder, ".html" added.
#include "CommandLine.h"

#include <gtest/gtest.h>

namespace tovu {
namespace {

// The suffix depends on the last part alone: "page" gets ".html", "page.htm" and ".htaccess" have
// a dot and stay, and the dot in "dir.d/name" doesn't count. An absolute argument ignores the
// working folder, and a leading dash is part of a file's name here, not an option.
TEST(CommandLine, FileFromTheWorkingFolderWithHtmlAdded) {
    struct TCase {
        const char* Argument;
        const char* WorkingDir;
        const char* File;
    };
    const TCase cases[] = {
        {"page", "/home/u/site", "/home/u/site/page.html"},
        {"page.htm", "/home/u/site", "/home/u/site/page.htm"},
        {"style.css", "/w", "/w/style.css"},
        {"sub/index", "/w", "/w/sub/index.html"},
        {"./sub/./a.html", "/w/", "/w/sub/a.html"},
        {"../up.html", "/w/x", "/w/x/../up.html"},
        {"/abs/page", "/w", "/abs/page.html"},
        {"/abs//twice/./a.HTML", "/w", "/abs/twice/a.HTML"},
        {"dir.d/name", "/w", "/w/dir.d/name.html"},
        {".htaccess", "/w", "/w/.htaccess"},
        {"страница", "/home/ученик", "/home/ученик/страница.html"},
        {"with blank #1", "/w", "/w/with blank #1.html"},
        {"-reverse", "/w", "/w/-reverse.html"},
        {"-", "/w", "/w/-.html"},
    };
    for (const TCase& c : cases) EXPECT_EQ(CommandLineFile(c.Argument, c.WorkingDir), c.File) << c.Argument;
}

// ".." stays with the part before it, since "a/../b" need not be "b" when "a" is a symbolic link.
// A path that loses all its parts still names a folder: "/./" gives "/" and "./" gives ".".
TEST(CommandLine, DotPartsAndDoubledSlashesAreDropped) {
    const std::pair<const char*, const char*> cases[] = {
        {"/a/./b//c", "/a/b/c"}, {"/", "/"},  {"//", "/"},          {"/./", "/"},
        {"a/b/", "a/b"},         {"./", "."}, {"a/../b", "a/../b"}, {"/x/.hidden/./f", "/x/.hidden/f"},
    };
    for (const auto& [path, clean] : cases) EXPECT_EQ(WithoutDotParts(path), clean) << path;
}

}  // namespace
}  // namespace tovu
