// The recent-files list: its rules during a run, its reading at start and the click on a slot.
#include <gtest/gtest.h>

#include <filesystem>

#include "FileHistory.h"
#include "MemoryRegistry.h"
#include "SettingsFakes.h"

namespace settings::test {
namespace {

// Checks the recent-files list in memory, stored in a registry that is itself held in memory, and
// through a click on a slot. A path comes in by AddToHistory or Load and is shown as "&N " and the
// path, in slots counted from 1. Captions gathers the visible slots in order, so one comparison
// covers order, numbering and visibility. Save brings together this run's files and those stored
// by then, which is why two lists loaded from one store can be saved one after the other without
// losing paths.
std::vector<std::string> Captions(const TFileHistory& h) {
    std::vector<std::string> out;
    for (int n = 1; n <= TFileHistory::SlotCount; ++n)
        if (h.Slot(n).Visible) out.push_back(h.Slot(n).Caption);
    return out;
}

TEST(FileHistory, NewestFirstAndTheSixthDropsOut) {
    TFileHistory h;
    EXPECT_FALSE(h.SeparatorVisible());
    EXPECT_TRUE(Captions(h).empty());
    // Six paths for five slots: each goes in at the top, so the first one added, /s/1.html, is
    // pushed out.
    for (const char* p : {"/s/1.html", "/s/2.html", "/s/3.html", "/s/4.html", "/s/5.html", "/s/6.html"})
        h.AddToHistory(p);
    EXPECT_TRUE(h.SeparatorVisible());
    EXPECT_EQ(Captions(h), (std::vector<std::string>{"&1 /s/6.html", "&2 /s/5.html", "&3 /s/4.html", "&4 /s/3.html",
                                                     "&5 /s/2.html"}));
    // Path gives the bare path, without the "&2 " that the caption has.
    EXPECT_EQ(h.Path(2), "/s/5.html");
}

TEST(FileHistory, AKnownPathMovesUpAndTheSlotsBelowItStay) {
    TFileHistory h;
    // Added from /e to /a, so that /a ends on top. Moving /c from slot 3 to 1 then shifts just /a
    // and /b down by one.
    for (const char* p : {"/e", "/d", "/c", "/b", "/a"}) h.AddToHistory(p);
    h.AddToHistory("/c");
    EXPECT_EQ(Captions(h), (std::vector<std::string>{"&1 /c", "&2 /a", "&3 /b", "&4 /d", "&5 /e"}));
    // Letter case counts during the run.
    h.AddToHistory("/C");
    // "/C" is a new path beside "/c", so all slots move down and /e drops out.
    EXPECT_EQ(Captions(h), (std::vector<std::string>{"&1 /C", "&2 /c", "&3 /a", "&4 /b", "&5 /d"}));
}

TEST(FileHistory, VisibleSlotsStayAnUnbrokenRun) {
    TFileHistory h;
    h.AddToHistory("/a");
    h.AddToHistory("/b");
    // Adding /a again moves it from slot 2 to 1 and uses no third slot.
    h.AddToHistory("/a");
    EXPECT_EQ(Captions(h), (std::vector<std::string>{"&1 /a", "&2 /b"}));
    EXPECT_FALSE(h.Slot(3).Visible);
    EXPECT_EQ(h.Paths(), (std::vector<std::string>{"/a", "/b"}));
}

class HistoryReading : public ::testing::Test {
protected:
    // The key is opened before the test's body runs, because Store writes by value name alone and
    // relies on an open key.
    HistoryReading() { reg.OpenKey("\\Software\\Varen\\Tovu\\2.0\\FileHistory", true); }
    // Writes a raw value past the list's own rules, which lets a test store gaps, duplicates and
    // captions with a wrong number.
    void Store(int n, const std::string& caption) { reg.WriteString("File" + std::to_string(n), caption); }
    TempFolder dir;
    TMemoryRegistry reg;
    TFileHistory h;
};

TEST_F(HistoryReading, GoneFilesAreDroppedAndTheRestRenumbered) {
    const std::string a = dir.Touch("a.html"), c = dir.Touch("c.html");
    Store(1, "&1 " + a);
    Store(2, "&2 " + (dir / "gone.html"));
    Store(3, "&3 " + c);
    // The numbers stored in front of the paths are not kept: c.html was "&3 " and moves up to "&2
    // " when the missing file is dropped.
    h.Load(reg, FileExists);
    EXPECT_EQ(Captions(h), (std::vector<std::string>{"&1 " + a, "&2 " + c}));
    EXPECT_TRUE(h.SeparatorVisible());
}

TEST_F(HistoryReading, OneFileNamedTwiceIsReadOnce) {
    const std::string a = dir.Touch("a.html");
    const std::string upper = dir.Touch("A.html");
    std::filesystem::create_symlink(a, dir / "link.html");
    // The first three values are one file by its plain path, by a path with "/./" and by a
    // symbolic link. Comparing the strings would keep all three; the first spelling is the one
    // that stays.
    Store(1, "&1 " + a);
    Store(2, "&2 " + dir.Path() + "/./a.html");
    Store(3, "&3 " + (dir / "link.html"));
    Store(4, "&4 " + upper);  // another file on Linux
    h.Load(reg, FileExists);
    EXPECT_EQ(Captions(h), (std::vector<std::string>{"&1 " + a, "&2 " + upper}));
}

TEST_F(HistoryReading, AMissingValueIsSkippedAndOneOfAnotherKindEndsTheReading) {
    const std::string a = dir.Touch("a.html"), b = dir.Touch("b.html"), c = dir.Touch("c.html");
    Store(1, "&1 " + a);
    // File2 is left out and reading goes on to File3, whose path takes slot 2. The number in File4
    // stops the reading, so c.html in File5 is not listed although the file exists.
    Store(3, "&3 " + b);
    reg.WriteInteger("File4", 7);
    Store(5, "&5 " + c);
    h.Load(reg, FileExists);
    EXPECT_EQ(Captions(h), (std::vector<std::string>{"&1 " + a, "&2 " + b}));
}

TEST_F(HistoryReading, SavedCaptionsReadBackAsTheyWere) {
    const std::string a = dir.Touch("a b.html"), b = dir.Touch("страница.html");
    TFileHistory before;
    before.AddToHistory(a);
    before.AddToHistory(b);
    before.Save(reg);
    // Two paths give two values; nothing is written for the empty slots.
    EXPECT_EQ(reg.GetValueNames(), (std::vector<std::string>{"File1", "File2"}));
    h.Load(reg, FileExists);
    EXPECT_EQ(Captions(h), Captions(before));
}

TEST_F(HistoryReading, APlainPathIsReadAsThatPathAtEveryStart) {
    const std::string spaced = dir.Touch("a b.html"), b = dir.Touch("b.html");
    // Values without "&N " in front, as a hand-edited file holds them; the path checked for
    // existence is the one shown and opened.
    Store(1, spaced);
    // Whatever digit the prefix holds, it is cut off and the slot's own number put in its place,
    // here 2 for 9.
    Store(2, "&9 " + b);
    // Each round loads what the round before it saved, so a path that lost or gained characters on
    // the way would show up by the third.
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        TFileHistory read;
        read.Load(reg, FileExists);
        EXPECT_EQ(Captions(read), (std::vector<std::string>{"&1 " + spaced, "&2 " + b}));
        EXPECT_EQ(read.Path(1), spaced);
        read.Save(reg);
    }
}

TEST_F(HistoryReading, TwoInstancesKeepEachOthersFiles) {
    const std::string a = dir.Touch("a.html"), b = dir.Touch("b.html");
    const std::string x = dir.Touch("x.html"), y = dir.Touch("y.html");
    Store(1, "&1 " + a);
    Store(2, "&2 " + b);
    TFileHistory first, second;
    // Both lists are read before either is saved, so neither instance knows of the other's new
    // file.
    first.Load(reg, FileExists);
    second.Load(reg, FileExists);
    second.AddToHistory(x);
    second.Save(reg);
    // The first instance exits last: its own file comes first, the second's is kept.
    first.AddToHistory(y);
    // The store now holds x, a, b and this list y, a, b. The new y goes first, then the stored
    // files in their order, with a and b not repeated.
    first.Save(reg);
    h.Load(reg, FileExists);
    EXPECT_EQ(Captions(h), (std::vector<std::string>{"&1 " + y, "&2 " + x, "&3 " + a, "&4 " + b}));
}

TEST(FileHistoryMerge, ThisRunsFilesThenTheStoredOnesThenTheRestAtMostFive) {
    TFileHistory h;
    // Unlike the empty list below, this one has two files added in this run, /s/old2 above
    // /s/old1.
    for (const char* p : {"/s/old1", "/s/old2"}) h.AddToHistory(p);
    TFileHistory read;  // as if /s/old1 and /s/old2 came from the store
    // With no files of its own, the list returns the stored paths in their order, without the
    // empty one.
    EXPECT_EQ(read.Merged({"/s/a", "", "/s/b"}), (std::vector<std::string>{"/s/a", "/s/b"}));
    // The run's two files come first, the stored /s/old1 is skipped as already there, and /s/a,
    // /s/b and /s/c fill the five places, so /s/d is cut.
    EXPECT_EQ(h.Merged({"/s/a", "/s/old1", "/s/b", "/s/c", "/s/d"}),
              (std::vector<std::string>{"/s/old2", "/s/old1", "/s/a", "/s/b", "/s/c"}));
}

TEST(OpenRecentFile, OpensAnExistingFileAndPutsItOnTop) {
    TempFolder dir;
    const std::string a = dir.Touch("a.html"), b = dir.Touch("b.html");
    TFileHistory h;
    h.AddToHistory(a);
    h.AddToHistory(b);
    std::vector<std::string> opened, errors;
    // The callbacks only record what they are given, so the move to the top seen below is made by
    // OpenRecentFile itself.
    auto open = [&](const std::string& p) { opened.push_back(p); };
    auto error = [&](const std::string& m) { errors.push_back(m); };
    // Slot 2 is a.html, because b.html was added after it.
    OpenRecentFile(h, 2, FileExists, open, error);
    EXPECT_EQ(opened, std::vector<std::string>{a});
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Captions(h), (std::vector<std::string>{"&1 " + a, "&2 " + b}));
}

TEST(OpenRecentFile, AMissingFileGivesTheErrorAndTheListStays) {
    TFileHistory h;
    h.AddToHistory("/site/old.html");
    h.AddToHistory("/site/new.html");
    std::vector<std::string> opened, errors;
    OpenRecentFile(
        h, 2, FileExists, [&](const std::string& p) { opened.push_back(p); },
        [&](const std::string& m) { errors.push_back(m); });
    EXPECT_TRUE(opened.empty());
    // The message names the path without the slot's prefix, and the missing file keeps its slot
    // after the failed click.
    EXPECT_EQ(errors, std::vector<std::string>{"Не удалось найти файл ''/site/old.html''."});
    EXPECT_EQ(Captions(h), (std::vector<std::string>{"&1 /site/new.html", "&2 /site/old.html"}));
}

}  // namespace
}  // namespace settings::test
