// The undo history.
#include "ztUndoList.h"

namespace zt {

namespace {

// Marks the history busy for one replay, also when the replay throws.
class TReplayScope {
public:
    explicit TReplayScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~TReplayScope() { busy_ = false; }
    TReplayScope(const TReplayScope&) = delete;
    TReplayScope& operator=(const TReplayScope&) = delete;

private:
    bool& busy_;
};

}  // namespace

TztUndoList::~TztUndoList() {
    OnChange = nullptr;
    items_.clear();
}

int TztUndoList::Add(std::unique_ptr<TUndo> entry) {
    if (busy_) return -1;
    if (groupDepth_ > 0) {
        // groupOpen_ is set only when a group has just been pushed to the front, which is what
        // makes the cast below valid. Joining returns -1 and does not call OnChange.
        if (groupOpen_ && position_ == 0) {
            static_cast<TGroupUndo&>(*items_.front()).Join(std::move(entry));
            return -1;
        }
        auto group = std::make_unique<TGroupUndo>();
        group->Join(std::move(entry));
        entry = std::move(group);
    }
    if (position_ == 0 && !items_.empty() && items_.front()->TryMerge(*entry)) return -1;
    // A new edit ends the redo: the entries in front of position_ are the undone ones. With
    // position_ at 2, the two front entries go and the third becomes the newest.
    while (position_ > 0) {
        items_.pop_front();
        --position_;
    }
    items_.push_front(std::move(entry));
    // Removing one is enough, since Add pushes one entry at a time and SetLimit empties the
    // history.
    if (Count() > limit_) items_.pop_back();
    groupOpen_ = groupDepth_ > 0;
    changed();
    return 0;
}

void TztUndoList::EndGroup() noexcept {
    if (groupDepth_ > 0 && --groupDepth_ == 0) groupOpen_ = false;
}

std::optional<TTextRange> TztUndoList::Undo(TztChangeTarget& target) {
    if (!CanUndo()) return std::nullopt;
    // An entry added after this inside the same BeginGroup pair starts a new group instead of
    // joining the replayed one.
    groupOpen_ = false;
    TUndo& e = *items_[static_cast<std::size_t>(position_)];
    {
        // While busy_ is on, Add discards what it is given, so edits reported during the replay do
        // not become entries.
        const TReplayScope scope(busy_);
        e.UndoEdit(target);
        ++position_;
    }
    changed();
    return TTextRange{e.Before, e.Before};
}

std::optional<TTextRange> TztUndoList::Redo(TztChangeTarget& target) {
    if (!CanRedo()) return std::nullopt;
    groupOpen_ = false;
    // The entry undone last lies just in front of position_: at 1 that is the front of the list.
    TUndo& e = *items_[static_cast<std::size_t>(position_ - 1)];
    {
        const TReplayScope scope(busy_);
        --position_;
        e.RedoEdit(target);
    }
    changed();
    return TTextRange{e.After, e.After};
}

const TUndo* TztUndoList::NextUndo() const noexcept {
    return CanUndo() ? items_[static_cast<std::size_t>(position_)].get() : nullptr;
}

const TUndo* TztUndoList::NextRedo() const noexcept {
    return CanRedo() ? items_[static_cast<std::size_t>(position_ - 1)].get() : nullptr;
}

void TztUndoList::Clear() {
    items_.clear();
    position_ = 0;
    // groupDepth_ stays, so inside a running group the next entry added opens a new group.
    groupOpen_ = false;
    changed();
}

void TztUndoList::SetLimit(int n) {
    if (n == limit_) return;
    if (n <= 0) n = 10;
    if (n > 100) n = 100;
    limit_ = n;
    Clear();
}

void TztUndoList::changed() const {
    if (OnChange) OnChange();
}

}  // namespace zt
