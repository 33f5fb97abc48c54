// The journal file's records: what is written is read back; a record cut short or damaged at any
// byte ends the reading there, with every whole record before it kept and the lost end told; the
// encoding is the last one recorded; a journal written before encodings were recorded reads as it
// did.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "ztJournalRecords.h"
#include "ztJournalReplay.h"

namespace zt::test {
namespace {

// Builds journals in memory record by record, spoils them in known ways and checks what
// ReadJournal makes of the bytes. The helpers make sample records, and TFile frames them after the
// mark and notes where each one starts. Those offsets tell the tests where to cut, where to damage
// and which WholeLength to expect. Where the resulting text matters, ReplayJournal makes the edits
// read back on the base read back. Order counts: a journal has to start with a document, and edits
// belong to the base before them.
TJournalDocument Page() {
    TJournalDocument d;
    d.Path = "/home/u/site/страница.html";
    d.Caption = "страница.html";
    d.Stamp = {true, 2049, 1234567, 5000, 1700000000123456789};
    // The length is given because of the zero byte: from the bare literal the string would hold
    // one byte, not three.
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
        // Taken before the bytes are added, so Starts[i] is also the length of a journal holding
        // just the i records before it, mark included.
        Starts.push_back(Bytes.size());
        Bytes += FrameRecord(record);
    }
};

const std::vector<TJournalEdit>& SomeEdits() {
    // Lines(0, 0, "") changes no text but must still come back as an edit of its own, and the last
    // text has its length given so that the NUL does not end it.
    static const std::vector<TJournalEdit> edits = {
        Range(0, 3, 0, 0, "x"),
        Range(1, 0, 2, 4, "two\r\nlines"),
        Lines(2, 1, "whole\r\nlines\r\n"),
        Lines(0, 0, ""),
        Range(0, 0, 0, 0, std::string("\xF0\x9F\x98\x80 and a NUL \0 byte", 19)),
    };
    return edits;
}

// Record 0 is the document, record 1 the base, and record r from 2 on is SomeEdits()[r - 2]. The
// damage test derives its expected counts from this numbering.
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

// The loop starts at the record's first byte and stops one short of its end, so the last record is
// incomplete at each cut, from no byte of it to all but one.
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
        // At cut == last the file ends exactly between two records, which looks like a journal
        // that was never longer: nothing is told as lost.
        EXPECT_EQ(c.LostEnd, cut > last);
        EXPECT_EQ(ReplayJournal(*c.Base, c.Edits).Text, expected);
    }
}

// One byte is changed at a time, through each record after the document, so the length and
// checksum bytes of the framing are hit as well as the body. Whole records after the damaged one
// are not picked up again.
TEST(JournalRecords, ADamagedByteInALaterRecordEndsTheReadingThere) {
    const TFile f = WholeJournal();
    for (std::size_t r = 1; r < f.Starts.size(); ++r) {
        // The last record has no following start, so the file's end bounds it.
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
            // Damage in record 4 leaves the document, the base and records 2 and 3, so 4 - 2 = 2
            // edits; damage in the base (1) or the first edit (2) leaves none.
            EXPECT_EQ(c.Edits.size(), r > 2 ? r - 2 : 0u);
        }
    }
}

// A cut and a damage are told apart here: a short first record is an unfinished write and reads as
// an empty journal, while a wrong byte in the mark or the first record makes the whole file
// unreadable, even with good records after it.
TEST(JournalRecords, AJournalCutInItsFirstRecordHoldsNothingAndADamagedOneCannotBeRead) {
    const TFile f = WholeJournal();
    for (std::size_t cut = 0; cut < f.Starts[1]; ++cut) {
        SCOPED_TRACE(cut);
        const TJournalContents c = ReadJournal(std::string_view(f.Bytes).substr(0, cut));
        EXPECT_FALSE(c.Unreadable);
        EXPECT_FALSE(c.Document);
        EXPECT_TRUE(c.Edits.empty());
        // An empty file and one with just the mark both end at a boundary; a cut inside the mark
        // or inside the record has lost something.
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

// A new document record replaces the description but leaves the base and edits standing, while a
// new base drops the edits before it.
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
    // "a" becomes "ab" and then "abc": the edit before the second document record still counts,
    // and the one after it finds its place in the text that edit left.
    EXPECT_EQ(ReplayJournal(*c.Base, c.Edits).Text, "abc\r\n");
    // All the text at once: the edits before it are in it.
    f.Add(BaseRecord("fresh\r\n"));
    f.Add(EditRecord(Range(0, 0, 0, 0, ">")));
    c = ReadJournal(f.Bytes);
    EXPECT_EQ(c.Edits.size(), 1u);
    EXPECT_EQ(ReplayJournal(*c.Base, c.Edits).Text, ">fresh\r\n");
}

// Each case is a list of records to write, and the reading must give the encoding in force after
// the last of them.
TEST(JournalRecords, TheLastEncodingRecordedSinceTheLastDocumentRecordIsTheTexts) {
    enum Step { Doc, Base, Edit, ToUtf8, ToCodePage };
    struct TCase {
        std::vector<Step> Steps;
        // Empty when no encoding record follows the last document record, which is not the same as
        // false, the code page having been recorded.
        std::optional<bool> Utf8;
    };
    const TCase cases[] = {
        {{Doc, Base, Edit}, std::nullopt},
        {{Doc, Base, ToUtf8, Edit}, true},
        {{Doc, Base, Edit, ToUtf8, Edit, ToCodePage}, false},
        {{Doc, Base, ToCodePage, ToUtf8}, true},
        // All the text at once keeps the encoding; a Document record tells it anew.
        {{Doc, Base, ToUtf8, Base, Edit}, true},
        {{Doc, Base, ToUtf8, Doc, Edit}, std::nullopt},
        {{Doc, Base, ToUtf8, Doc, ToCodePage}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        TFile f;
        for (const Step step : cases[i].Steps) {
            switch (step) {
                case Doc: f.Add(DocumentRecord(Page())); break;
                case Base: f.Add(BaseRecord("a\r\n")); break;
                case Edit: f.Add(EditRecord(Range(0, 0, 0, 0, "b"))); break;
                case ToUtf8: f.Add(EncodingRecord(true)); break;
                case ToCodePage: f.Add(EncodingRecord(false)); break;
            }
        }
        const TJournalContents c = ReadJournal(f.Bytes);
        EXPECT_FALSE(c.LostEnd);
        EXPECT_EQ(c.WholeLength, f.Bytes.size());
        EXPECT_EQ(c.Utf8, cases[i].Utf8);
    }
}

// The two encoding records say opposite things, so a reading that took anything from the spoiled
// last one would show false in place of true.
TEST(JournalRecords, AnEncodingRecordCutOrDamagedEndsTheReadingBeforeIt) {
    TFile f;
    f.Add(DocumentRecord(Page()));
    f.Add(BaseRecord("a\r\n"));
    f.Add(EncodingRecord(true));
    f.Add(EncodingRecord(false));
    const std::size_t last = f.Starts.back();
    for (std::size_t cut = last; cut < f.Bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        const TJournalContents c = ReadJournal(std::string_view(f.Bytes).substr(0, cut));
        EXPECT_EQ(c.Utf8, true);
        EXPECT_EQ(c.WholeLength, last);
        EXPECT_EQ(c.LostEnd, cut > last);
    }
    for (std::size_t at = last; at < f.Bytes.size(); ++at) {
        SCOPED_TRACE(at);
        std::string bytes = f.Bytes;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x02);
        const TJournalContents c = ReadJournal(bytes);
        EXPECT_EQ(c.Utf8, true);
        EXPECT_TRUE(c.LostEnd);
    }
    // A body that names no encoding, with its checksum right, is no record to go by either.
    std::string wrong = f.Bytes.substr(0, last);
    TJournalRecord odd = EncodingRecord(true);
    // The body is changed before FrameRecord runs, so the framing matches it and just the meaning
    // of the body can make the reader refuse it.
    odd.Head = "\x07";
    wrong += FrameRecord(odd);
    const TJournalContents c = ReadJournal(wrong);
    EXPECT_EQ(c.Utf8, true);
    EXPECT_EQ(c.WholeLength, last);
    EXPECT_TRUE(c.LostEnd);
}

TEST(JournalRecords, AJournalWrittenBeforeEncodingsWereRecordedReadsAsItDid) {
    // A document, a base and two edits, as the program wrote them before it recorded encodings.
    const std::string old(
        "\x54\x4F\x56\x55\x4A\x52\x4E\x31\x56\x00\x00\x00\xA9\xFF\xFF\xFF\x01\x1A\x00\x00\x00\x2F\x68\x6F"
        "\x6D\x65\x2F\x75\x2F\xD1\x81\xD0\xB0\xD0\xB9\xD1\x82\x2F\x70\x61\x67\x65\x2E\x68\x74\x6D\x6C\x09"
        "\x00\x00\x00\x70\x61\x67\x65\x2E\x68\x74\x6D\x6C\x01\x01\x08\x00\x00\x00\x00\x00\x00\x4D\x00\x00"
        "\x00\x00\x00\x00\x00\x0C\x00\x00\x00\x00\x00\x00\x00\x01\x00\x2A\x36\xFE\x9C\x97\x17\x06\x00\x00"
        "\x00\x01\x00\x00\x00\x01\x00\x21\x00\x5A\xBF\xDC\xE7\xCB\x34\x0D\x00\x00\x00\xF2\xFF\xFF\xFF\x02"
        "\x3C\x70\x3E\xEE\xE4\xE8\xED\x3C\x2F\x70\x3E\x0D\x0A\x9C\xBC\xA2\x55\xA0\x21\xC0\x7B\x1C\x00\x00"
        "\x00\xE3\xFF\xFF\xFF\x04\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
        "\x00\x00\x00\x00\x00\x00\xEC\xE8\xF0\x20\x7F\xF9\x97\x0D\xB4\x02\xAA\x93\x0B\x00\x00\x00\xF4\xFF"
        "\xFF\xFF\x03\x01\x00\x00\x00\x00\x00\x00\x00\x78\x0D\x0A\x94\x78\x07\x21\x4F\x98\xA8\x4F",
        214);
    const TJournalContents c = ReadJournal(old);
    EXPECT_FALSE(c.Unreadable);
    EXPECT_FALSE(c.LostEnd);
    EXPECT_EQ(c.WholeLength, old.size());
    ASSERT_TRUE(c.Document);
    EXPECT_EQ(c.Document->Path, "/home/u/сайт/page.html");
    EXPECT_EQ(c.Document->Caption, "page.html");
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(c.Document->Stamp, (TFileStamp{true, 2049, 77, 12, 1700000000000000001}));
    EXPECT_EQ(c.Document->Format, std::string("\x01\x00\x00\x00\x01\x00", 6));
    EXPECT_EQ(c.Utf8, std::nullopt);
    ASSERT_TRUE(c.Base);
    // These bytes are not valid UTF-8; reading and replay have to pass them through as they are,
    // since no encoding is recorded.
    EXPECT_EQ(ReplayJournal(*c.Base, c.Edits).Text, "<p>\xEC\xE8\xF0 \xEE\xE4\xE8\xED</p>\r\nx\r\n");
    // And what is written now of the same is the same bytes.
    TJournalDocument d = *c.Document;
    TFile again;
    again.Add(DocumentRecord(d));
    again.Add(BaseRecord(*c.Base));
    for (const TJournalEdit& e : c.Edits) again.Add(EditRecord(e));
    // Ties down the written form as well as the reading: a change to the framing or to a record's
    // layout fails here even if the reader is changed along with it.
    EXPECT_EQ(again.Bytes, old);
}

}  // namespace
}  // namespace zt::test
