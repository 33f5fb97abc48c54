// The state folder: where it is, made with mode 0700, and refused when it is not the user's own.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "StateFolderEnv.h"
#include "TempFolder.h"
#include "ztStateFolder.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Checks the state folder in two stages: first the path worked out from the environment alone,
// then the folder really made or refused on disk. The disk tests point HOME or XDG_STATE_HOME into
// a temporary folder, so the user's own state is not touched. Modes are read back without
// following links, so a link cannot pass for the folder it names.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(StateFolder, FollowsXdgStateHomeOrTheHomeFolder) {
    // An empty or relative XDG_STATE_HOME counts as unset, so "relative" with home "/home/u/"
    // gives "/home/u/.local/state/tovu". With no absolute path in either variable the answer is an
    // empty string.
    const struct {
        std::optional<std::string> state;
        std::optional<std::string> home;
        std::string folder;
    } cases[] = {
        {"/state", "/home/u", "/state/tovu"},
        {"/state/", "/home/u", "/state/tovu"},
        {"", "/home/u", "/home/u/.local/state/tovu"},
        {"relative", "/home/u/", "/home/u/.local/state/tovu"},
        {std::nullopt, "/home/u", "/home/u/.local/state/tovu"},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, "relative", ""},
        {"/", std::nullopt, "/tovu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.value_or("(unset)") + ", " + c.home.value_or("(unset)"));
        TScopedEnv state("XDG_STATE_HOME", c.state);
        TScopedEnv home("HOME", c.home);
        EXPECT_EQ(StateFolderPath(), c.folder);
    }
}

TEST(StateFolder, IsMadeWithMode0700AndKeptSo) {
    TempFolder dir;
    TScopedEnv state("XDG_STATE_HOME", std::nullopt);
    TScopedEnv home("HOME", dir.Path());
    // The umask belongs to the whole process, so it is put back before the first ASSERT can leave
    // the test. Under 022 a folder made with 0777 would come out as 0755 and fail the checks
    // below.
    const ::mode_t mask = ::umask(022);
    int code = 0;
    const std::string folder = EnsureStateFolder(&code);
    ::umask(mask);
    ASSERT_EQ(folder, dir / ".local/state/tovu") << code;
    EXPECT_EQ(ModeOf(folder), 0700u);
    EXPECT_EQ(ModeOf(dir / ".local/state"), 0700u);
    EXPECT_EQ(ModeOf(dir / ".local"), 0700u);
    // An existing folder with looser rights is accepted, but tightened to 0700 again.
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    EXPECT_EQ(EnsureStateFolder(), folder);
    EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST(StateFolder, WhatIsNoFolderOfTheUsersOwnIsRefused) {
    TempFolder dir;
    TScopedEnv state("XDG_STATE_HOME", dir / "state");
    fs::create_directory(dir / "state");
    fs::create_directory(dir / "elsewhere");
    ASSERT_EQ(::chmod((dir / "elsewhere").c_str(), 0755), 0);
    // The link leads to a real directory and still gives ENOTDIR: the link itself is judged, not
    // its target.
    const struct {
        const char* name;
        std::function<void()> make;
        int code;
    } cases[] = {
        {"a file", [&] { WriteBytes(dir / "state/tovu", "x"); }, ENOTDIR},
        {"a link", [&] { fs::create_directory_symlink(dir / "elsewhere", dir / "state/tovu"); }, ENOTDIR},
        {"another user's folder",
         [&] {
             fs::create_directory(dir / "state/tovu");
             EXPECT_EQ(::chown((dir / "state/tovu").c_str(), 65534, 65534), 0);
         },
         EACCES},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only root can give a folder away; skipping before make() leaves nothing behind.
        if (std::string(c.name) == "another user's folder" && ::geteuid() != 0) continue;
        c.make();
        int code = 0;
        EXPECT_EQ(EnsureStateFolder(&code), "");
        EXPECT_EQ(code, c.code);
        // Every case builds the same path, so it must be free again; for the link this removes the
        // link, not its target.
        fs::remove(dir / "state/tovu");
    }
    // The folder a link pointed at was left as it was.
    EXPECT_EQ(ModeOf(dir / "elsewhere"), 0755u);
}

}  // namespace
}  // namespace zt::test
