// What a start finds of the journals an instance left: only those no running instance holds,
// the damaged ones kept where they are, the empty ones removed, the oldest first.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "StateFolderEnv.h"
#include "TempFolder.h"
#include "ztJournalWriter.h"
#include "ztLeftJournals.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Fills a state folder with journals in different conditions and checks which ones
// FindLeftJournals offers, leaves alone or removes. One test writes the files by hand; the other
// has a child process hold a live journal and then kills it. A journal that is found is locked by
// its TLeftJournal, so how long the returned vector lives decides whether a later search sees the
// same file.
std::string Journal(const std::string& caption, const std::string& base) {
    TJournalDocument d;
    d.Caption = caption;
    return std::string(kJournalMark) + FrameRecord(DocumentRecord(d)) + FrameRecord(BaseRecord(base));
}

// A failed assertion leaves this helper but not the test that called it.
void SetModified(const std::string& path, std::time_t seconds) {
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class LeftJournals : public ::testing::Test {
protected:
    std::string Put(const std::string& name, const std::string& bytes) {
        const std::string path = folder + "/" + name;
        WriteBytes(path, bytes);
        return path;
    }
    TTestStateFolder state;
    const std::string folder = state.Path();
};

// By creation and by name the newer journal comes first, so the expected order can come only from
// the modification times set here.
TEST_F(LeftJournals, TheReadableAreOfferedOldestFirstTheDamagedKeptTheEmptyRemoved) {
    const std::string newer = Put("journal-newer0000000", Journal("b.html", "b\r\n"));
    const std::string older = Put("journal-older0000000", Journal("a.html", "a\r\n"));
    SetModified(newer, 2000000000);
    SetModified(older, 1000000000);
    const std::string whole = Journal("c.html", "c\r\n");
    std::string damaged = whole;
    // Byte 10 lies before the end of the first record, where a changed byte makes the whole
    // journal unreadable.
    damaged[10] ^= 0x40;
    const std::string bad = Put("journal-damaged00000", damaged);
    // A first record cut after five bytes holds no document, and the next file has a document but
    // no text; neither has anything to restore, so both are removed.
    const std::string cut = Put("journal-cut000000000", whole.substr(0, kJournalMark.size() + 5));
    TJournalDocument d;
    const std::string bare = Put("journal-bare00000000", std::string(kJournalMark) + FrameRecord(DocumentRecord(d)));
    Put("inplace-000000000000", "not a journal");
    Put("temp-000000000000", "not a journal");

    std::vector<TLeftJournal> left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].Path, older);
    EXPECT_EQ(left[0].Contents.Document->Caption, "a.html");
    EXPECT_EQ(left[1].Path, newer);
    EXPECT_TRUE(fs::exists(bad)) << "a journal that cannot be read is never removed";
    EXPECT_FALSE(fs::exists(cut));
    EXPECT_FALSE(fs::exists(bare));
    // Held now by this start: another one finds nothing of them.
    EXPECT_EQ(RunChild([&] { return FindLeftJournals(folder).empty() ? 0 : 1; }), 0);
    EXPECT_TRUE(RemoveLeftJournal(left[0]));
    EXPECT_FALSE(fs::exists(older));
    // Letting go of the vector frees the locks, so the newer journal can be found again. The
    // damaged one is still in the folder but is not counted.
    left.clear();
    ASSERT_EQ(FindLeftJournals(folder).size(), 1u);
}

TEST_F(LeftJournals, TwoInstancesDoNotTakeEachOthersJournals) {
    // The other instance writes its journal and goes on running.
    int ready[2];
    // The child sends one byte through the pipe after its Flush, so the search below does not run
    // before the journal is on disk.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = StartChild([&] {
        TJournalWriter writer(folder);
        std::shared_ptr<TJournal> journal = writer.Create();
        TJournalDocument d;
        d.Caption = "Страница1.html";
        journal->Append(DocumentRecord(d));
        journal->Append(BaseRecord("other's text\r\n"));
        writer.Flush();
        const char done = 1;
        if (::write(ready[1], &done, 1) != 1) return 1;
        ::pause();
        return 0;
    });
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    EXPECT_TRUE(FindLeftJournals(folder).empty());
    // Shows that the search came back empty because the journal is held, not because there was no
    // file yet.
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    // It ends without a clean close: the journal is left, and this start takes it.
    ::kill(other, SIGKILL);
    // SIGKILL cannot be caught, so no destructor runs in the child. Waiting for its end comes
    // before the search, as the lock is held until the process is gone.
    EXPECT_EQ(WaitChild(other), 128 + SIGKILL);
    std::vector<TLeftJournal> left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Contents.Base, "other's text\r\n");
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
}  // namespace zt::test
