// The journal file's records: what is written is read back; a record cut short or damaged at any
// byte ends the reading there, with every whole record before it kept and the lost end told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ztJournalRecords.h"
#include "ztJournalReplay.h"

namespace zt::test {
namespace {

TJournalDocument Page() {
    TJournalDocument d;
    d.Path = "/home/u/site/страница.html";
    d.Caption = "страница.html";
    d.Stamp = {true, 2049, 1234567, 5000, 1700000000123456789};
    d.Format = std::string("\x01\x00\x02", 3);
    return d;
}

TJournalEdit Range(std::uint32_t line, std::uint64_t byte, std::uint32_t removed, std::uint64_t tail,
                   std::string text) {
    return {TJournalRecordKind::ReplaceRange, line, byte, removed, tail, std::move(text)};
}

TJournalEdit Lines(std::uint32_t line, std::uint32_t removed, std::string text) {
    return {TJournalRecordKind::ReplaceLines, line, 0, removed, 0, std::move(text)};
}

// A journal file: the mark, then the records; the offsets where each record starts.
struct TFile {
    std::string Bytes{kJournalMark};
    std::vector<std::size_t> Starts;
    void Add(const TJournalRecord& record) {
        Starts.push_back(Bytes.size());
        Bytes += FrameRecord(record);
    }
};

const std::vector<TJournalEdit>& SomeEdits() {
    static const std::vector<TJournalEdit> edits = {
        Range(0, 3, 0, 0, "x"),
        Range(1, 0, 2, 4, "two\r\nlines"),
        Lines(2, 1, "whole\r\nlines\r\n"),
        Lines(0, 0, ""),
        Range(0, 0, 0, 0, std::string("\xF0\x9F\x98\x80 and a NUL \0 byte", 19)),
    };
    return edits;
}

TFile WholeJournal() {
    TFile f;
    f.Add(DocumentRecord(Page()));
    f.Add(BaseRecord("<p>one</p>\r\n<p>two</p>\r\n"));
    for (const TJournalEdit& e : SomeEdits()) f.Add(EditRecord(e));
    return f;
}

TEST(JournalRecords, WhatIsWrittenIsReadBack) {
    const TFile f = WholeJournal();
    const TJournalContents c = ReadJournal(f.Bytes);
    EXPECT_FALSE(c.Unreadable);
    ASSERT_TRUE(c.Document);
    EXPECT_EQ(*c.Document, Page());
    EXPECT_EQ(c.Base, "<p>one</p>\r\n<p>two</p>\r\n");
    EXPECT_EQ(c.Edits, SomeEdits());
    EXPECT_EQ(c.WholeLength, f.Bytes.size());
    EXPECT_FALSE(c.LostEnd);
}

TEST(JournalRecords, AJournalCutAtEveryByteOfItsLastRecordKeepsEveryWholeRecord) {
    const TFile f = WholeJournal();
    const std::size_t last = f.Starts.back();
    std::vector<TJournalEdit> kept = SomeEdits();
    kept.pop_back();
    const std::string expected = ReplayJournal("<p>one</p>\r\n<p>two</p>\r\n", kept).Text;
    for (std::size_t cut = last; cut < f.Bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        const TJournalContents c = ReadJournal(std::string_view(f.Bytes).substr(0, cut));
        EXPECT_FALSE(c.Unreadable);
        ASSERT_TRUE(c.Document);
        EXPECT_EQ(c.Edits, kept);
        EXPECT_EQ(c.WholeLength, last);
        EXPECT_EQ(c.LostEnd, cut > last);
        EXPECT_EQ(ReplayJournal(*c.Base, c.Edits).Text, expected);
    }
}

TEST(JournalRecords, ADamagedByteInALaterRecordEndsTheReadingThere) {
    const TFile f = WholeJournal();
    for (std::size_t r = 1; r < f.Starts.size(); ++r) {
        const std::size_t end = r + 1 < f.Starts.size() ? f.Starts[r + 1] : f.Bytes.size();
        for (std::size_t at = f.Starts[r]; at < end; ++at) {
            SCOPED_TRACE(std::to_string(r) + ", byte " + std::to_string(at));
            std::string bytes = f.Bytes;
            bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
            const TJournalContents c = ReadJournal(bytes);
            EXPECT_FALSE(c.Unreadable);
            EXPECT_EQ(c.WholeLength, f.Starts[r]);
            EXPECT_TRUE(c.LostEnd);
            EXPECT_EQ(c.Base.has_value(), r > 1);
            EXPECT_EQ(c.Edits.size(), r > 2 ? r - 2 : 0u);
        }
    }
}

TEST(JournalRecords, AJournalCutInItsFirstRecordHoldsNothingAndADamagedOneCannotBeRead) {
    const TFile f = WholeJournal();
    for (std::size_t cut = 0; cut < f.Starts[1]; ++cut) {
        SCOPED_TRACE(cut);
        const TJournalContents c = ReadJournal(std::string_view(f.Bytes).substr(0, cut));
        EXPECT_FALSE(c.Unreadable);
        EXPECT_FALSE(c.Document);
        EXPECT_TRUE(c.Edits.empty());
        EXPECT_EQ(c.LostEnd, cut > 0 && cut != kJournalMark.size());
    }
    for (std::size_t at = 0; at < f.Starts[1]; ++at) {
        SCOPED_TRACE(at);
        std::string bytes = f.Bytes;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
        EXPECT_TRUE(ReadJournal(bytes).Unreadable);
    }
    // Whatever does not start with a document is no journal to go by.
    TFile edits;
    edits.Add(EditRecord(SomeEdits()[0]));
    EXPECT_TRUE(ReadJournal(edits.Bytes).Unreadable);
    EXPECT_TRUE(ReadJournal("<html>").Unreadable);
}

TEST(JournalRecords, ALaterDocumentRecordOrBaseTakesOver) {
    TFile f;
    f.Add(DocumentRecord(Page()));
    f.Add(BaseRecord("a\r\n"));
    f.Add(EditRecord(Range(0, 1, 0, 0, "b")));
    TJournalDocument copy = Page();
    copy.Path.clear();
    copy.Caption = "Страница2.html";
    f.Add(DocumentRecord(copy));
    f.Add(EditRecord(Range(0, 2, 0, 0, "c")));
    TJournalContents c = ReadJournal(f.Bytes);
    EXPECT_EQ(*c.Document, copy);
    EXPECT_EQ(ReplayJournal(*c.Base, c.Edits).Text, "abc\r\n");
    // All the text at once: the edits before it are in it.
    f.Add(BaseRecord("fresh\r\n"));
    f.Add(EditRecord(Range(0, 0, 0, 0, ">")));
    c = ReadJournal(f.Bytes);
    EXPECT_EQ(c.Edits.size(), 1u);
    EXPECT_EQ(ReplayJournal(*c.Base, c.Edits).Text, ">fresh\r\n");
}

}  // namespace
}  // namespace zt::test
