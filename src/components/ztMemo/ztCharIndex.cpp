// A document's text as a screen reader counts it.
#include "ztCharIndex.h"

#include <algorithm>
#include <vector>

#include "Graphemes.h"
#include "ztTextDocument.h"

namespace zt {

TztCharIndex::TztCharIndex(TztTextDocument& document) : doc_(&document) { doc_->AddWatcher(*this); }

TztCharIndex::~TztCharIndex() {
    if (doc_ != nullptr) doc_->RemoveWatcher(*this);
}

void TztCharIndex::DocumentGone(const TztTextDocument& document) {
    if (&document == doc_) doc_ = nullptr;
}

int TztCharIndex::CharsOf(std::string_view line, bool utf8) noexcept {
    return utf8 ? utf8::MeasureBytes(line, 0, line.size()).Columns : static_cast<int>(line.size());
}

std::size_t TztCharIndex::ByteOfChar(std::string_view line, bool utf8, int col) noexcept {
    if (col <= 0) return 0;
    return utf8 ? utf8::AdvanceColumns(line, 0, col).Bytes : std::min(static_cast<std::size_t>(col), line.size());
}

int TztCharIndex::CharOfByte(std::string_view line, bool utf8, std::size_t byte) noexcept {
    byte = std::min(byte, line.size());
    return utf8 ? utf8::MeasureBytes(line, 0, byte).Columns : static_cast<int>(byte);
}

int TztCharIndex::lineLength(int line) const {
    // Each line's characters and its break; a Windows-1251 line is counted without reading it.
    const int chars = doc_->IsUtf8 ? CharsOf(doc_->Line(line), true) : static_cast<int>(doc_->Lines().Length(line));
    return chars + 1;
}

const TLengthIndex& TztCharIndex::sums() const {
    if (!made_) {
        std::vector<int> lengths(static_cast<std::size_t>(doc_->Count()));
        for (int i = 0; i < doc_->Count(); ++i) lengths[static_cast<std::size_t>(i)] = lineLength(i);
        sums_.Assign(lengths);
        made_ = true;
        madeAt_ = doc_->ChangeCount();
    }
    return sums_;
}

void TztCharIndex::TextChanged(const TTextChange& change) {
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
    std::vector<int> lengths(static_cast<std::size_t>(change.LinesInserted));
    for (int k = 0; k < change.LinesInserted; ++k) lengths[static_cast<std::size_t>(k)] = lineLength(first + k);
    sums_.Replace(first, change.LinesRemoved, lengths);
}

std::int64_t TztCharIndex::Count() const { return sums().Total() - 1; }

std::int64_t TztCharIndex::LineStart(int line) const { return sums().Start(std::clamp(line, 0, doc_->Count() - 1)); }

int TztCharIndex::LineChars(int line) const { return sums().At(std::clamp(line, 0, doc_->Count() - 1)) - 1; }

std::int64_t TztCharIndex::OffsetOf(TCaretPos p) const {
    const int line = std::clamp(p.Line, 0, doc_->Count() - 1);
    const std::size_t byte = static_cast<std::size_t>(std::max(p.Col, 0));
    const std::size_t length = doc_->Lines().Length(line);
    int col = static_cast<int>(std::min(byte, length));
    // Only the part before the position is read: in a long line it costs that part.
    if (doc_->IsUtf8) col = CharsOf(doc_->Lines().Range(line, 0, static_cast<std::size_t>(col)), true);
    return sums().Start(line) + col;
}

TCaretPos TztCharIndex::PosOf(std::int64_t offset) const {
    const TLengthIndex& s = sums();
    offset = std::clamp<std::int64_t>(offset, 0, s.Total() - 1);
    const int line = s.Find(offset);
    const int col = static_cast<int>(offset - s.Start(line));
    const std::size_t byte = doc_->IsUtf8 ? ByteOfChar(doc_->Line(line), true, col) : static_cast<std::size_t>(col);
    return {static_cast<int>(byte), line};
}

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
        if (line < b.Line) text += '\n';
    }
    return text;
}

}  // namespace zt
