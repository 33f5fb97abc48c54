// The line store: the editor's lines, each with its object slot and line properties.
#pragma once

#include <climits>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ztLineLengths.h"
#include "ztLineProp.h"
#include "ztSplitVector.h"

namespace zt {

class TztCustomMemo;

class TztMemoStrings {
public:
    explicit TztMemoStrings(TztCustomMemo* memo = nullptr) : Memo(memo) {}
    TztMemoStrings(const TztMemoStrings&) = delete;
    TztMemoStrings& operator=(const TztMemoStrings&) = delete;

    // The control the store belongs to; without it the store behaves as a plain string list.
    TztCustomMemo* Memo = nullptr;
    bool InternalDelete = false;
    [[nodiscard]] int UpdateLevel() const noexcept { return updateLevel_; }

    [[nodiscard]] int Count() const noexcept { return static_cast<int>(lines_.size()); }
    // Reads a line; an index out of range raises the list error.
    [[nodiscard]] const std::string& Get(int i) const;
    [[nodiscard]] const std::string& operator[](int i) const { return Get(i); }
    // Replaces a line's text, keeping its slot; nothing is marked or reported.
    void Put(int i, std::string s);

    int Add(const std::string& s);
    int AddObject(const std::string& s, std::unique_ptr<TObject> obj);
    void Insert(int i, const std::string& s);
    void Delete(int i);
    void Clear();
    // Replaces every line; a source line that carries an object raises the linked-objects error
    // before anything changes.
    void Assign(const TztMemoStrings& src);
    void Assign(std::vector<std::string> src);
    // The text up to its first NUL cut into lines at CR LF, a lone CR and a lone LF; a break at
    // the very end gives no extra empty line.
    [[nodiscard]] static std::vector<std::string> CutIntoLines(std::string_view text);

    void LoadFromFile(const std::string& fileName);
    void LoadFromStream(std::istream& in);
    void SaveToStream(std::ostream& out) const;
    [[nodiscard]] std::string Text() const;
    void SetText(std::string_view text);

    void BeginUpdate() noexcept;
    void EndUpdate() noexcept;

    [[nodiscard]] TObject* Objects(int i) const;
    void SetObjects(int i, std::unique_ptr<TObject> obj);

    void CheckLineIndex(int i) const;
    // The line's properties; each line holds its own. Both check the index.
    TLineProp& LineProp(int i);
    [[nodiscard]] const TLineProp& LineProp(int i) const;
    // The same without the check: null outside the lines.
    [[nodiscard]] const TLineProp* FindLineProp(int i) const noexcept;

    // Longest line, kept up to date by every change of the text.
    [[nodiscard]] int MaxLength() const noexcept { return lengths_.Max(); }

    // Attribute staleness. A line is stale when its own flag is off or when it lies in the range
    // marked by MarkAllStaleFrom; marking that range is O(1), so "every line below" costs nothing.
    [[nodiscard]] bool AttrsValid(int i) const noexcept;
    void SetAttrsValid(int i, bool valid);
    void MarkStale(int i);
    void MarkAllStaleFrom(int i) noexcept;
    // Number of lines whose own flag is off (their text or start state changed).
    [[nodiscard]] int OwnStaleCount() const noexcept { return Count() - ownValidCount_; }
    // First line of the range marked stale as a whole, Count() when none.
    [[nodiscard]] int StaleRangeStart() const noexcept { return staleFrom_ < Count() ? staleFrom_ : Count(); }
    // Lines before `end` whose own flag is on are valid again (their text and start state did not
    // change, so a rescan would give the same attributes).
    void ConfirmStaleRange(int end) noexcept;
    [[nodiscard]] bool OwnAttrsValid(int i) const noexcept;

    // Direct changes that bypass the control's editing operations.
    void RawInsert(int i, std::string s);
    void RawAppend(std::string s) { RawInsert(Count(), std::move(s)); }
    void RawDelete(int i);
    void RawDeleteRange(int first, int count);
    void RawClear();

private:
    void appendPlain(std::string s);
    void setOwnValid(TMemoLine& line, bool valid) noexcept;

    SplitVector<TMemoLine> lines_;
    TLineLengths lengths_;
    int updateLevel_ = 0;
    int updateNesting_ = 0;
    int ownValidCount_ = 0;
    int staleFrom_ = INT_MAX;
};

}  // namespace zt
