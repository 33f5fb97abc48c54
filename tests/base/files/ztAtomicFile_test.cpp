// Replacing a file atomically: contents, permissions, symbolic links, failures that keep the old file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "ztAtomicFile.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

class AtomicWrite : public ::testing::Test {
protected:
    [[nodiscard]] std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.Path())) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    TempFolder dir;
};

TEST_F(AtomicWrite, ReplacesContentsAndKeepsPermissions) {
    const std::string file = dir / "a.html";
    WriteBytes(file, "old contents, longer than the new");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, "new", &error)) << error;
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.html"});

    ASSERT_TRUE(WriteFileAtomically(dir / "new.html", "fresh"));
    EXPECT_EQ(ReadBytes(dir / "new.html"), "fresh");
}

TEST_F(AtomicWrite, FollowsASymbolicLink) {
    WriteBytes(dir / "real.html", "old");
    fs::create_symlink("real.html", dir / "link.html");
    ASSERT_TRUE(WriteFileAtomically(dir / "link.html", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.html"));
    EXPECT_EQ(ReadBytes(dir / "real.html"), "new");
}

TEST_F(AtomicWrite, FailureLeavesTheOldFileAndNoTemporary) {
    const std::string file = dir / "ro.html";
    WriteBytes(file, "keep me");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(MayWriteFile(file));
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(file, "lost", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadBytes(file), "keep me");

    EXPECT_FALSE(WriteFileAtomically(dir / "no-such-folder/a.html", "x"));
    fs::create_directory(dir / "sub");
    EXPECT_FALSE(WriteFileAtomically(dir / "sub", "x"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"ro.html", "sub"}));
    EXPECT_TRUE(fs::is_empty(dir / "sub"));
}

}  // namespace
}  // namespace zt::test
