// The undo history: newest entry first, at most Limit entries, undone entries kept for redo.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "ztUndo.h"

namespace zt {

class TztUndoList {
public:
    TztUndoList() = default;
    // Destroying the history tells nobody.
    ~TztUndoList();
    TztUndoList(const TztUndoList&) = delete;
    TztUndoList& operator=(const TztUndoList&) = delete;

    // Told after every change of what can be undone or redone: an entry added, undone or redone,
    // the history cleared. A merge changes nothing of that and is not told.
    std::function<void()> OnChange;

    // 0 when added; -1 when discarded (during a replay) or merged into the newest entry.
    int Add(std::unique_ptr<TUndo> entry);
    // The entries added between the two calls form one step of the history, however many there
    // are: the first one goes in as a group, the rest join it. A nested pair joins the outer one.
    void BeginGroup() noexcept { ++groupDepth_; }
    void EndGroup() noexcept;
    // Replays the entry at Position backwards through target and returns the range to select
    // then: none, at the caret from before the edit. Nothing to undo: nothing happens, none.
    std::optional<TTextRange> Undo(TztChangeTarget& target);
    // The same forwards; the range lies at the caret from after the edit.
    std::optional<TTextRange> Redo(TztChangeTarget& target);
    // The entry Undo or Redo would replay, or none.
    [[nodiscard]] const TUndo* NextUndo() const noexcept;
    [[nodiscard]] const TUndo* NextRedo() const noexcept;
    void Clear();
    // Values of 0 and below become 10, above 100 become 100; a new limit clears the history.
    void SetLimit(int n);

    [[nodiscard]] int Limit() const noexcept { return limit_; }
    [[nodiscard]] int Position() const noexcept { return position_; }
    [[nodiscard]] bool Busy() const noexcept { return busy_; }
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(items_.size()); }
    [[nodiscard]] bool CanUndo() const noexcept { return position_ < Count(); }
    [[nodiscard]] bool CanRedo() const noexcept { return position_ > 0; }
    [[nodiscard]] const TUndo& Item(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    void changed() const;

    std::deque<std::unique_ptr<TUndo>> items_;
    int position_ = 0;
    int limit_ = 100;
    bool busy_ = false;
    int groupDepth_ = 0;
    // The newest entry is the group the entries added now join.
    bool groupOpen_ = false;
};

// While it lives, the entries added to the history are one step of it.
class TUndoGroup {
public:
    explicit TUndoGroup(TztUndoList& list) noexcept : list_(list) { list_.BeginGroup(); }
    ~TUndoGroup() { list_.EndGroup(); }
    TUndoGroup(const TUndoGroup&) = delete;
    TUndoGroup& operator=(const TUndoGroup&) = delete;

private:
    TztUndoList& list_;
};

}  // namespace zt
