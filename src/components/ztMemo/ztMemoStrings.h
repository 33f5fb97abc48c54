// The line store: a document's lines with their properties (colouring state and attributes), a
// flat array of lines that a text loaded in one block leaves as slices of it.
#pragma once

#include <climits>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ColumnIndex.h"
#include "ztAttrRuns.h"
#include "ztLineLengths.h"
#include "ztLineProp.h"
#include "ztLineRef.h"
#include "ztLineText.h"
#include "ztLinesText.h"
#include "ztLongAttrs.h"
#include "ztSplitVector.h"

namespace zt {

// What takes a text as it lies in the line store (TztMemoStrings::Pieces), in order.
class TTextPieces {
public:
    // bytes that lie in block, which never changes them while it is held. With loneBreaks, bytes
    // hold that many lone CRs and LFs, each a line break that the text has as CR LF (a file's
    // text with other breaks than CR LF), and no other CR or LF on its own.
    virtual void Shared(std::string_view bytes, const TTextBlock& block, std::size_t loneBreaks) = 0;
    // bytes that change with the next edit of their line: to be copied now.
    virtual void Copied(std::string_view bytes) = 0;
    // CR LF.
    virtual void Break() = 0;

protected:
    ~TTextPieces() = default;
};

class TztMemoStrings {
public:
    TztMemoStrings() = default;
    TztMemoStrings(const TztMemoStrings&) = delete;
    TztMemoStrings& operator=(const TztMemoStrings&) = delete;
    ~TztMemoStrings();

    // --- reading. An index out of range raises the list error.
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(lines_.size()); }
    // The line in place; a std::string where one is wanted.
    [[nodiscard]] TLineRef Get(int i) const { return TLineRef(View(i)); }
    [[nodiscard]] TLineRef operator[](int i) const { return Get(i); }
    // The line's characters, valid until the next change of the store.
    [[nodiscard]] std::string_view View(int i) const {
        CheckLineIndex(i);
        return lines_[static_cast<std::size_t>(i)].Text.View();
    }
    // Characters [from, to) of line i (to <= its length), read where they lie: for a very long
    // line this costs the part, not the line.
    [[nodiscard]] std::string_view Range(int i, std::size_t from, std::size_t to) const {
        return entry(i).Text.Range(from, to);
    }
    [[nodiscard]] std::size_t Length(int i) const { return entry(i).Text.size(); }
    // The text from `from` to `to` (positions within their lines), lines joined by CR LF, told to
    // `out` as it lies: a run of lines that are slices of one block and lie there one after
    // another with their line breaks between them as one piece of that block, other characters
    // to be copied. Reads the lines' entries and the breaks between them, not the lines' bytes.
    void Pieces(TCaretPos from, TCaretPos to, TTextPieces& out) const;
    [[nodiscard]] char At(int i, std::size_t at) const { return entry(i).Text.At(at); }
    // The length of line i without its trailing blanks (characters of code 0 to 32), never less
    // than `floor`: read from the end a part at a time, so that a very long line or one padded far
    // into virtual space costs what is trimmed.
    [[nodiscard]] std::size_t TrimmedLength(int i, std::size_t floor = 0) const;
    // Longest line, kept up to date by every change of the text: in bytes, or with `cells` (a
    // UTF-8 document) in cells of the grid. Lines not measured yet since the text was loaded
    // count their bytes, never fewer than their cells; MeasureLines measures them.
    [[nodiscard]] int MaxLength() const noexcept { return lengths_.Max(); }
    [[nodiscard]] int MaxLength(bool cells) const;
    // Whether the widths count cells (a UTF-8 document) or bytes.
    void CountCells(bool cells) const { countCells(cells); }
    // Measures up to `count` lines not measured yet; whether any is left.
    bool MeasureLines(int count);
    [[nodiscard]] bool MeasurePending() const noexcept { return countCells_ && unmeasured_ > 0; }
    // The column index of a long line of a UTF-8 document (length kLongLine or more), kept up to
    // date by its changes; made at the first ask. Null for other lines and before MaxLength(true).
    [[nodiscard]] const utf8::TColumnIndex* ColumnIndex(int i) const;
    // Every line followed by CR LF; the second form writes line cutLine cut to cutLength.
    [[nodiscard]] std::string Text() const { return Text(-1, 0); }
    [[nodiscard]] std::string Text(int cutLine, std::size_t cutLength) const;
    void SaveToStream(std::ostream& out) const;

    // --- the operations of a plain string list
    int Add(std::string_view s);
    void Insert(int i, std::string_view s);
    // Out of range: nothing.
    void Delete(int i);
    // Deletes the first line until none is left, or exactly one empty line.
    void Clear();
    // Replaces every line.
    void Assign(const TztMemoStrings& src);
    void Assign(std::vector<std::string> src);
    // Clear, then every line of the text added.
    void SetText(std::string_view text);
    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(std::istream& in);
    // The whole of a stream from its position, in one block where it can tell its size.
    [[nodiscard]] static std::string ReadStream(std::istream& in);
    // The text up to its first NUL cut into lines at CR LF, a lone CR and a lone LF; a break at
    // the very end gives no extra empty line.
    [[nodiscard]] static std::vector<std::string> CutIntoLines(std::string_view text);

    void BeginUpdate() noexcept;
    void EndUpdate() noexcept;
    [[nodiscard]] int UpdateLevel() const noexcept { return updateLevel_; }

    void CheckLineIndex(int i) const;

    // --- changes of the text. Each marks the lines it touches stale.
    // Replaces line i's characters; its properties stay.
    void Put(int i, std::string_view s);
    // Appends blanks to line i up to `length` characters.
    void Pad(int i, std::size_t length);
    // s put into line i before character `at` (at <= its length), and n characters taken out of
    // it from `at`: the rest of the line stays where it is, so that a key in a line of many
    // megabytes costs what the key changes.
    void InsertInLine(int i, std::size_t at, std::string_view s);
    void EraseInLine(int i, std::size_t at, std::size_t n);
    // Line i broken in two at `at`: its characters from there on become line i + 1. A long line
    // hands its pieces, colouring segments and column index to the new line, so that Enter in a
    // line of many megabytes costs what is near the break.
    void SplitLine(int i, std::size_t at);
    // Line i + 1 appended to line i and taken out, the same way.
    void JoinLines(int i);
    void InsertLine(int at, std::string_view s);
    void AppendLine(std::string_view s) { InsertLine(Count(), s); }
    // Each line of text becomes a line from `at` on, slices kept as slices.
    void InsertLines(int at, TLinesText text, std::size_t first = 0, std::size_t end = SIZE_MAX);
    // Lines [first, first + count) taken out as they are.
    // `room` more lines fit in what is handed back without a new block (a caller adds pieces).
    [[nodiscard]] TLinesText TakeLines(int first, int count, std::size_t room = 0);
    void RemoveLines(int first, int count);
    // Every line replaced by the lines of text, cut as CutIntoLines cuts; the lines are slices of
    // text's bytes, which the store keeps, until they change. Nothing is read twice.
    void Reset(std::string text);
    void Reset(std::vector<std::string> lines);

    // --- line properties; each checks the index
    [[nodiscard]] int LineStyle(int i) const { return entry(i).LineStyle; }
    [[nodiscard]] bool InComment(int i) const { return (entry(i).Flags & kInComment) != 0; }
    void SetInComment(int i, bool b);
    [[nodiscard]] int OpenBracket(int i) const { return entry(i).OpenBracket; }
    void SetOpenBracket(int i, int n);
    // The attribute string: one style index per character, held as runs.
    [[nodiscard]] std::span<const TAttrRun> AttrRuns(int i) const { return pool_.Runs(entry(i).Attrs); }
    [[nodiscard]] std::string Attrs(int i) const;
    // The styles of characters [from, from + count) of line i appended to out (fewer where its
    // attributes end first).
    void DecodeAttrs(int i, std::size_t from, std::size_t count, std::string& out) const {
        pool_.Decode(entry(i).Attrs, from, count, out);
    }
    // A very long line's attributes as segments that follow its changes (TLongAttrs); null when
    // the line has runs or nothing. Setting them replaces the runs.
    [[nodiscard]] TLongAttrs* LongAttrs(int i) const { return pool_.Long(entry(i).Attrs); }
    void SetLongAttrs(int i, std::unique_ptr<TLongAttrs> attrs) { pool_.SetLong(entry(i).Attrs, std::move(attrs)); }
    void SetAttrs(int i, std::string_view attrs);
    void SetAttrRuns(int i, std::span<const TAttrRun> runs);
    // A copy of the line's properties.
    [[nodiscard]] TLineProp LineProp(int i) const;

    // --- attribute staleness. A line is stale when its own flag is off or when it lies in the
    // range marked by MarkAllStaleFrom; marking that range is O(1), so "every line below" costs
    // nothing.
    [[nodiscard]] bool AttrsValid(int i) const noexcept { return i < staleFrom_ && OwnAttrsValid(i); }
    void SetAttrsValid(int i, bool valid);
    void MarkStale(int i);
    void MarkAllStaleFrom(int i) noexcept;
    // Number of lines whose own flag is off (their text or start state changed).
    [[nodiscard]] int OwnStaleCount() const noexcept { return Count() - ownValidCount_; }
    // No line above this one has its own flag off.
    [[nodiscard]] int OwnStaleFrom() const noexcept {
        return ownValidCount_ < Count() && ownStaleFrom_ < Count() ? ownStaleFrom_ : Count();
    }
    // The colouring pass tells that it left no line before `end` with its own flag off.
    void SweptTo(int end) noexcept;
    // First line of the range marked stale as a whole, Count() when none.
    [[nodiscard]] int StaleRangeStart() const noexcept { return staleFrom_ < Count() ? staleFrom_ : Count(); }
    // Lines before `end` whose own flag is on are valid again (their text and start state did not
    // change, so a rescan would give the same attributes).
    void ConfirmStaleRange(int end) noexcept;
    [[nodiscard]] bool OwnAttrsValid(int i) const noexcept {
        return i >= 0 && i < Count() && (lines_[static_cast<std::size_t>(i)].Flags & kOwnValid) != 0;
    }

    // --- memory: the attribute runs, and the blocks that lines are still slices of
    [[nodiscard]] std::size_t AttrBytes() const noexcept { return pool_.Bytes(); }
    [[nodiscard]] std::size_t BlockBytes() const noexcept {
        std::size_t n = 0;
        for (const TBlockUse& b : blocks_) n += b.Block->capacity();
        return n;
    }

private:
    static constexpr std::uint8_t kInComment = 1;
    static constexpr std::uint8_t kOwnValid = 2;

    // One line: 32 bytes, no block of its own while its text is a slice. Columns are bytes of the
    // text; Flags has room for a mark of lines that hold characters wider than one byte.
    struct TLineEntry {
        TLineText Text;
        TAttrRef Attrs;
        std::int16_t OpenBracket = -1;
        std::uint8_t LineStyle = 0;
        std::uint8_t Flags = 0;
    };
    static_assert(sizeof(TLineEntry) <= 32, "a line entry should stay within half a cache line");

    // A block some lines are slices of, and how many of them.
    struct TBlockUse {
        TTextBlock Block;
        std::size_t Slices = 0;
    };

    [[nodiscard]] const TLineEntry& entry(int i) const {
        CheckLineIndex(i);
        return lines_[static_cast<std::size_t>(i)];
    }
    TLineEntry& entry(int i) {
        CheckLineIndex(i);
        return lines_[static_cast<std::size_t>(i)];
    }
    void setOwnValid(int i, TLineEntry& e, bool valid) noexcept;
    // A slice becomes characters of the line's own, no longer counted for its block.
    void makeOwn(TLineEntry& e);
    // The text of e changes: a slice no longer counts for its block.
    void leaveBlock(const TLineText& t) noexcept;
    // The same for the slice that started at p.
    void leaveBlock(const char* p) noexcept;
    // The block that p lies in, none if it lies in none.
    [[nodiscard]] TTextBlock blockOf(const char* p) const noexcept;
    [[nodiscard]] const TTextBlock* blockAt(const char* p) const noexcept;
    void joinBlock(const TLineText& t, const std::vector<TTextBlock>& from);
    // Moves the entries in at `at`.
    void insertEntries(int at, TLineEntry* entries, std::size_t count);
    void removeEntries(int first, int count, std::vector<TLineText>* taken);
    void replaceAll(std::vector<TLineEntry>&& entries);
    void clearAll() noexcept;

    // --- widths in cells (ztMemoWidths.cpp). cells_ holds per line its cells, kUnmeasured, or
    // for a long line kIndexed - k, its column index being indices_[k].
    static constexpr std::int32_t kUnmeasured = -1;
    static constexpr std::int32_t kIndexed = -2;
    void countCells(bool on) const;
    [[nodiscard]] int widthOf(int i) const;
    [[nodiscard]] utf8::TColumnIndex* indexOf(int i) const;
    // What lengths_ counts for line i goes, and its index with it unless `keepIndex`.
    void dropWidth(int i, bool keepIndex) const;
    // Line i measured and counted.
    void takeWidth(int i) const;
    // Line i, not measured and not counted, measured by `index` (made for its text).
    void keepIndex(int i, std::unique_ptr<utf8::TColumnIndex> index) const;
    // The column index of line i taken from it, the line counting its bytes as one not measured;
    // null when it has none.
    [[nodiscard]] std::unique_ptr<utf8::TColumnIndex> takeIndex(int i) const;
    // Line i changed in place (dropWidth(i, true) before the change): its index follows the
    // change, or it is measured anew.
    void changedWidth(int i, std::size_t at, std::size_t removed, std::size_t inserted);
    void insertWidths(int at, int n);
    void removeWidths(int first, int count);

    SplitVector<TLineEntry> lines_;
    TAttrPool pool_;
    std::vector<TBlockUse> blocks_;
    mutable TLineLengths lengths_;
    mutable bool countCells_ = false;
    mutable SplitVector<std::int32_t> cells_;
    mutable std::vector<std::unique_ptr<utf8::TColumnIndex>> indices_;
    mutable std::vector<std::size_t> freeIndices_;
    mutable int unmeasured_ = 0;
    int measureFrom_ = 0;
    int updateLevel_ = 0;
    int updateNesting_ = 0;
    int ownValidCount_ = 0;
    int ownStaleFrom_ = INT_MAX;
    int staleFrom_ = INT_MAX;
};

}  // namespace zt
