// The journals' writer: records reach the file in order and whole, the caller never waits on the
// disk, a removed journal is gone, and a full disk leaves no half record behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <future>
#include <string>

#include "ChildProcess.h"
#include "StateFolderEnv.h"
#include "TempFolder.h"
#include "ztFileLock.h"
#include "ztJournalReplay.h"
#include "ztJournalWriter.h"
#include "ztLeftJournals.h"

namespace zt::test {
namespace {

namespace fs = std::filesystem;

// Runs a real TJournalWriter on a folder of the test's own and judges it by the files it leaves.
// Records are appended through a TJournal, Flush waits until the writer's thread has dealt with
// them, and the file is then read again with ReadJournal and replayed. Checks on locks and on the
// file size limit run partly in child processes, whose exit code carries the result, since a
// failed expectation in a child would not reach the parent's test.
TJournalDocument Untitled(const std::string& caption) {
    TJournalDocument d;
    d.Caption = caption;
    return d;
}

// Nothing is removed, so this is a pure insertion, and a record made twice, lost or out of place
// shows in the replayed text.
TJournalRecord Typed(std::uint32_t line, std::uint64_t byte, std::string text) {
    return EditRecord({TJournalRecordKind::ReplaceRange, line, byte, 0, 0, std::move(text)});
}

TJournalContents Contents(const std::string& path) { return ReadJournal(ReadBytes(path)); }

class JournalWriter : public ::testing::Test {
protected:
    // Declared before folder, which is initialised from it: members are built in the order of
    // their declaration.
    TTestStateFolder state;
    const std::string folder = state.Path();
};

TEST_F(JournalWriter, RecordsReachTheFileInTheirOrder) {
    TJournalWriter writer(folder);
    std::shared_ptr<TJournal> journal = writer.Create();
    journal->Append(DocumentRecord(Untitled("Страница1.html")));
    journal->Append(BaseRecord("\r\n"));
    // Each letter goes one byte further, which makes the order visible: byte 1 written before byte
    // 0 would first give " a" and then "a a".
    for (int i = 0; i < 100; ++i) journal->Append(Typed(0, static_cast<std::uint64_t>(i), "a"));
    writer.Flush();
    const std::string path = journal->Path();
    EXPECT_EQ(fs::path(path).parent_path(), folder);
    EXPECT_EQ(fs::path(path).filename().string().rfind("journal-", 0), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask drops the file type and keeps the permission bits: the owner alone may read and
    // write the journal.
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    const TJournalContents c = Contents(path);
    ASSERT_TRUE(c.Document);
    EXPECT_EQ(c.Document->Caption, "Страница1.html");
    EXPECT_EQ(c.Edits.size(), 100u);
    EXPECT_FALSE(c.LostEnd);
    const std::string typed = std::string(100, 'a').append("\r\n");
    EXPECT_EQ(ReplayJournal(*c.Base, c.Edits).Text, typed);
}

TEST_F(JournalWriter, TheCallerNeverWaitsForTheDisk) {
    TJournalWriter writer(folder, std::chrono::milliseconds(0));
    std::shared_ptr<TJournal> slow = writer.Create();
    std::shared_ptr<TJournal> other = writer.Create();
    // Two signals: reading tells the test that the writer's thread has entered the callback, and
    // release lets that callback return.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> reading;
    slow->Append(DocumentRecord(Untitled("a")));
    // The writer thread is held inside a read of the base, as by a slow disk.
    slow->AppendBase([&]() -> std::optional<std::string> {
        // A promise can be set just once, so this also relies on the base being read a single
        // time.
        reading.set_value();
        released.wait();
        return std::string("base\r\n");
    });
    reading.get_future().wait();
    // The writer's thread stays blocked until release is set below, so an Append or Remove that
    // waited for it would hang the test here.
    for (int i = 0; i < 1000; ++i) slow->Append(Typed(0, 0, "x"));
    other->Append(DocumentRecord(Untitled("b")));
    other->Remove();
    release.set_value();
    // The callback refers to locals of this test, so it has to be over before they go out of
    // scope.
    writer.Flush();
    const TJournalContents c = Contents(slow->Path());
    EXPECT_EQ(c.Base, "base\r\n");
    EXPECT_EQ(c.Edits.size(), 1000u);
    EXPECT_FALSE(fs::exists(other->Path()));
}

TEST_F(JournalWriter, ARemovedJournalIsGoneAndTakesNoMore) {
    TJournalWriter writer(folder);
    std::shared_ptr<TJournal> written = writer.Create();
    written->Append(DocumentRecord(Untitled("a")));
    writer.Flush();
    ASSERT_TRUE(fs::exists(written->Path()));
    written->Remove();
    // Appending after Remove must be harmless: the record is dropped and the file is not made
    // again.
    written->Append(Typed(0, 0, "late"));
    // One removed before the writer made its file.
    std::shared_ptr<TJournal> never = writer.Create();
    never->Append(DocumentRecord(Untitled("b")));
    never->Remove();
    writer.Flush();
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(JournalWriter, ALiveJournalIsLockedAndOneLeftBehindIsFound) {
    std::string path;
    {
        TJournalWriter writer(folder);
        std::shared_ptr<TJournal> journal = writer.Create();
        journal->Append(DocumentRecord(Untitled("a")));
        journal->Append(BaseRecord("x\r\n"));
        writer.Flush();
        // Copied out because the journal ends with this block, and the file has to be found by
        // name afterwards.
        path = journal->Path();
        EXPECT_FALSE(OpenIfFree(path, O_RDONLY));
        EXPECT_TRUE(FindLeftJournals(folder).empty());
        // Another instance, a process of its own, does not take it either.
        EXPECT_EQ(RunChild([&] { return FindLeftJournals(folder).empty() ? 0 : 1; }), 0);
    }
    // The journal's holder is gone without removing it, as a crash leaves it.
    std::vector<TLeftJournal> left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].Path, path);
    EXPECT_EQ(left[0].Contents.Base, "x\r\n");
}

// The file ends three bytes short of a whole record. Appending straight after those remains would
// put the new record where a reading never gets to, so the writer has to cut the file back to
// WholeLength first.
TEST_F(JournalWriter, AnAdoptedJournalLosesItsCutEndAndGoesOn) {
    const std::string path = folder + "/journal-adopted0000";
    std::string bytes(kJournalMark);
    bytes += FrameRecord(DocumentRecord(Untitled("a")));
    bytes += FrameRecord(BaseRecord("one\r\n"));
    const std::string cut = FrameRecord(Typed(0, 3, " two"));
    WriteBytes(path, bytes + cut.substr(0, cut.size() - 3));
    ::chmod(path.c_str(), 0600);
    std::vector<TLeftJournal> left = FindLeftJournals(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].Contents.LostEnd);
    TJournalWriter writer(folder);
    // The lock found with the journal is handed on to the writer instead of being dropped and
    // taken anew, which would let another instance in between.
    std::shared_ptr<TJournal> journal =
        writer.Adopt(left[0].Path, std::move(left[0].Lock), left[0].Contents.WholeLength);
    journal->Append(Typed(0, 3, " three"));
    writer.Flush();
    const TJournalContents c = Contents(path);
    EXPECT_FALSE(c.LostEnd);
    EXPECT_EQ(ReplayJournal(*c.Base, c.Edits).Text, "one three\r\n");
    EXPECT_TRUE(FindLeftJournals(folder).empty()) << "held by the instance that took it over";
}

TEST_F(JournalWriter, AFullDiskLeavesNoHalfRecordAndTheRecordsComeWhenThereIsRoom) {
    // A limit on the size of files stands for the full disk, in a process of its own.
    const int result = RunChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error; by default the signal
        // would end the process.
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        std::string path;
        {
            TJournalWriter writer(folder);
            std::shared_ptr<TJournal> journal = writer.Create();
            journal->Append(DocumentRecord(Untitled("a")));
            journal->Append(BaseRecord("one\r\n"));
            writer.Flush();
            path = journal->Path();
            const auto whole = static_cast<rlim_t>(fs::file_size(path));
            struct rlimit tight = limit;
            // Room for 100 more bytes, while the next record carries 1000: part of it can be
            // written, and that part must be gone again after the flush. Just the soft limit is
            // lowered, so the process may raise it back.
            tight.rlim_cur = whole + 100;
            if (::setrlimit(RLIMIT_FSIZE, &tight) != 0) return 10;
            journal->Append(Typed(0, 3, std::string(1000, 'x')));
            writer.Flush();
            if (fs::file_size(path) != whole) return 11;
            if (ReadJournal(ReadBytes(path)).LostEnd) return 12;
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 13;
            // The record that did not fit is still held and must go in first: the x's are added
            // after "one", then ">" before it.
            journal->Append(Typed(0, 0, ">"));
            writer.Flush();
            writer.Flush();
        }
        const TJournalContents c = ReadJournal(ReadBytes(path));
        std::string expected = ">one";
        expected.append(1000, 'x').append("\r\n");
        // Each failure has an exit code of its own, 10 to 14, so the parent's message tells which
        // step went wrong.
        return !c.LostEnd && ReplayJournal(*c.Base, c.Edits).Text == expected ? 0 : 14;
    });
    EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace zt::test
