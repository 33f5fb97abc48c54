// The line store.
#include "ztMemoStrings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "ztErrors.h"
#include "ztStoreLine.h"
#include "ztTextUtil.h"

namespace zt {

namespace {

// The line breaks of [p, end) as a bit mask per block of kBlock bytes, bit k for p[k]: CR and LF
// found sixteen bytes at a time, so that cutting a page into lines runs at the speed of memory.
#if defined(__SSE2__)
constexpr std::ptrdiff_t kBlock = 16;
// Reads 16 bytes from p, which need not be aligned; the caller makes sure that they exist. The
// mask has bit k set where p[k] is a break, so "ab" followed by CR LF and twelve letters gives
// binary 1100.
unsigned breakMask(const char* p) noexcept {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(v, _mm_set1_epi8('\n')));
    return static_cast<unsigned>(_mm_movemask_epi8(breaks));
}
#else
constexpr std::ptrdiff_t kBlock = 8;
// The same contract for 8 bytes, without vector instructions.
unsigned breakMask(const char* p) noexcept {
    unsigned m = 0;
    for (int k = 0; k < kBlock; ++k) m |= static_cast<unsigned>(p[k] == '\r' || p[k] == '\n') << k;
    return m;
}
#endif

// Calls piece(view) for each line of text (already cut at its first NUL): breaks are CR LF, a
// lone CR and a lone LF, and a break at the very end opens no further line.
template <typename F>
void forEachLine(std::string_view text, F&& piece) {
    // The scan position p and the line start move separately. In "a\r\nb\n" the CR at 1 ends "a"
    // and sets start to 3, the LF at 2 lies before start and is skipped, and the LF at 4 ends "b".
    // Start is then the end of the text, so no third line follows.
    const char* p = text.data();
    const char* const end = p + text.size();
    const char* start = p;  // of the line being cut
    auto atBreak = [&](const char* brk) {
        if (brk < start) return;  // the LF of a CR LF pair
        piece(std::string_view(start, static_cast<std::size_t>(brk - start)));
        // The look ahead is bounded by the text and not by the block, so a CR LF pair split
        // between two blocks still counts as one break.
        start = brk + (brk[0] == '\r' && brk + 1 < end && brk[1] == '\n' ? 2 : 1);
    };
    // m &= m - 1 clears the lowest set bit, which delivers the breaks of a block from left to
    // right, the order that atBreak relies on.
    for (; end - p >= kBlock; p += kBlock)
        for (unsigned m = breakMask(p); m != 0; m &= m - 1) atBreak(p + std::countr_zero(m));
    for (; p < end; ++p)
        if (*p == '\r' || *p == '\n') atBreak(p);
    // Text after the last break is a line too, even without a break of its own.
    if (start < end) piece(std::string_view(start, static_cast<std::size_t>(end - start)));
}

// Runs the same cutter as the callers, so the count matches the pieces they get. Reset sizes its
// entries by it and then fills them by index without a check.
std::size_t countLines(std::string_view text) noexcept {
    std::size_t lines = 0;
    forEachLine(text, [&](std::string_view) { ++lines; });
    return lines;
}

std::string_view untilNul(std::string_view text) noexcept {
    const void* nul = std::memchr(text.data(), '\0', text.size());
    return nul ? text.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - text.data())) : text;
}

}  // namespace

TztMemoStrings::~TztMemoStrings() = default;

// ---------------------------------------------------------------- reading

std::string TztMemoStrings::Text(int cutLine, std::size_t cutLength) const {
    // Two more bytes for each line's CR LF, which the last line gets as well. A line shortened by
    // cutLine only makes this an upper bound.
    std::size_t total = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) total += lines_[i].Text.size() + 2;
    std::string out;
    out.reserve(total);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string_view s = lines_[i].Text.View();
        // Only the line at cutLine is shortened, to cutLength bytes at most; an index that matches
        // no line, such as -1, leaves the text whole.
        if (static_cast<int>(i) == cutLine) s = s.substr(0, std::min(cutLength, s.size()));
        out += s;
        out += "\r\n";
    }
    return out;
}

std::size_t TztMemoStrings::TrimmedLength(int i, std::size_t floor) const {
    constexpr std::size_t kPart = 4096;
    std::size_t n = Length(i);
    while (n > floor) {
        const std::size_t from = n - std::min(n - floor, kPart);
        const std::string_view part = Range(i, from, n);
        const std::size_t kept = zt::TrimmedLength(part);
        if (kept > 0) return from + kept;
        n = from;
    }
    return n;
}

// Writes the bytes that Text would return for uncut lines, without building the whole string in
// memory.
void TztMemoStrings::SaveToStream(std::ostream& out) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view s = lines_[i].Text.View();
        out.write(s.data(), static_cast<std::streamsize>(s.size()));
        out.write("\r\n", 2);
    }
}

void TztMemoStrings::CheckLineIndex(int i) const {
    if (i < 0 || i >= Count()) throw LineIndexError(i);
}

// ---------------------------------------------------------------- plain list operations

int TztMemoStrings::Add(std::string_view s) {
    AppendLine(s);
    return Count() - 1;
}

// An index out of range is moved to the nearest end: -3 inserts at the start, one beyond Count()
// appends.
void TztMemoStrings::Insert(int i, std::string_view s) { InsertLine(std::clamp(i, 0, Count()), s); }

void TztMemoStrings::Delete(int i) {
    if (i < 0 || i >= Count()) return;
    RemoveLines(i, 1);
}

void TztMemoStrings::Clear() {
    while (Count() > 0) {
        Delete(0);
        if (Count() == 1 && lines_[0].Text.empty()) break;
    }
}

void TztMemoStrings::Assign(const TztMemoStrings& src) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(src.Count()));
    for (int i = 0; i < src.Count(); ++i) texts.emplace_back(src.View(i));
    Assign(std::move(texts));
}

void TztMemoStrings::Assign(std::vector<std::string> src) {
    BeginUpdate();
    Reset(std::move(src));
    EndUpdate();
}

void TztMemoStrings::SetText(std::string_view text) {
    BeginUpdate();
    Clear();
    forEachLine(untilNul(text), [&](std::string_view l) { AppendLine(l); });
    EndUpdate();
}

std::string TztMemoStrings::ReadStream(std::istream& in) {
    // Read the rest in one block when the stream can tell its size; growing a string piece by
    // piece costs time and leaves a buffer of twice the text alive during the load.
    std::string text;
    const std::istream::pos_type start = in.tellg();
    if (start != std::istream::pos_type(-1) && in.seekg(0, std::ios::end)) {
        const std::istream::pos_type end = in.tellg();
        // Back to where the caller stood: what lies before that position is not read.
        in.seekg(start);
        if (end != std::istream::pos_type(-1) && end >= start) {
            text.resize(static_cast<std::size_t>(end - start));
            in.read(text.data(), static_cast<std::streamsize>(text.size()));
            // Fewer bytes than asked for may arrive; the rest of the buffer must not become text.
            text.resize(static_cast<std::size_t>(in.gcount()));
        }
    } else {
        // A failed tellg or seek leaves the stream in an error state, which is cleared before the
        // rest is read character by character.
        in.clear();
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return text;
}

void TztMemoStrings::LoadFromFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open file \"" + fileName + "\"");
    LoadFromStream(in);
}

void TztMemoStrings::LoadFromStream(std::istream& in) { SetText(ReadStream(in)); }

std::vector<std::string> TztMemoStrings::CutIntoLines(std::string_view text) {
    text = untilNul(text);
    std::vector<std::string> out;
    out.reserve(countLines(text));
    forEachLine(text, [&](std::string_view l) { out.emplace_back(l); });
    return out;
}

// Nested pairs raise updateLevel_ just once: two Begins and two Ends take the nesting through 1,
// 2, 1, 0 and the level through 1, 1, 1, 0.
void TztMemoStrings::BeginUpdate() noexcept {
    if (updateNesting_++ == 0) ++updateLevel_;
}

void TztMemoStrings::EndUpdate() noexcept {
    // An End without a Begin is ignored, which keeps the nesting from going below zero.
    if (updateNesting_ == 0) return;
    if (--updateNesting_ == 0 && updateLevel_ > 0) --updateLevel_;
}

// ---------------------------------------------------------------- changes

void TztMemoStrings::Put(int i, std::string_view s) {
    TLineEntry& e = entry(i);
    // Segments follow changes in a line; a line replaced whole is coloured anew.
    if (pool_.Long(e.Attrs)) pool_.Release(e.Attrs);
    dropWidth(i, false);
    if (e.Text.IsSlice()) {
        // s may lie in the block the slice keeps alive: copy it before letting go.
        TLineText own(s);
        leaveBlock(e.Text);
        e.Text = std::move(own);
    } else {
        e.Text.Assign(s);
    }
    takeWidth(i);
    setOwnValid(i, e, false);
}

void TztMemoStrings::Pad(int i, std::size_t length) {
    const std::size_t had = Length(i);
    if (had >= length) return;
    InsertInLine(i, had, std::string(length - had, ' '));
}

void TztMemoStrings::makeOwn(TLineEntry& e) {
    if (!e.Text.IsSlice()) return;
    const char* slice = e.Text.View().data();
    e.Text.MakeOwn(blockOf(slice));
    leaveBlock(slice);
}

void TztMemoStrings::InsertInLine(int i, std::size_t at, std::string_view s) {
    TLineEntry& e = entry(i);
    dropWidth(i, true);
    if (e.Text.IsSlice()) {
        // s may lie in the block the slice keeps alive, which may go with it.
        const std::string own(s);
        makeOwn(e);
        e.Text.Insert(at, own);
    } else {
        e.Text.Insert(at, s);
    }
    if (TLongAttrs* segments = pool_.Long(e.Attrs)) segments->Inserted(at, s.size());
    changedWidth(i, at, 0, s.size());
    setOwnValid(i, e, false);
}

void TztMemoStrings::EraseInLine(int i, std::size_t at, std::size_t n) {
    TLineEntry& e = entry(i);
    if (n == 0) return;
    dropWidth(i, true);
    makeOwn(e);
    e.Text.Erase(at, n);
    if (TLongAttrs* segments = pool_.Long(e.Attrs)) segments->Erased(at, n);
    changedWidth(i, at, n, 0);
    setOwnValid(i, e, false);
}

void TztMemoStrings::SplitLine(int i, std::size_t at) {
    TLineEntry& e = entry(i);
    const std::size_t size = e.Text.size();
    at = std::min(at, size);
    makeOwn(e);
    dropWidth(i, true);
    // The index of a long line in cells serves both parts: a copy follows the new line.
    std::unique_ptr<utf8::TColumnIndex> tailIndex;
    if (const utf8::TColumnIndex* index = countCells_ ? indexOf(i) : nullptr;
        index && size - at >= TLineText::kLongLine)
        tailIndex = std::make_unique<utf8::TColumnIndex>(*index);
    TLineEntry tail;
    tail.Text = e.Text.SplitOff(at);
    if (TLongAttrs* segments = pool_.Long(e.Attrs)) {
        std::unique_ptr<TLongAttrs> rest = segments->SplitOff(at);
        if (tail.Text.size() >= TLineText::kLongLine) pool_.SetLong(tail.Attrs, std::move(rest));
        if (at < TLineText::kLongLine) pool_.Release(e.Attrs);
    }
    changedWidth(i, at, size - at, 0);
    setOwnValid(i, e, false);
    insertEntries(i + 1, &tail, 1);
    if (tailIndex) {
        tailIndex->Update(TStoreLine(*this, i + 1), 0, at, 0);
        dropWidth(i + 1, false);
        keepIndex(i + 1, std::move(tailIndex));
    }
}

void TztMemoStrings::JoinLines(int i) {
    CheckLineIndex(i + 1);
    makeOwn(entry(i));
    makeOwn(entry(i + 1));
    const std::size_t headSize = Length(i);
    const std::size_t tailSize = Length(i + 1);
    const bool joinedLong = headSize + tailSize >= TLineText::kLongLine;
    dropWidth(i, true);
    // What of the next line's goes on in the joined one is taken before the line goes.
    std::unique_ptr<utf8::TColumnIndex> tailIndex = joinedLong ? takeIndex(i + 1) : nullptr;
    std::unique_ptr<TLongAttrs> rest = joinedLong ? pool_.TakeLong(entry(i + 1).Attrs) : nullptr;
    std::vector<TLineText> taken;
    removeEntries(i + 1, 1, &taken);
    TLineEntry& e = entry(i);
    // Segments follow the join where the lines have them; bytes without are coloured anew.
    TLongAttrs* segments = pool_.Long(e.Attrs);
    if (!joinedLong) {
        if (segments) pool_.Release(e.Attrs);
    } else if (segments && rest && rest->Config == segments->Config) {
        segments->Append(std::move(*rest));
    } else if (segments) {
        segments->Inserted(headSize, tailSize);
    } else if (rest) {
        rest->Inserted(0, headSize);
        pool_.SetLong(e.Attrs, std::move(rest));
    }
    e.Text.Append(std::move(taken.front()));
    utf8::TColumnIndex* index = countCells_ ? indexOf(i) : nullptr;
    if (index && tailIndex) {
        index->Append(TStoreLine(*this, i), *tailIndex);
        lengths_.Add(index->Cells());
    } else if (tailIndex) {
        tailIndex->Update(TStoreLine(*this, i), 0, 0, headSize);
        keepIndex(i, std::move(tailIndex));
    } else {
        changedWidth(i, headSize, 0, tailSize);
    }
    setOwnValid(i, e, false);
}

void TztMemoStrings::InsertLine(int at, std::string_view s) {
    TLineEntry one;
    one.Text = TLineText(s);
    insertEntries(at, &one, 1);
}

void TztMemoStrings::InsertLines(int at, TLinesText text, std::size_t first, std::size_t end) {
    end = std::min(end, text.Lines.size());
    if (first >= end) return;
    std::vector<TLineEntry> entries(end - first);
    for (std::size_t k = first; k < end; ++k) {
        joinBlock(text.Lines[k], text.Blocks);
        entries[k - first].Text = std::move(text.Lines[k]);
    }
    insertEntries(at, entries.data(), entries.size());
}

TLinesText TztMemoStrings::TakeLines(int first, int count, std::size_t room) {
    TLinesText out;
    // Slices among the lines stay valid as long as their blocks do; lines of their own need none.
    for (int i = first; i < first + count && out.Blocks.size() < blocks_.size(); ++i) {
        const TLineText& t = lines_[static_cast<std::size_t>(i)].Text;
        if (!t.IsSlice()) continue;
        TTextBlock b = blockOf(t.View().data());
        if (b && std::find(out.Blocks.begin(), out.Blocks.end(), b) == out.Blocks.end())
            out.Blocks.push_back(std::move(b));
    }
    out.Lines.reserve(static_cast<std::size_t>(std::max(count, 0)) + room);
    removeEntries(first, count, &out.Lines);
    return out;
}

void TztMemoStrings::RemoveLines(int first, int count) { removeEntries(first, count, nullptr); }

void TztMemoStrings::Pieces(TCaretPos from, TCaretPos to, TTextPieces& out) const {
    CheckLineIndex(from.Line);
    CheckLineIndex(to.Line);
    // The run of slices not told yet, [runBegin, runEnd) of *block, which ends at blockEnd, with
    // its lone breaks. Slices of a text pasted lie between CR LF pairs and may hold a lone CR or LF;
    // those of a text loaded were cut at every break and hold none: two lines one byte apart are
    // of a text loaded, and then so is every CR and LF of the block.
    const TTextBlock* block = nullptr;
    const char* blockEnd = nullptr;
    bool cutAtEveryBreak = false;
    const char* runBegin = nullptr;
    const char* runEnd = nullptr;
    std::size_t loneBreaks = 0;
    const auto tellRun = [&] {
        if (runBegin != runEnd) out.Shared({runBegin, static_cast<std::size_t>(runEnd - runBegin)}, *block, loneBreaks);
        runBegin = runEnd = nullptr;
        loneBreaks = 0;
    };
    // The break before a line joins the run when the block holds one right after the run and the
    // line's slice (at, none when nothing of it is taken) follows it there. A slice one byte on
    // needs nothing read: the byte is a break of a text loaded.
    const auto joinBreak = [&](const char* at) {
        if (!runEnd) return false;
        std::ptrdiff_t gap = 0;
        if (at == runEnd + 1 && at < blockEnd) {
            gap = 1;
            cutAtEveryBreak = true;
        } else if (blockEnd - runEnd >= 2 && runEnd[0] == '\r' && runEnd[1] == '\n' && (!at || at == runEnd + 2)) {
            gap = 2;
        } else if (!at && cutAtEveryBreak && blockEnd - runEnd >= 1 && (runEnd[0] == '\r' || runEnd[0] == '\n')) {
            gap = 1;
        }
        runEnd += gap;
        loneBreaks += gap == 1 ? 1 : 0;
        return gap != 0;
    };
    for (int i = from.Line; i <= to.Line; ++i) {
        const TLineText& t = lines_[static_cast<std::size_t>(i)].Text;
        const std::size_t a = i == from.Line ? static_cast<std::size_t>(from.Col) : 0;
        const std::size_t b = i == to.Line ? static_cast<std::size_t>(to.Col) : t.size();
        // Where the characters taken lie, for a slice.
        const char* at = a < b && t.IsSlice() ? t.View().data() + a : nullptr;
        if (i > from.Line && !joinBreak(at)) {
            tellRun();
            out.Break();
        }
        if (a == b) continue;
        if (at && at == runEnd) {
            runEnd += b - a;
            continue;
        }
        tellRun();
        if (at && !(block && at >= (*block)->data() && at < blockEnd)) {
            block = blockAt(at);
            blockEnd = block ? (*block)->data() + (*block)->size() : nullptr;
            cutAtEveryBreak = false;
        }
        if (at && block) {
            runBegin = at;
            runEnd = at + (b - a);
        } else {
            out.Copied(t.Range(a, b));
        }
    }
    tellRun();
}

// Keeps the text as one shared block and makes the lines views into it, so loading needs no
// separate copy for each line.
void TztMemoStrings::Reset(std::string text) {
    text.resize(untilNul(text).size());
    // A buffer much larger than its text would stay allocated for as long as the lines point in.
    if (text.capacity() > text.size() + text.size() / 8 + 4096) text.shrink_to_fit();
    auto block = std::make_shared<const std::string>(std::move(text));
    // Taken from the block and not from the parameter: moving a short string can put its
    // characters at another address.
    const std::string_view bytes(*block);
    std::vector<TLineEntry> entries(countLines(bytes));
    std::size_t k = 0;
    std::size_t slices = 0;
    forEachLine(bytes, [&](std::string_view l) {
        entries[k++].Text = TLineText::Slice(l);
        slices += !l.empty();
    });
    // Has to come before the block is registered, since clearAll empties blocks_.
    replaceAll(std::move(entries));
    // Empty lines are not counted as users. A text with nothing but breaks needs no block, and its
    // memory goes at the end of the call.
    if (slices) blocks_.push_back({std::move(block), slices});
}

void TztMemoStrings::Reset(std::vector<std::string> lines) {
    std::vector<TLineEntry> entries(lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) entries[k].Text = TLineText(lines[k]);
    replaceAll(std::move(entries));
}

void TztMemoStrings::insertEntries(int at, TLineEntry* entries, std::size_t count) {
    const int n = static_cast<int>(count);
    if (n == 0) return;
    lines_.insert(static_cast<std::size_t>(at), entries, entries + count);
    insertWidths(at, n);
    if (staleFrom_ != INT_MAX && at <= staleFrom_) staleFrom_ += n;
    ownStaleFrom_ = std::min(ownStaleFrom_, at);
}

void TztMemoStrings::removeEntries(int first, int count, std::vector<TLineText>* taken) {
    if (count <= 0) return;
    const int after = first + count;
    if (taken) taken->reserve(taken->size() + static_cast<std::size_t>(count));
    // The line that moves up starts where the first removed one started; colouring state carried
    // from the line above must not be lost with it.
    const std::int16_t openBracket = lines_[static_cast<std::size_t>(first)].OpenBracket;
    const bool inComment = (lines_[static_cast<std::size_t>(first)].Flags & kInComment) != 0;
    removeWidths(first, count);
    for (int i = first; i < after; ++i) {
        TLineEntry& e = lines_[static_cast<std::size_t>(i)];
        if (e.Flags & kOwnValid) --ownValidCount_;
        pool_.Release(e.Attrs);
        if (taken) {
            if (e.Text.IsSlice()) leaveBlock(e.Text);
            taken->push_back(std::move(e.Text));
        } else {
            leaveBlock(e.Text);
        }
    }
    lines_.erase(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
    if (staleFrom_ != INT_MAX) {
        if (staleFrom_ > first) staleFrom_ = std::max(first, staleFrom_ - count);
        if (staleFrom_ >= Count()) staleFrom_ = INT_MAX;
    }
    if (ownStaleFrom_ > first) ownStaleFrom_ = std::max(first, ownStaleFrom_ - count);
    if (first < Count()) {
        TLineEntry& next = lines_[static_cast<std::size_t>(first)];
        if (next.OpenBracket != openBracket || ((next.Flags & kInComment) != 0) != inComment) {
            next.OpenBracket = openBracket;
            next.Flags = static_cast<std::uint8_t>(inComment ? next.Flags | kInComment : next.Flags & ~kInComment);
            setOwnValid(first, next, false);
        }
    }
}

void TztMemoStrings::replaceAll(std::vector<TLineEntry>&& entries) {
    clearAll();
    for (const TLineEntry& e : entries) lengths_.Add(static_cast<int>(e.Text.size()));
    lines_ = SplitVector<TLineEntry>(std::move(entries));
    ownStaleFrom_ = 0;
    if (countCells_) {
        // Every line counts its bytes until it is measured.
        cells_ = SplitVector<std::int32_t>(std::vector<std::int32_t>(lines_.size(), kUnmeasured));
        unmeasured_ = Count();
    }
}

void TztMemoStrings::clearAll() noexcept {
    lines_.clear();
    pool_.Clear();
    blocks_.clear();
    lengths_.Clear();
    cells_.clear();
    indices_.clear();
    freeIndices_.clear();
    unmeasured_ = 0;
    measureFrom_ = 0;
    ownValidCount_ = 0;
    ownStaleFrom_ = INT_MAX;
    staleFrom_ = INT_MAX;
}

void TztMemoStrings::leaveBlock(const TLineText& t) noexcept {
    if (t.IsSlice()) leaveBlock(t.View().data());
}

TTextBlock TztMemoStrings::blockOf(const char* p) const noexcept {
    const TTextBlock* b = blockAt(p);
    return b ? *b : nullptr;
}

const TTextBlock* TztMemoStrings::blockAt(const char* p) const noexcept {
    for (const TBlockUse& u : blocks_)
        if (p >= u.Block->data() && p < u.Block->data() + u.Block->size()) return &u.Block;
    return nullptr;
}

void TztMemoStrings::leaveBlock(const char* p) noexcept {
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
        const std::string& b = *it->Block;
        if (p >= b.data() && p < b.data() + b.size()) {
            if (--it->Slices == 0) blocks_.erase(it);
            return;
        }
    }
}

void TztMemoStrings::joinBlock(const TLineText& t, const std::vector<TTextBlock>& from) {
    if (!t.IsSlice()) return;
    const char* p = t.View().data();
    auto contains = [p](const TTextBlock& b) { return p >= b->data() && p < b->data() + b->size(); };
    // Blocks already held are searched first, so one block never gets two counts. If all ten lines
    // of a block were taken and come back, the first one registers it with 1 and the other nine
    // raise that to 10.
    for (TBlockUse& u : blocks_) {
        if (contains(u.Block)) {
            ++u.Slices;
            return;
        }
    }
    for (const TTextBlock& b : from) {
        if (contains(b)) {
            blocks_.push_back({b, 1});
            return;
        }
    }
}

// ---------------------------------------------------------------- line properties

void TztMemoStrings::SetInComment(int i, bool b) {
    TLineEntry& e = entry(i);
    e.Flags = static_cast<std::uint8_t>(b ? e.Flags | kInComment : e.Flags & ~kInComment);
}

// An n of -5 is stored as -1, and 40000 as 32767.
void TztMemoStrings::SetOpenBracket(int i, int n) {
    // Bracket pairs are a short list; an index beyond the field's range is outside the data model.
    entry(i).OpenBracket = static_cast<std::int16_t>(std::clamp(n, -1, static_cast<int>(INT16_MAX)));
}

std::string TztMemoStrings::Attrs(int i) const {
    std::string out;
    if (const TLongAttrs* segments = LongAttrs(i))
        segments->Decode(0, segments->Size(), out);
    else
        DecodeRuns(AttrRuns(i), out);
    return out;
}

void TztMemoStrings::SetAttrs(int i, std::string_view attrs) {
    // The buffer outlives the call, so colouring many lines does not allocate for each of them; it
    // has to be cleared first.
    thread_local std::vector<TAttrRun> runs;
    runs.clear();
    EncodeRuns(attrs, runs);
    SetAttrRuns(i, runs);
}

void TztMemoStrings::SetAttrRuns(int i, std::span<const TAttrRun> runs) {
    pool_.Set(entry(i).Attrs, runs);
    // The pool is given access to the Attrs of all lines, since compacting concerns each reference
    // into it. Validity is not touched here; it is set through SetAttrsValid.
    pool_.CompactIfWasteful([this](auto&& f) {
        for (std::size_t k = 0; k < lines_.size(); ++k) f(lines_[k].Attrs);
    });
}

// The caller vouches that no line before end is stale by its own mark. The bound only moves up
// here; a line marked later lowers it again.
void TztMemoStrings::SweptTo(int end) noexcept {
    if (ownStaleFrom_ < end) ownStaleFrom_ = end;
}

TLineProp TztMemoStrings::LineProp(int i) const {
    const TLineEntry& e = entry(i);
    return {e.LineStyle, e.OpenBracket, (e.Flags & kInComment) != 0, AttrsValid(i), Attrs(i)};
}

// ---------------------------------------------------------------- staleness

void TztMemoStrings::setOwnValid(int i, TLineEntry& e, bool valid) noexcept {
    if (((e.Flags & kOwnValid) != 0) == valid) {
        // A line that was already invalid may lie below a bound that has moved past it, so the
        // bound is lowered even though the flag does not change.
        if (!valid) ownStaleFrom_ = std::min(ownStaleFrom_, i);
        return;
    }
    e.Flags = static_cast<std::uint8_t>(valid ? e.Flags | kOwnValid : e.Flags & ~kOwnValid);
    // Reached only when the flag really changes, which keeps the count equal to the number of
    // flagged lines.
    ownValidCount_ += valid ? 1 : -1;
    if (!valid)
        ownStaleFrom_ = std::min(ownStaleFrom_, i);
    else if (ownValidCount_ == Count())
        ownStaleFrom_ = INT_MAX;  // nothing changed is left anywhere
}

void TztMemoStrings::SetAttrsValid(int i, bool valid) {
    CheckLineIndex(i);
    if (valid && i >= staleFrom_) {
        // The lines of the marked range above i stay stale: give them their own mark first.
        for (int j = staleFrom_; j < i; ++j) setOwnValid(j, lines_[static_cast<std::size_t>(j)], false);
        staleFrom_ = i + 1 < Count() ? i + 1 : INT_MAX;
    }
    setOwnValid(i, lines_[static_cast<std::size_t>(i)], valid);
}

void TztMemoStrings::MarkStale(int i) {
    if (i < 0 || i >= Count()) return;
    setOwnValid(i, lines_[static_cast<std::size_t>(i)], false);
}

// One number marks all lines from i on, without a visit to any of them. Their own flags are kept
// and count again once the range has moved past them. A start at or beyond Count() marks nothing.
void TztMemoStrings::MarkAllStaleFrom(int i) noexcept {
    if (i < 0) i = 0;
    if (i < Count()) staleFrom_ = std::min(staleFrom_, i);
}

// Takes the lines before end out of the range without giving them marks, so those with valid flags
// keep their attributes. In 40 lines stale from 10, an end of 25 leaves the range at 25, and an
// end of 40 removes it.
void TztMemoStrings::ConfirmStaleRange(int end) noexcept {
    if (staleFrom_ == INT_MAX || end <= staleFrom_) return;
    staleFrom_ = end < Count() ? end : INT_MAX;
}

}  // namespace zt
