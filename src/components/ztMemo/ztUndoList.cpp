// The undo history.
#include "ztUndoList.h"

#include "ztCustomMemo.h"

namespace zt {

namespace {

// Switches the control into replay mode for one entry and back, also when the replay throws.
class TReplayScope {
public:
    TReplayScope(TztCustomMemo* memo, bool& busy) : memo_(memo), busy_(busy) {
        if (memo_) {
            autoIndent_ = memo_->AutoIndent;
            memo_->AutoIndent = false;
        }
        busy_ = true;
    }
    ~TReplayScope() {
        busy_ = false;
        if (memo_) memo_->AutoIndent = autoIndent_;
    }
    TReplayScope(const TReplayScope&) = delete;
    TReplayScope& operator=(const TReplayScope&) = delete;

private:
    TztCustomMemo* memo_;
    bool& busy_;
    bool autoIndent_ = true;
};

// The line reached is padded no further than the column the caret ends at.
void placeCaret(TztCustomMemo& m, int col, int line) {
    if (line != m.CaretLine() && m.CaretCol() > col) m.SetCaretCol(col);
    m.SetCaretLine(line);
    m.SetCaretCol(col);
    m.ResetSelection();
}

}  // namespace

TztUndoList::~TztUndoList() { Clear(); }

int TztUndoList::Add(std::unique_ptr<TUndo> entry) {
    if (busy_) return -1;
    if (groupDepth_ > 0) {
        if (groupOpen_) {
            static_cast<TGroupUndo&>(*items_.front()).Join(std::move(entry));
            return -1;
        }
        auto group = std::make_unique<TGroupUndo>();
        group->Join(std::move(entry));
        entry = std::move(group);
    }
    if (position_ == 0 && !items_.empty() && items_.front()->TryMerge(*entry)) return -1;
    entry->Memo = Memo;
    while (position_ > 0) {
        items_.pop_front();
        --position_;
    }
    items_.push_front(std::move(entry));
    if (Count() > limit_) items_.pop_back();
    groupOpen_ = groupDepth_ > 0;
    changed();
    return 0;
}

void TztUndoList::EndGroup() noexcept {
    if (groupDepth_ > 0 && --groupDepth_ == 0) groupOpen_ = false;
}

void TztUndoList::Undo() {
    if (position_ >= Count()) return;
    groupOpen_ = false;
    {
        TReplayScope scope(Memo, busy_);
        TUndo& e = *items_[static_cast<std::size_t>(position_)];
        if (e.Memo) {
            placeCaret(*e.Memo, e.ColAfter, e.LineAfter);
            e.UndoEdit();
            placeCaret(*e.Memo, e.ColBefore, e.LineBefore);
        }
        ++position_;
    }
    changed();
}

void TztUndoList::Redo() {
    if (position_ == 0) return;
    groupOpen_ = false;
    {
        TReplayScope scope(Memo, busy_);
        --position_;
        TUndo& e = *items_[static_cast<std::size_t>(position_)];
        if (e.Memo) {
            placeCaret(*e.Memo, e.ColBefore, e.LineBefore);
            e.RedoEdit();
            placeCaret(*e.Memo, e.ColAfter, e.LineAfter);
        }
    }
    changed();
}

void TztUndoList::Clear() {
    items_.clear();
    position_ = 0;
    groupOpen_ = false;
    if (!Memo || !Memo->Destroying()) changed();
}

void TztUndoList::SetLimit(int n) {
    if (n == limit_) return;
    if (n <= 0) n = 10;
    if (n > 100) n = 100;
    limit_ = n;
    Clear();
}

void TztUndoList::changed() {
    if (Memo) Memo->UndoChanged();
}

}  // namespace zt
