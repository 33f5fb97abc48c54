// A document's text as a screen reader counts it.
#include "ztCharIndex.h"

#include <algorithm>
#include <vector>

#include "Graphemes.h"
#include "ztTextDocument.h"

namespace zt {

// Converts between caret positions and character offsets in a document that it watches. The first
// query makes sums() count every line; after that TextChanged recounts only the lines a change
// touched. OffsetOf and PosOf take a line's start from those sums and leave the part within the
// line to charsBefore and byteOfChar. In UTF-8 documents these go through longIndex for a long
// line, whose cached column index followLongLine must bring up to date before anything is
// recounted.
TztCharIndex::TztCharIndex(TztTextDocument& document) : doc_(&document) { doc_->AddWatcher(*this); }

TztCharIndex::~TztCharIndex() {
    // After DocumentGone there is no document left to unregister from.
    if (doc_ != nullptr) doc_->RemoveWatcher(*this);
}

void TztCharIndex::DocumentGone(const TztTextDocument& document) {
    if (&document == doc_) doc_ = nullptr;
}

const utf8::TColumnIndex* TztCharIndex::longIndex(int line) const {
    if (!doc_->IsUtf8 || doc_->Lines().Length(line) < TLineText::kLongLine) return nullptr;
    // There is one cache for all lines, so asking for another long line overwrites the index that
    // an earlier returned pointer refers to.
    if (long_.Line != line) {
        long_.Index.Build(doc_->Line(line));
        long_.Line = line;
        long_.MadeAt = doc_->ChangeCount();
    }
    return &long_.Index;
}

void TztCharIndex::followLongLine(const TTextChange& c) {
    const int l = long_.Line;
    // An index made while this change is told holds it already.
    if (l < 0 || c.Start.Line > l || doc_->ChangeCount() <= long_.MadeAt) return;
    // The edit stayed within the indexed line, so only the replaced bytes are passed on: 3 bytes
    // at column 10 replaced by 5 give Update at 10 with lengths 3 and 5.
    if (c.Kind != TChangeKind::Reset && c.InPlace() && c.Start.Line == l) {
        const auto at = static_cast<std::size_t>(c.Start.Col);
        long_.Index.Update(doc_->Line(l), at, static_cast<std::size_t>(c.OldEnd.Col) - at,
                           static_cast<std::size_t>(c.NewEnd.Col) - at);
    } else if (c.Kind != TChangeKind::Reset && c.OldEnd.Line < l) {
        long_.Line += c.NewEnd.Line - c.OldEnd.Line;  // lines above it came or went
    } else {
        // A reset, or a change across lines that reaches this one, drops the index; longIndex
        // builds it again when needed.
        long_.Line = -1;
    }
}

// The last line is given a break too, which keeps all lines alike; Count takes it off again. Lines
// "ab" and "c" count 3 and 2.
int TztCharIndex::lineLength(int line) const {
    // Each line's characters and its break; a Windows-1251 line is counted without reading it.
    if (!doc_->IsUtf8) return static_cast<int>(doc_->Lines().Length(line)) + 1;
    if (const utf8::TColumnIndex* index = longIndex(line)) return index->Columns() + 1;
    const std::string_view s = doc_->Line(line);
    return utf8::MeasureBytes(s, 0, s.size()).Columns + 1;
}

int TztCharIndex::charsBefore(int line, std::size_t at) const {
    // A caret may stand past the line's end, where there are no characters to count.
    at = std::min(at, doc_->Lines().Length(line));
    if (!doc_->IsUtf8) return static_cast<int>(at);
    if (const utf8::TColumnIndex* index = longIndex(line)) return index->ColumnOfByte(doc_->Line(line), at);
    // Only the part before the position is read.
    const std::string_view s = doc_->Lines().Range(line, 0, at);
    return utf8::MeasureBytes(s, 0, s.size()).Columns;
}

std::size_t TztCharIndex::byteOfChar(int line, int col) const {
    if (col <= 0) return 0;
    if (!doc_->IsUtf8) return std::min(static_cast<std::size_t>(col), doc_->Lines().Length(line));
    if (const utf8::TColumnIndex* index = longIndex(line)) return index->ByteOfColumn(doc_->Line(line), col);
    return utf8::AdvanceColumns(doc_->Line(line), 0, col).Bytes;
}

const TLengthIndex& TztCharIndex::sums() const {
    if (!made_) {
        std::vector<int> lengths(static_cast<std::size_t>(doc_->Count()));
        for (int i = 0; i < doc_->Count(); ++i) lengths[static_cast<std::size_t>(i)] = lineLength(i);
        sums_.Assign(lengths);
        made_ = true;
        // Sums made while a change is being told already include it; this count lets TextChanged
        // skip that change instead of applying it twice.
        madeAt_ = doc_->ChangeCount();
    }
    return sums_;
}

void TztCharIndex::TextChanged(const TTextChange& change) {
    // Comes first, and even without sums, because lineLength below may use the cached index, which
    // must match the new text and line numbers.
    followLongLine(change);
    if (!made_ || doc_->ChangeCount() <= madeAt_) return;
    if (change.Kind == TChangeKind::Reset) {
        // Made again from the new text when next asked for.
        sums_ = TLengthIndex();
        made_ = false;
        return;
    }
    const int first = change.Start.Line;
    if (change.InPlace()) {
        sums_.Set(first, lineLength(first));
        return;
    }
    // The document holds the new text already, so the inserted lines are counted from it and take
    // the place of the removed lines' entries.
    std::vector<int> lengths(static_cast<std::size_t>(change.LinesInserted));
    for (int k = 0; k < change.LinesInserted; ++k) lengths[static_cast<std::size_t>(k)] = lineLength(first + k);
    sums_.Replace(first, change.LinesRemoved, lengths);
}

std::int64_t TztCharIndex::Count() const { return sums().Total() - 1; }

std::int64_t TztCharIndex::LineStart(int line) const { return sums().Start(std::clamp(line, 0, doc_->Count() - 1)); }

int TztCharIndex::LineChars(int line) const { return sums().At(std::clamp(line, 0, doc_->Count() - 1)) - 1; }

std::int64_t TztCharIndex::OffsetOf(TCaretPos p) const {
    const int line = std::clamp(p.Line, 0, doc_->Count() - 1);
    return sums().Start(line) + charsBefore(line, static_cast<std::size_t>(std::max(p.Col, 0)));
}

TCaretPos TztCharIndex::PosOf(std::int64_t offset) const {
    const TLengthIndex& s = sums();
    // The upper bound is the end of the text; one more would be the break counted after the last
    // line, which does not exist.
    offset = std::clamp<std::int64_t>(offset, 0, s.Total() - 1);
    const int line = s.Find(offset);
    const int col = static_cast<int>(offset - s.Start(line));
    return {static_cast<int>(byteOfChar(line, col)), line};
}

// Both ends are clamped by PosOf, so a range reaching outside the text yields the part inside.
// From 1 to 4 in lines "ab" and "c" gives "b", a break and "c".
std::string TztCharIndex::Text(std::int64_t from, std::int64_t to) const {
    if (to <= from) return {};
    const TCaretPos a = PosOf(from);
    const TCaretPos b = PosOf(to);
    const TztMemoStrings& lines = doc_->Lines();
    std::string text;
    for (int line = a.Line; line <= b.Line; ++line) {
        const std::size_t length = lines.Length(line);
        const std::size_t start = line == a.Line ? static_cast<std::size_t>(a.Col) : 0;
        const std::size_t end = line == b.Line ? static_cast<std::size_t>(b.Col) : length;
        if (end > start) text += lines.Range(line, start, end);
        // Added even when the line gave no characters, as when the range starts at its end.
        if (line < b.Line) text += '\n';
    }
    return text;
}

}  // namespace zt
