// A save that writes over the file itself keeps the new and the old bytes in the state folder
// first; wherever a crash stops it, the next start ends with the old or the new text, byte for
// byte.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "FaultyWriter.h"
#include "StateFolderEnv.h"
#include "StoppingWriter.h"
#include "TempFolder.h"
#include "ztAtomicFile.h"
#include "ztInPlaceSave.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Bytes that differ from position to position, so that a file made of two texts is told apart.
std::string Text(std::size_t size, char seed) {
    std::string s(size, ' ');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>('a' + (i * 7 + seed) % 26);
    return s;
}

class InPlaceSave : public ::testing::Test {
protected:
    // The page with a second name, which makes every save write over the file itself.
    void MakePage(const std::string& text) {
        fs::remove(page);
        fs::remove(link);
        WriteBytes(page, text);
        fs::create_hard_link(page, link);
    }
    [[nodiscard]] std::vector<std::string> Records() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(state.Path())) names.push_back(e.path().filename().string());
        return names;
    }

    TempFolder dir;
    TTestStateFolder state;
    const std::string page = dir / "page.html";
    const std::string link = dir / "link.html";
};

TEST_F(InPlaceSave, ACrashAtAnyPointEndsAsTheOldOrTheNewTextAfterTheNextStart) {
    const struct {
        const char* name;
        std::string old;
        std::string fresh;
    } cases[] = {
        {"longer", Text(3000, 1), Text(5000, 2)},
        {"shorter", Text(5000, 3), Text(2000, 4)},
    };
    for (const auto& c : cases) {
        // A save that runs through tells the size of each of its writes: the record's parts in
        // the state folder, then the file's own.
        MakePage(c.old);
        TStoppingWriter counter;
        ASSERT_TRUE(ReplaceFileContents(page, c.fresh, nullptr, counter));
        ASSERT_EQ(ReadBytes(link), c.fresh);
        EXPECT_TRUE(Records().empty());
        std::set<std::size_t> stops;
        std::size_t at = 0;
        for (const std::size_t size : counter.WriteSizes()) {
            for (const std::size_t d : {std::size_t{0}, std::size_t{1}, size / 2, size - 1}) {
                if (d <= size) stops.insert(at + d);
            }
            at += size;
        }
        stops.insert(at);
        int mixed = 0;
        for (const std::size_t stop : stops) {
            for (const bool putOldBack : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + ", stopped after " + std::to_string(stop) + " of " +
                             std::to_string(at) + " bytes" + (putOldBack ? ", old text put back" : ""));
                MakePage(c.old);
                const int exit = RunChild([&] {
                    TStoppingWriter writer(stop);
                    return ReplaceFileContents(page, c.fresh, nullptr, writer) ? 0 : 1;
                });
                EXPECT_EQ(exit, kStoppedExit);
                std::vector<TUnfinishedSave> saves = FindUnfinishedSaves(state.Path());
                const std::string now = ReadBytes(page);
                if (saves.empty()) {
                    EXPECT_TRUE(now == c.old || now == c.fresh);
                } else {
                    ASSERT_EQ(saves.size(), 1u);
                    ++mixed;
                    EXPECT_EQ(saves[0].Target, page);
                    EXPECT_EQ(saves[0].NewBytes, c.fresh);
                    EXPECT_TRUE(saves[0].HasOld);
                    EXPECT_EQ(saves[0].OldBytes, c.old);
                    // Another instance starting meanwhile leaves it to this one.
                    EXPECT_TRUE(FindUnfinishedSaves(state.Path()).empty());
                    int code = 0;
                    EXPECT_TRUE(FinishUnfinishedSave(saves[0], putOldBack, &code)) << code;
                    EXPECT_EQ(ReadBytes(page), putOldBack ? c.old : c.fresh);
                }
                EXPECT_EQ(ReadBytes(link), ReadBytes(page));
                EXPECT_TRUE(Records().empty());
                EXPECT_TRUE(FindUnfinishedSaves(state.Path()).empty());
            }
        }
        // The stops inside the file's own write left it neither text.
        EXPECT_GT(mixed, 0);
    }
}

TEST_F(InPlaceSave, AKilledSaveOfALargePageEndsAsTheOldOrTheNewText) {
    constexpr std::size_t kSize = 64 << 20;
    const std::string old = Text(kSize, 5);
    const std::string fresh = Text(kSize, 6);
    MakePage(old);
    const pid_t child = StartChild([&] { return ReplaceFileContents(page, fresh) ? 0 : 1; });
    // Killed as soon as the file itself begins to change, in the middle of its write.
    const int fd = ::open(page.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    char first[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (::pread(fd, first, sizeof first, 0) == sizeof first &&
            std::string_view(first, sizeof first) != old.substr(0, sizeof first))
            break;
    }
    ::kill(child, SIGKILL);
    ::close(fd);
    const int exit = WaitChild(child);
    std::vector<TUnfinishedSave> saves = FindUnfinishedSaves(state.Path());
    const std::string now = ReadBytes(page);
    RecordProperty("killed",
                   exit == 128 + SIGKILL ? (saves.empty() ? "after the write" : "in the write") : "after the save");
    if (saves.empty()) {
        EXPECT_TRUE(now == old || now == fresh);
    } else {
        ASSERT_EQ(saves.size(), 1u);
        EXPECT_NE(now, old);
        EXPECT_NE(now, fresh);
        // The one half of the choice here, the other in the test above.
        ASSERT_TRUE(FinishUnfinishedSave(saves[0], true));
        EXPECT_TRUE(ReadBytes(page) == old);
    }
    EXPECT_TRUE(ReadBytes(link) == ReadBytes(page));
    EXPECT_TRUE(Records().empty());
}

TEST_F(InPlaceSave, ARecordARunningSaveHoldsIsLeftToIt) {
    MakePage("old");
    {
        TInPlaceRecord record(SystemFileWriter());
        ASSERT_EQ(record.Keep(state.Path(), page, 0, 0, "new", nullptr), 0);
        EXPECT_TRUE(FindUnfinishedSaves(state.Path()).empty());
        EXPECT_EQ(Records().size(), 1u);
        // Without Drop it stays, as a crash would leave it.
    }
    ASSERT_EQ(Records().size(), 1u);
    std::vector<TUnfinishedSave> saves = FindUnfinishedSaves(state.Path());
    ASSERT_EQ(saves.size(), 1u);
    // Without the old bytes only the new text can be written.
    EXPECT_FALSE(saves[0].HasOld);
    int code = 0;
    EXPECT_FALSE(FinishUnfinishedSave(saves[0], true, &code));
    EXPECT_EQ(code, ENODATA);
    EXPECT_EQ(ReadBytes(page), "old");
    ASSERT_TRUE(FinishUnfinishedSave(saves[0], false));
    EXPECT_EQ(ReadBytes(page), "new");
    EXPECT_TRUE(Records().empty());
}

TEST_F(InPlaceSave, EachStepThatFailsLeavesTheOldOrTheNewTextAndNoRecord) {
    const std::string old = Text(3000, 7);
    const std::string fresh = Text(4000, 8);
    MakePage(old);
    TFaultyWriter dry(TFileStep::Create, ENOSPC, 1000);
    ASSERT_TRUE(ReplaceFileContents(page, fresh, nullptr, dry));
    const std::vector<TFileStep> steps = dry.Steps();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const int occurrence =
            static_cast<int>(std::count(steps.begin(), steps.begin() + static_cast<long>(i) + 1, steps[i]));
        SCOPED_TRACE(std::string(StepName(steps[i])) + " #" + std::to_string(occurrence));
        MakePage(old);
        TFaultyWriter writer(steps[i], ENOSPC, occurrence);
        int code = 0;
        const bool saved = ReplaceFileContents(page, fresh, &code, writer);
        EXPECT_TRUE(writer.Failed());
        // A close that fails after the text reached the disk cannot take it back; it is told.
        const bool lateClose = steps[i] == TFileStep::Close && occurrence == 1;
        EXPECT_EQ(ReadBytes(page), saved || lateClose ? fresh : old);
        if (!saved) {
            EXPECT_EQ(code, ENOSPC);
        }
        EXPECT_EQ(ReadBytes(link), ReadBytes(page));
        EXPECT_TRUE(Records().empty());
    }
}

TEST_F(InPlaceSave, AnEmptiedPageIsSavedInPlaceAndByRename) {
    MakePage("<p>old</p>\n");
    int code = 0;
    ASSERT_TRUE(ReplaceFileContents(page, "", &code)) << code;
    EXPECT_EQ(ReadBytes(page), "");
    EXPECT_EQ(ReadBytes(link), "");
    fs::remove(link);
    WriteBytes(page, "<p>old</p>\n");
    ASSERT_TRUE(ReplaceFileContents(page, "", &code)) << code;
    EXPECT_EQ(ReadBytes(page), "");
    EXPECT_TRUE(Records().empty());
}

}  // namespace
}  // namespace zt::test
