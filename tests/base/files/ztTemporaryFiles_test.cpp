// The temporary files a save killed on the way leaves beside the page go at the next save into
// that folder, or at the next start; those a running save holds, and everything not the
// program's own, stay.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "StateFolderEnv.h"
#include "StoppingWriter.h"
#include "TempFolder.h"
#include "ztAtomicFile.h"
#include "ztFileLock.h"
#include "ztTemporaryFiles.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(TemporaryFiles, OnlyTheProgramsOwnNamesAreTakenForItsFiles) {
    for (const char* name : {".tovu-0123abcz", ".tovu-zzzzzzzz"}) EXPECT_TRUE(IsTemporaryName(name)) << name;
    for (const char* name : {".tovu-0123abc", ".tovu-0123abcde", ".tovu-0123ABCZ", "tovu-0123abcz", ".tovu-0123abc.",
                             ".tovu-", "page.html", ".tovu-0123-abc"})
        EXPECT_FALSE(IsTemporaryName(name)) << name;
}

class StaleTemporaries : public ::testing::Test {
protected:
    // What a save killed after it began to write its temporary file leaves: that file and its
    // note in the state folder.
    void KillASave(const std::string& file) {
        ASSERT_EQ(RunChild([&] {
                      TStoppingWriter writer(10);
                      return ReplaceFileContents(file, "new text of the page", nullptr, writer) ? 0 : 1;
                  }),
                  kStoppedExit);
    }
    [[nodiscard]] std::vector<std::string> Notes() const { return Entries(state.Path()); }

    TempFolder dir;
    TTestStateFolder state;
};

TEST_F(StaleTemporaries, TheNextSaveIntoTheFolderRemovesWhatAKilledSaveLeft) {
    const std::string page = dir / "page.html";
    WriteBytes(page, "old");
    KillASave(page);
    std::vector<std::string> left = Entries(dir.Path());
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(IsTemporaryName(left[0])) << left[0];
    EXPECT_EQ(ReadBytes(page), "old");
    EXPECT_EQ(Notes().size(), 1u);

    // Files of the same look that are not the program's stay: other names, a link, a folder.
    for (const char* name : {".tovu-abc", ".tovu-ABCDEFGH", "tovu-abcdefgh"}) WriteBytes(dir / name, "x");
    fs::create_symlink("page.html", dir / ".tovu-link0000");
    fs::create_directory(dir / ".tovu-folder00");
    // Another save into the folder, of another page.
    ASSERT_TRUE(ReplaceFileContents(dir / "other.html", "other"));
    EXPECT_EQ(Entries(dir.Path()),
              (std::vector<std::string>{".tovu-ABCDEFGH", ".tovu-abc", ".tovu-folder00", ".tovu-link0000", "other.html",
                                        "page.html", "tovu-abcdefgh"}));
    // The note goes at the next start, its file being gone.
    EXPECT_EQ(RemoveNotedTemporaries(state.Path()), 0);
    EXPECT_TRUE(Notes().empty());
}

TEST_F(StaleTemporaries, TheNextStartRemovesWhatAKilledSaveLeftWhereverItWas) {
    fs::create_directory(dir / "site");
    const std::string page = dir / "site/page.html";
    WriteBytes(page, "old");
    KillASave(page);
    ASSERT_EQ(Entries(dir / "site").size(), 2u);
    EXPECT_EQ(RemoveNotedTemporaries(state.Path()), 1);
    EXPECT_EQ(Entries(dir / "site"), std::vector<std::string>{"page.html"});
    EXPECT_TRUE(Notes().empty());
}

TEST_F(StaleTemporaries, AFileARunningSaveHoldsStays) {
    // A save of another instance, between its first write and its rename: its file is locked.
    const std::string page = dir / "page.html";
    TTemporaryFile running;
    ASSERT_EQ(CreateTemporary(SystemFileWriter(), page, running), 0);
    ASSERT_TRUE(running.Lock);
    EXPECT_EQ(RemoveStaleTemporaries(dir.Path()), 0);
    ASSERT_TRUE(ReplaceFileContents(page, "mine"));
    EXPECT_EQ(RemoveNotedTemporaries(state.Path()), 0);
    EXPECT_TRUE(fs::exists(running.Path));
    EXPECT_EQ(Notes().size(), 1u);
    // Once it has ended without its rename, the file is stale.
    ::close(running.Fd);
    ReleaseTemporary(running);
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(RemoveStaleTemporary(running.Path));
    EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"page.html"});
}

TEST_F(StaleTemporaries, AnotherUsersFileStays) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs a file of another user";
    const std::string stale = dir / ".tovu-others00";
    WriteBytes(stale, "x");
    ASSERT_EQ(::chown(stale.c_str(), 65534, 65534), 0);
    EXPECT_FALSE(RemoveStaleTemporary(stale));
    EXPECT_TRUE(fs::exists(stale));
}

}  // namespace
}  // namespace zt::test
