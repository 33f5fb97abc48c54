// The journal file: a mark, then records appended one by one, each framed by its size and closed
// by a checksum, so that a record a crash or a power cut cut short is told from a whole one.
//
// A journal holds one document: what the document is (its file, stamp and format), the text it
// started from, and every edit and change of its encoding since, in order. Replaying the edits on
// the text gives the text the document had when the last whole record was written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ztFileStamp.h"
#include "ztJournalText.h"

namespace zt {

// The mark a journal file starts with, and how its name in the state folder starts.
inline constexpr std::string_view kJournalMark = "TOVUJRN1";
inline constexpr std::string_view kJournalPrefix = "journal-";

enum class TJournalRecordKind : std::uint8_t {
    Document = 1,      // what the document is; a later one replaces an earlier one
    Base = 2,          // the text the edits start from
    ReplaceLines = 3,  // whole lines replaced
    ReplaceRange = 4,  // a range of the text replaced
    Encoding = 5,      // the text's encoding changed; a later one, or a Document record, replaces it
};

struct TJournalDocument {
    // The document's file; empty for an untitled document.
    std::string Path;
    // Its tab's caption: an untitled document's name.
    std::string Caption;
    // The file as the document last read or wrote it: a file changed since is not the one the
    // edits were made on.
    TFileStamp Stamp;
    // How the text is written to the file (encoding, line breaks), packed by the document's owner.
    std::string Format;

    friend bool operator==(const TJournalDocument&, const TJournalDocument&) = default;
};

// One edit of the text, a list of lines that hold no line break (the line store's), told in the
// bytes of those lines.
struct TJournalEdit {
    TJournalRecordKind Kind = TJournalRecordKind::ReplaceRange;
    // ReplaceLines: lines [Line, Line + Removed) became the lines of Text, each followed by
    // CR LF there.
    // ReplaceRange: from byte Byte of line Line, the text that reached over Removed line breaks
    // and then RemovedTail bytes (bytes Byte .. Byte + RemovedTail of the same line when Removed
    // is 0) became Text, its lines joined by CR LF.
    std::uint32_t Line = 0;
    std::uint64_t Byte = 0;
    std::uint32_t Removed = 0;
    std::uint64_t RemovedTail = 0;
    std::string Text;

    friend bool operator==(const TJournalEdit&, const TJournalEdit&) = default;
};

// A record not yet framed: the framing and its checksum are the writer's. Its body is Head then
// Text, kept apart so that a text handed over is never copied on the editor's thread.
struct TJournalRecord {
    TJournalRecordKind Kind;
    std::string Head;
    TJournalText Text;
};

[[nodiscard]] TJournalRecord DocumentRecord(const TJournalDocument& document);
// text: the lines, each followed by CR LF.
[[nodiscard]] TJournalRecord BaseRecord(std::string text);
[[nodiscard]] TJournalRecord EditRecord(TJournalEdit edit);
// edit's place and extent, with text for what it put there (edit.Text is not read).
[[nodiscard]] TJournalRecord EditRecord(const TJournalEdit& edit, TJournalText text);
// utf8: the text is in UTF-8 from now on; otherwise in the code page (Windows-1251).
[[nodiscard]] TJournalRecord EncodingRecord(bool utf8);

// The record's bytes in the file: size, kind, body, checksum.
[[nodiscard]] std::string FrameRecord(const TJournalRecord& record);

// What a journal file holds, as far as its records are whole.
struct TJournalContents {
    // No whole record can be read where one must be: the mark is wrong or the first record is
    // damaged. Nothing else below is set.
    bool Unreadable = false;
    // The last Document record; none when the file ended before the first was whole.
    std::optional<TJournalDocument> Document;
    std::optional<std::string> Base;
    std::vector<TJournalEdit> Edits;
    // The text's encoding as the last Encoding record after the last Document record gives it
    // (UTF-8 or the code page); none when the Document record's format tells it.
    std::optional<bool> Utf8;
    // The bytes of the mark and the whole records; the file is cut here before more is appended.
    std::size_t WholeLength = 0;
    // Bytes follow the last whole record: its end was lost.
    bool LostEnd = false;
};

// Reads the records of a journal file's bytes up to the first that is cut short or damaged.
[[nodiscard]] TJournalContents ReadJournal(std::string_view bytes);

}  // namespace zt
