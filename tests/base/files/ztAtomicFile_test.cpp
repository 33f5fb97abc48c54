// Replacing a file's contents: atomically, keeping mode, owner, links; in place where the folder
// or the file asks for it; and every failure reported with the old file left as it was.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "FaultyWriter.h"
#include "TempFolder.h"
#include "ztAtomicFile.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

struct stat StatOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// Runs body in a child process as a user without special rights: nobody when the tests run as
// root, who may write anything, else the user itself. Answers body's result (0 for success).
int AsOrdinaryUser(const std::function<int()>& body) {
    if (::geteuid() != 0) return body();
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

class AtomicWrite : public ::testing::Test {
protected:
    [[nodiscard]] std::vector<std::string> Entries(const std::string& folder = {}) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.empty() ? dir.Path() : folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    TempFolder dir;
};

TEST_F(AtomicWrite, ReplacesTheFileAndKeepsItsPermissionBits) {
    for (const mode_t mode : {0600, 0640, 0644, 0664, 0755, 02775, 0604}) {
        SCOPED_TRACE(mode);
        const std::string file = dir / "a.html";
        WriteBytes(file, "old contents, longer than the new");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        const ino_t before = StatOf(file).st_ino;
        int code = 0;
        ASSERT_TRUE(ReplaceFileContents(file, "new", &code)) << code;
        EXPECT_EQ(ReadBytes(file), "new");
        EXPECT_EQ(StatOf(file).st_mode & 07777, mode);
        EXPECT_NE(StatOf(file).st_ino, before) << "replaced by a rename";
        EXPECT_EQ(Entries(), std::vector<std::string>{"a.html"});
        fs::remove(file);
    }
    ASSERT_TRUE(ReplaceFileContents(dir / "new.html", "fresh"));
    EXPECT_EQ(ReadBytes(dir / "new.html"), "fresh");
}

TEST_F(AtomicWrite, KeepsTheOwnerAndGroup) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    const std::string file = dir / "shared.html";
    WriteBytes(file, "old");
    ASSERT_EQ(::chown(file.c_str(), 4242, 4343), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
    ASSERT_TRUE(ReplaceFileContents(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(StatOf(file).st_uid, 4242u);
    EXPECT_EQ(StatOf(file).st_gid, 4343u);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0664u);
}

TEST_F(AtomicWrite, AnOwnerThatCannotBeGivenIsKeptByWritingInPlace) {
    // Another user's file that this one may write, in a folder this one may write too: a new file
    // could not be given the old owner, so the old file itself takes the text.
    if (::geteuid() != 0) GTEST_SKIP() << "needs a file of another user";
    const std::string folder = dir / "team";
    fs::create_directory(folder);
    const std::string file = folder + "/page.html";
    WriteBytes(file, "old text");
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    const struct stat before = StatOf(file);
    EXPECT_EQ(AsOrdinaryUser([&] { return ReplaceFileContents(file, "new") ? 0 : 1; }), 0);
    EXPECT_EQ(ReadBytes(file), "new");
    const struct stat after = StatOf(file);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"page.html"});
}

TEST_F(AtomicWrite, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
    const std::string folder = dir / "www";
    fs::create_directory(folder);
    const std::string file = folder + "/index.html";
    WriteBytes(file, "<p>old, and longer than the new text</p>\n");
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chmod(dir.Path().c_str(), 0755), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    const ino_t before = StatOf(file).st_ino;
    EXPECT_EQ(AsOrdinaryUser([&] { return ReplaceFileContents(file, "<p>new</p>\n") ? 0 : 1; }), 0);
    EXPECT_EQ(ReadBytes(file), "<p>new</p>\n");
    EXPECT_EQ(StatOf(file).st_ino, before);
    EXPECT_EQ(Entries(folder), std::vector<std::string>{"index.html"});

    // A new file cannot be made there at all: a failure, with the system's reason.
    int code = 0;
    EXPECT_EQ(AsOrdinaryUser([&] { return ReplaceFileContents(folder + "/new.html", "x", &code) ? 0 : code; }), EACCES);
    ::chmod(folder.c_str(), 0755);
}

TEST_F(AtomicWrite, ALongFileNameIsSaved) {
    std::string name;
    for (int i = 0; i < 120; ++i) name += "ж";  // 240 bytes
    name += ".html";
    ASSERT_EQ(name.size(), 245u);
    const std::string file = dir / name;
    WriteBytes(file, "old");
    int code = 0;
    ASSERT_TRUE(ReplaceFileContents(file, "new", &code)) << code;
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(Entries(), std::vector<std::string>{name});
}

TEST_F(AtomicWrite, ASymbolicLinkStaysALinkAndItsTargetTakesTheText) {
    fs::create_directories(dir / "site/css");
    WriteBytes(dir / "site/css/real.css", "old");
    fs::create_directory(dir / "work");
    // A relative link from another folder, reached through a second link.
    fs::create_symlink("../site/css/real.css", dir / "work/style.css");
    fs::create_symlink("style.css", dir / "work/alias.css");
    ASSERT_TRUE(ReplaceFileContents(dir / "work/alias.css", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "work/alias.css"));
    EXPECT_TRUE(fs::is_symlink(dir / "work/style.css"));
    EXPECT_EQ(ReadBytes(dir / "site/css/real.css"), "new");
    EXPECT_EQ(Entries(dir / "work"), (std::vector<std::string>{"alias.css", "style.css"}));
    EXPECT_EQ(Entries(dir / "site/css"), std::vector<std::string>{"real.css"});

    // A link whose file is not there yet makes it, where the link points.
    fs::create_symlink("../site/new.html", dir / "work/new.html");
    ASSERT_TRUE(ReplaceFileContents(dir / "work/new.html", "made"));
    EXPECT_TRUE(fs::is_symlink(dir / "work/new.html"));
    EXPECT_EQ(ReadBytes(dir / "site/new.html"), "made");

    // Links in a ring name no file.
    fs::create_symlink("ring2", dir / "work/ring1");
    fs::create_symlink("ring1", dir / "work/ring2");
    int code = 0;
    EXPECT_FALSE(ReplaceFileContents(dir / "work/ring1", "x", &code));
    EXPECT_EQ(code, ELOOP);
}

TEST_F(AtomicWrite, EveryHardLinkSeesTheNewText) {
    WriteBytes(dir / "a.html", "old");
    fs::create_hard_link(dir / "a.html", dir / "b.html");
    const ino_t before = StatOf(dir / "a.html").st_ino;
    ASSERT_TRUE(ReplaceFileContents(dir / "a.html", "new text"));
    EXPECT_EQ(ReadBytes(dir / "b.html"), "new text");
    EXPECT_EQ(StatOf(dir / "a.html").st_ino, before);
    EXPECT_EQ(StatOf(dir / "a.html").st_nlink, 2u);
    ASSERT_TRUE(ReplaceFileContents(dir / "b.html", "x"));
    EXPECT_EQ(ReadBytes(dir / "a.html"), "x");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a.html", "b.html"}));
}

TEST_F(AtomicWrite, RefusalsGiveTheirReasonAndLeaveEverythingAsItWas) {
    const std::string file = dir / "ro.html";
    WriteBytes(file, "keep me");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(MayWriteFile(file));
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "sub");
    const struct {
        std::string path;
        int code;
    } cases[] = {
        {file, EACCES},
        {dir / "no-such-folder/a.html", ENOENT},
        {dir / "sub", EISDIR},
        {dir / "pipe", EINVAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        int code = 0;
        EXPECT_FALSE(ReplaceFileContents(c.path, "lost", &code));
        EXPECT_EQ(code, c.code);
    }
    EXPECT_EQ(ReadBytes(file), "keep me");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"pipe", "ro.html", "sub"}));
    EXPECT_TRUE(fs::is_empty(dir / "sub"));
}

// Each step of a save fails in turn: the old file stays exactly as it was, nothing is left beside
// it, and the failure is reported with the step's reason.
TEST_F(AtomicWrite, EachStepThatFailsLeavesTheOldFile) {
    const std::string old = "<p>old text</p>\r\n";
    const std::string longer(100000, 'n');
    const struct {
        const char* name;
        bool hardLinked;  // written in place
        bool otherOwner;  // the new file must be given the old owner
    } ways[] = {{"by rename", false, false}, {"by rename, another owner", false, true}, {"in place", true, false}};
    for (const auto& way : ways) {
        if (way.otherOwner && ::geteuid() != 0) continue;
        for (const TFileStep step : AllFileSteps()) {
            for (const std::string* text : {&longer, &old}) {
                SCOPED_TRACE(std::string(way.name) + ", " + StepName(step) + (text == &old ? ", same length" : ""));
                const std::string file = dir / "page.html";
                WriteBytes(file, old);
                if (way.hardLinked) fs::create_hard_link(file, dir / "link.html");
                if (way.otherOwner) {
                    ASSERT_EQ(::chown(file.c_str(), 4242, 4242), 0);
                }
                TFaultyWriter writer(step);
                int code = 0;
                const bool saved = ReplaceFileContents(file, *text, &code, writer);
                if (!writer.Failed() || (step == TFileStep::SetOwner)) {
                    // A step the way never takes; a refused owner is the in-place way's cue.
                    EXPECT_TRUE(saved);
                    EXPECT_EQ(ReadBytes(file), *text);
                } else if (step == TFileStep::ReadAll) {
                    // Without the old text to put back the file is still written.
                    EXPECT_TRUE(saved);
                    EXPECT_EQ(ReadBytes(file), *text);
                } else if (step == TFileStep::Close && way.hardLinked) {
                    // The text went to disk before the close that failed; the failure is told.
                    EXPECT_FALSE(saved);
                    EXPECT_EQ(code, ENOSPC);
                } else {
                    EXPECT_FALSE(saved);
                    EXPECT_EQ(code, ENOSPC);
                    EXPECT_EQ(ReadBytes(file), old);
                }
                if (way.hardLinked) {
                    EXPECT_EQ(ReadBytes(dir / "link.html"), ReadBytes(file));
                    EXPECT_EQ(Entries(), (std::vector<std::string>{"link.html", "page.html"}));
                } else {
                    EXPECT_EQ(Entries(), std::vector<std::string>{"page.html"});
                }
                if (way.otherOwner) {
                    EXPECT_EQ(StatOf(file).st_uid, 4242u);
                }
                fs::remove(file);
                fs::remove(dir / "link.html");
            }
        }
    }
}

}  // namespace
}  // namespace zt::test
