// Path pieces and the same-file test, letter case of captions.
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "ztPaths.h"
#include "ztTextCase.h"

namespace zt::test {
namespace {

// An ext keeps its leading dot and is empty when the name has none. An empty folder means the path
// holds no slash at all, while "/" stands for the root.
struct PathCase {
    const char* path;
    const char* name;
    const char* ext;
    const char* withoutExt;
    const char* folder;
};

TEST(PathPieces, NameExtensionAndFolder) {
    // The extension starts at the last dot of the name alone, so "/site/v1.2/page" has none
    // although its folder has a dot. A leading dot counts too: ".htaccess" is all extension, which
    // leaves "/a/". With "/a//b.css" the folder drops both slashes, but WithoutExt keeps them.
    const PathCase cases[] = {
        {"/site/index.html", "index.html", ".html", "/site/index", "/site"},
        {"/site/v1.2/page", "page", "", "/site/v1.2/page", "/site/v1.2"},
        {"/index.htm", "index.htm", ".htm", "/index", "/"},
        {"Страница1.html", "Страница1.html", ".html", "Страница1", ""},
        {"/a/archive.tar.gz", "archive.tar.gz", ".gz", "/a/archive.tar", "/a"},
        {"/a/.htaccess", ".htaccess", ".htaccess", "/a/", "/a"},
        {"/a//b.css", "b.css", ".css", "/a//b", "/a"},
        {"", "", "", "", ""},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileNamePart(c.path), c.name);
        EXPECT_EQ(FileExt(c.path), c.ext);
        EXPECT_EQ(WithoutExt(c.path), c.withoutExt);
        EXPECT_EQ(FolderOf(c.path), c.folder);
    }
}

TEST(SamePath, OtherSpellingsOfOneFileAreTheSame) {
    TempFolder dir;
    const std::string file = dir / "page.html";
    WriteBytes(file, "x");
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_symlink(file, dir / "link.html");
    std::filesystem::create_hard_link(file, dir / "hard.html");

    EXPECT_TRUE(SamePath(file, dir.Path() + "/./page.html"));
    EXPECT_TRUE(SamePath(file, dir.Path() + "/sub/../page.html"));
    EXPECT_TRUE(SamePath(file, dir / "link.html"));
    // A hard link has a path of its own with nothing to resolve, so only the identity of the file
    // on disk can make these two equal.
    EXPECT_TRUE(SamePath(file, dir / "hard.html"));
    // Neither spelling exists here, so the answer has to come from the paths themselves once
    // "sub/.." is folded away.
    EXPECT_TRUE(SamePath(dir / "missing.html", dir.Path() + "/sub/../missing.html"));
}

TEST(SamePath, LetterCaseAndOtherFilesCount) {
    TempFolder dir;
    WriteBytes(dir / "page.html", "x");
    // This needs a file system that tells letter case apart; elsewhere the second write would land
    // in page.html and both names would be one file.
    WriteBytes(dir / "Page.html", "y");
    EXPECT_FALSE(SamePath(dir / "page.html", dir / "Page.html"));
    EXPECT_FALSE(SamePath(dir / "page.html", dir / "PAGE.HTML"));
    EXPECT_FALSE(SamePath(dir / "page.html", ""));
}

TEST(TextCase, LatinAndCyrillicLettersFold) {
    // Ё and Ґ lie outside the А..Я run, so one fixed offset can't fold them: А to а is +0x20, Ё
    // (U+0401) to ё (U+0451) is +0x50, Ґ to ґ is +1.
    EXPECT_EQ(Utf8Lower("СТРАНИЦА1.HTML Ёж Ґ É"), "страница1.html ёж ґ é");
    EXPECT_EQ(Utf8Upper("страница1.html ёж ґ é"), "СТРАНИЦА1.HTML ЁЖ Ґ É");
    EXPECT_TRUE(SameTextIgnoringCase("Страница2.HTML", "страница2.html"));
    EXPECT_FALSE(SameTextIgnoringCase("Страница2.html", "Страница3.html"));
    // Characters without a mapped pair and bytes that are not UTF-8 pass unchanged.
    EXPECT_EQ(Utf8Lower("\xE2\x82\xAC \xFF\xC3"), "\xE2\x82\xAC \xFF\xC3");
}

}  // namespace
}  // namespace zt::test
