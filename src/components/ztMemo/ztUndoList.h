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
};

}  // namespace zt
