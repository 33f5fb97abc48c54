// The entries of the undo history: each keeps the caret before and after an edit and the changes
// the edit made to the document's text, and takes them back or makes them again exactly.
#pragma once

#include <memory>
#include <vector>

#include "ztLineWatcher.h"
#include "ztLinesText.h"
#include "ztSelection.h"

namespace zt {

// What an entry replays its changes through: the document it belongs to.
class TztChangeTarget {
public:
    // The text of range replaced by text; returns what stood there. The text may have lost the
    // trailing blanks of a line or gained some since the change was made (the caret rules act
    // between edits): a range beyond a line's end is taken at its end, an insertion beyond it
    // pads the line first.
    virtual TLinesText ReplayChange(TTextRange range, TLinesText text, TChangeKind kind) = 0;
    // The text's encoding set again, as a conversion's entry replays it.
    virtual void ReplayEncoding(bool utf8) = 0;

protected:
    ~TztChangeTarget() = default;
};

// One change as the history keeps it. While its entry is done the document holds the new text in
// [Start, End) and Text is what that replaced; once undone it is the other way round. A replay
// swaps the two, so no text is copied either way.
struct TUndoChange {
    TCaretPos Start;
    TCaretPos End;
    TLinesText Text;

    void Swap(TztChangeTarget& target, TChangeKind kind);
};

// The changes of an entry in the order they were made. Most entries hold one, which is kept
// without a block of memory of its own: an entry is made for every key typed.
class TChangeList {
public:
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] TUndoChange& operator[](std::size_t i) noexcept { return i == 0 ? first_ : rest_[i - 1]; }
    [[nodiscard]] TUndoChange& back() noexcept { return (*this)[size_ - 1]; }
    void push_back(TUndoChange&& c) {
        if (size_ == 0)
            first_ = std::move(c);
        else
            rest_.push_back(std::move(c));
        ++size_;
    }
    void emplace_back(TCaretPos start, TCaretPos end, TLinesText&& text) {
        if (size_ == 0) {
            first_.Start = start;
            first_.End = end;
            first_.Text = std::move(text);
        } else {
            rest_.push_back({start, end, std::move(text)});
        }
        ++size_;
    }

private:
    TUndoChange first_;
    std::vector<TUndoChange> rest_;
    std::size_t size_ = 0;
};

class TUndo {
public:
    virtual ~TUndo() = default;

    TCaretPos Before;  // the caret before the edit
    TCaretPos After;   // and after it
    TChangeList Changes;

    // A group's parts are entries of their own until the group ends.
    [[nodiscard]] virtual bool IsGroup() const noexcept { return false; }

    // Absorbs next, the entry about to be added, when it continues this one.
    virtual bool TryMerge(TUndo& next);
    // A change the edit made: [start, end) holds the new text, removed is what stood there.
    // Typing, Delete and Backspace at one place grow the last change instead of adding one.
    void AddChange(TCaretPos start, TCaretPos end, TLinesText&& removed);

    // Takes the changes back, newest first; makes them again, oldest first.
    virtual void UndoEdit(TztChangeTarget& target);
    virtual void RedoEdit(TztChangeTarget& target);

protected:
    // next starts where this one left the caret.
    [[nodiscard]] bool continuedBy(const TUndo& next) const noexcept { return next.Before == After; }
    // next's changes appended, the caret after it taken.
    void absorb(TUndo& next);
};

// Typed characters, tabs and line breaks: a run typed at the moving caret is one entry.
class TInsertCharUndo : public TUndo {
public:
    bool TryMerge(TUndo& next) override;
};

// Characters removed with Delete or Backspace: a run of one key at one place is one entry.
class TDeleteCharUndo : public TUndo {
public:
    bool ByBackspace = false;

    bool TryMerge(TUndo& next) override;
};

// A line removed with Ctrl+Y.
class TDeleteLineUndo : public TUndo {};

// A selection deleted.
class TDeleteBufUndo : public TUndo {};

// A text inserted (a paste, an undo entry's own text); also any change made without a command.
class TPasteUndo : public TUndo {};

// A text converted into another encoding: its changes and the encoding are taken back and made
// again together. Taken back, the encoding goes first, and made again last, so that while the
// text changes its bytes are read as single-byte text, which every byte is.
class TEncodingUndo : public TUndo {
public:
    // The encoding the conversion made (IsUtf8); taken back, the other one.
    bool Utf8After = true;

    void UndoEdit(TztChangeTarget& target) override;
    void RedoEdit(TztChangeTarget& target) override;
};

// The edits of one command that deletes the selection and then inserts (a snippet), or of a run
// of commands that is one step for the user (replace all): one Undo takes them all back. Before
// and After are those of the whole.
class TGroupUndo : public TUndo {
public:
    // The entries completed while a command runs, in order; folded into Changes at its end.
    std::vector<std::unique_ptr<TUndo>> Parts;

    [[nodiscard]] bool IsGroup() const noexcept override { return true; }
    // Takes in the next part's changes: the whole now ends where it does.
    void Join(std::unique_ptr<TUndo> part);
    // The parts' changes taken in, in order.
    void Fold();
};

}  // namespace zt
