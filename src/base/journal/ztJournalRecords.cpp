// The journal file's records.
#include "ztJournalRecords.h"

#include "ztBinary.h"
#include "ztChecksum.h"

namespace zt {

namespace {

// size, the size's complement (a damaged size is no cut record), kind; then the body and the
// checksum of all before it.
constexpr std::size_t kFrameHead = 4 + 4 + 1;
constexpr std::size_t kFrameTail = 8;

// An Encoding record's body.
constexpr char kCodePage = 0;
constexpr char kUtf8 = 1;

// The length goes in front, so the string may hold any byte and takeString knows where the next
// field starts.
void putString(std::string& out, std::string_view s) {
    PutU32(out, static_cast<std::uint32_t>(s.size()));
    out += s;
}

std::string_view takeString(TByteReader& r) { return r.Bytes(r.U32()); }

// Reads the fields in the order DocumentRecord writes them; the two must change together. Whether
// every read stayed inside the body is asked once, at the end, and bytes left over refuse the
// record just as missing ones do.
bool decodeDocument(std::string_view body, TJournalDocument& d) {
    TByteReader r(body);
    d.Path = std::string(takeString(r));
    d.Caption = std::string(takeString(r));
    d.Stamp.Exists = r.U8() != 0;
    d.Stamp.Device = static_cast<dev_t>(r.U64());
    d.Stamp.Inode = static_cast<ino_t>(r.U64());
    d.Stamp.Size = static_cast<std::int64_t>(r.U64());
    d.Stamp.ModifiedNs = static_cast<std::int64_t>(r.U64());
    d.Format = std::string(takeString(r));
    return r.Ok() && r.At() == body.size();
}

// The text has no length of its own: it is whatever the body holds after the numbers, which take 8
// bytes for ReplaceLines and 24 for ReplaceRange. Byte and RemovedTail are stored for ReplaceRange
// only and stay 0 otherwise, so the same test of the kind must stand here and in EditRecord.
bool decodeEdit(TJournalRecordKind kind, std::string_view body, TJournalEdit& e) {
    TByteReader r(body);
    e.Kind = kind;
    e.Line = r.U32();
    if (kind == TJournalRecordKind::ReplaceRange) e.Byte = r.U64();
    e.Removed = r.U32();
    if (kind == TJournalRecordKind::ReplaceRange) e.RemovedTail = r.U64();
    if (!r.Ok()) return false;
    e.Text = std::string(body.substr(r.At()));
    return true;
}

// A body of another length or value is refused, and ReadJournal then treats the record as damaged
// even though its checksum matched.
bool decodeEncoding(std::string_view body, bool& utf8) {
    if (body.size() != 1 || (body[0] != kCodePage && body[0] != kUtf8)) return false;
    utf8 = body[0] == kUtf8;
    return true;
}

}  // namespace

TJournalRecord DocumentRecord(const TJournalDocument& document) {
    TJournalRecord r{TJournalRecordKind::Document, {}, {}};
    putString(r.Head, document.Path);
    putString(r.Head, document.Caption);
    r.Head += static_cast<char>(document.Stamp.Exists ? 1 : 0);
    PutU64(r.Head, static_cast<std::uint64_t>(document.Stamp.Device));
    PutU64(r.Head, static_cast<std::uint64_t>(document.Stamp.Inode));
    PutU64(r.Head, static_cast<std::uint64_t>(document.Stamp.Size));
    PutU64(r.Head, static_cast<std::uint64_t>(document.Stamp.ModifiedNs));
    putString(r.Head, document.Format);
    return r;
}

TJournalRecord BaseRecord(std::string text) { return {TJournalRecordKind::Base, {}, TJournalText(std::move(text))}; }

// The text is moved out before edit is passed on; the overload called reads only the kind and the
// numbers, so the emptied edit.Text does no harm.
TJournalRecord EditRecord(TJournalEdit edit) {
    TJournalText text(std::move(edit.Text));
    return EditRecord(edit, std::move(text));
}

TJournalRecord EditRecord(const TJournalEdit& edit, TJournalText text) {
    TJournalRecord r{edit.Kind, {}, std::move(text)};
    PutU32(r.Head, edit.Line);
    if (edit.Kind == TJournalRecordKind::ReplaceRange) PutU64(r.Head, edit.Byte);
    PutU32(r.Head, edit.Removed);
    if (edit.Kind == TJournalRecordKind::ReplaceRange) PutU64(r.Head, edit.RemovedTail);
    return r;
}

TJournalRecord EncodingRecord(bool utf8) {
    return {TJournalRecordKind::Encoding, std::string(1, utf8 ? kUtf8 : kCodePage), {}};
}

// The checksum is taken over the frame as built so far, so it has to come last. An Encoding
// record, whose body is 1 byte, becomes size 1, complement 0xFFFFFFFE, the kind, the body and 8
// bytes of checksum: 18 bytes in all.
std::string FrameRecord(const TJournalRecord& record) {
    const std::size_t body = record.Head.size() + record.Text.Size();
    std::string frame;
    frame.reserve(kFrameHead + body + kFrameTail);
    PutU32(frame, static_cast<std::uint32_t>(body));
    PutU32(frame, ~static_cast<std::uint32_t>(body));
    frame += static_cast<char>(record.Kind);
    frame += record.Head;
    record.Text.AppendTo(frame);
    PutU64(frame, Checksum64(frame));
    return frame;
}

TJournalContents ReadJournal(std::string_view bytes) {
    TJournalContents c;
    if (bytes.size() < kJournalMark.size()) {
        // Cut inside the mark: nothing was in it yet.
        c.Unreadable = bytes != kJournalMark.substr(0, bytes.size());
        // A file holding just "TOVU" counts as cut, with WholeLength 0; an empty file is neither
        // cut nor unreadable.
        c.LostEnd = !bytes.empty() && !c.Unreadable;
        return c;
    }
    if (bytes.substr(0, kJournalMark.size()) != kJournalMark) {
        c.Unreadable = true;
        return c;
    }
    std::size_t at = kJournalMark.size();
    c.WholeLength = at;
    while (at < bytes.size()) {
        TByteReader r(bytes, at);
        const std::uint32_t size = r.U32();
        const std::uint32_t check = r.U32();
        // Until a Document record has been read, a record of any other kind counts as damaged, so
        // edits are never returned without the document they belong to.
        const bool first = !c.Document;
        // A size that disagrees with its complement is damage; the file ending inside the size
        // is a cut like any other.
        const bool sizeSound = !r.Ok() || check == ~size;
        const auto kind = static_cast<TJournalRecordKind>(r.U8());
        const std::string_view body = sizeSound ? r.Bytes(size) : std::string_view();
        const std::uint64_t sum = r.U64();
        // Cut short: the file ends inside the record.
        if (sizeSound && !r.Ok()) break;
        // The sum is computed only for a sound size: a damaged one must not choose the range of
        // bytes. The range is the head and the body, the same bytes FrameRecord summed.
        bool whole = sizeSound && sum == Checksum64(bytes.substr(at, kFrameHead + size));
        // Each record is decoded into these locals first, so that one refused halfway leaves c as
        // the last whole record left it.
        TJournalDocument document;
        TJournalEdit edit;
        bool utf8 = false;
        if (whole) {
            switch (kind) {
                case TJournalRecordKind::Document: whole = decodeDocument(body, document); break;
                case TJournalRecordKind::Base: whole = !first; break;
                case TJournalRecordKind::Encoding: whole = !first && decodeEncoding(body, utf8); break;
                case TJournalRecordKind::ReplaceLines:
                case TJournalRecordKind::ReplaceRange: whole = !first && decodeEdit(kind, body, edit); break;
                default: whole = false;
            }
        }
        if (!whole) {
            // A damaged first record leaves nothing to go by; a later one is where the end was lost.
            if (first) {
                c = TJournalContents{};
                c.Unreadable = true;
                return c;
            }
            // Whole records behind the damage are not looked for: each edit's line and byte count
            // on all the edits before it having been made.
            break;
        }
        switch (kind) {
            case TJournalRecordKind::Document:
                // It tells the encoding the document had then.
                c.Document = std::move(document);
                c.Utf8.reset();
                break;
            case TJournalRecordKind::Encoding: c.Utf8 = utf8; break;
            case TJournalRecordKind::Base:
                // The edits before it are in it.
                c.Base = std::string(body);
                c.Edits.clear();
                break;
            default: c.Edits.push_back(std::move(edit));
        }
        // The reader now stands behind the checksum, where the next record starts: an 18-byte
        // record at 100 moves this to 118. WholeLength follows only here, after the record was
        // taken into c.
        at = r.At();
        c.WholeLength = at;
    }
    c.LostEnd = c.WholeLength < bytes.size();
    return c;
}

}  // namespace zt
