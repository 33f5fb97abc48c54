// The undo history: newest entry first, at most Limit entries, undone entries kept for redo.
#pragma once

#include <deque>
#include <memory>

#include "ztUndo.h"

namespace zt {

class TztUndoList {
public:
    explicit TztUndoList(TztCustomMemo* memo = nullptr) : Memo(memo) {}
    ~TztUndoList();
    TztUndoList(const TztUndoList&) = delete;
    TztUndoList& operator=(const TztUndoList&) = delete;

    TztCustomMemo* Memo = nullptr;

    // 0 when added; -1 when discarded (during a replay) or merged into the newest entry.
    int Add(std::unique_ptr<TUndo> entry);
    // The entries added between the two calls form one step of the history, however many there
    // are: the first one goes in as a group, the rest join it. A nested pair joins the outer one.
    void BeginGroup() noexcept { ++groupDepth_; }
    void EndGroup() noexcept;
    void Undo();
    void Redo();
    void Clear();
    void SetLimit(int n);

    [[nodiscard]] int Limit() const noexcept { return limit_; }
    [[nodiscard]] int Position() const noexcept { return position_; }
    [[nodiscard]] bool Busy() const noexcept { return busy_; }
    [[nodiscard]] int Count() const noexcept { return static_cast<int>(items_.size()); }
    [[nodiscard]] TUndo& Item(int i) const { return *items_.at(static_cast<std::size_t>(i)); }

private:
    void changed();

    std::deque<std::unique_ptr<TUndo>> items_;
    int position_ = 0;
    int limit_ = 100;
    bool busy_ = false;
    int groupDepth_ = 0;
    // The newest entry is the group the entries added now join.
    bool groupOpen_ = false;
};

// While it lives, the entries added to the history are one step of it. No history: nothing.
class TUndoGroup {
public:
    explicit TUndoGroup(TztUndoList* list) noexcept : list_(list) {
        if (list_) list_->BeginGroup();
    }
    ~TUndoGroup() {
        if (list_) list_->EndGroup();
    }
    TUndoGroup(const TUndoGroup&) = delete;
    TUndoGroup& operator=(const TUndoGroup&) = delete;

private:
    TztUndoList* list_;
};

}  // namespace zt
