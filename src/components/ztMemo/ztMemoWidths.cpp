// The line store's widths in cells: in a UTF-8 document the longest line (the horizontal scroll
// range) counts the cells of the grid its characters fill, not its bytes. A changed line is
// measured where it changed; a loaded text is measured a slice at a time when the editor is idle,
// its lines counting their bytes (never fewer than their cells) until then.
#include "Graphemes.h"
#include "ztMemoStrings.h"
#include "ztStoreLine.h"

namespace zt {

void TztMemoStrings::countCells(bool on) const {
    if (on == countCells_) return;
    const int n = Count();
    if (on) {
        // Every line counts its bytes already: it is simply not measured yet.
        cells_ = SplitVector<std::int32_t>(std::vector<std::int32_t>(static_cast<std::size_t>(n), kUnmeasured));
        unmeasured_ = n;
        countCells_ = true;
        return;
    }
    for (int i = 0; i < n; ++i) {
        lengths_.Remove(widthOf(i));
        lengths_.Add(static_cast<int>(Length(i)));
    }
    cells_ = {};
    indices_.clear();
    freeIndices_.clear();
    unmeasured_ = 0;
    countCells_ = false;
}

int TztMemoStrings::MaxLength(bool cells) const {
    countCells(cells);
    return lengths_.Max();
}

utf8::TColumnIndex* TztMemoStrings::indexOf(int i) const {
    const std::int32_t v = cells_[static_cast<std::size_t>(i)];
    return v <= kIndexed ? indices_[static_cast<std::size_t>(kIndexed - v)].get() : nullptr;
}

int TztMemoStrings::widthOf(int i) const {
    if (!countCells_) return static_cast<int>(Length(i));
    const std::int32_t v = cells_[static_cast<std::size_t>(i)];
    if (v == kUnmeasured) return static_cast<int>(Length(i));
    if (v <= kIndexed) return indexOf(i)->Cells();
    return v;
}

void TztMemoStrings::dropWidth(int i, bool keepIndex) const {
    lengths_.Remove(widthOf(i));
    if (!countCells_) return;
    std::int32_t& v = cells_[static_cast<std::size_t>(i)];
    if (v <= kIndexed && !keepIndex) {
        const auto k = static_cast<std::size_t>(kIndexed - v);
        indices_[k].reset();
        freeIndices_.push_back(k);
        v = kUnmeasured;
        ++unmeasured_;
    } else if (v >= 0) {
        v = kUnmeasured;
        ++unmeasured_;
    }
}

void TztMemoStrings::takeWidth(int i) const {
    if (!countCells_) {
        lengths_.Add(static_cast<int>(Length(i)));
        return;
    }
    std::int32_t& v = cells_[static_cast<std::size_t>(i)];
    if (v != kUnmeasured) {
        lengths_.Add(widthOf(i));
        return;
    }
    if (Length(i) >= TLineText::kLongLine) {
        keepIndex(i, std::make_unique<utf8::TColumnIndex>(TStoreLine(*this, i)));
        return;
    }
    --unmeasured_;
    v = utf8::MeasureBytes(View(i), 0, Length(i)).Cells;
    lengths_.Add(v);
}

void TztMemoStrings::keepIndex(int i, std::unique_ptr<utf8::TColumnIndex> index) const {
    std::int32_t& v = cells_[static_cast<std::size_t>(i)];
    --unmeasured_;
    std::size_t k;
    if (!freeIndices_.empty()) {
        k = freeIndices_.back();
        freeIndices_.pop_back();
        indices_[k] = std::move(index);
    } else {
        k = indices_.size();
        indices_.push_back(std::move(index));
    }
    v = kIndexed - static_cast<std::int32_t>(k);
    lengths_.Add(indices_[k]->Cells());
}

std::unique_ptr<utf8::TColumnIndex> TztMemoStrings::takeIndex(int i) const {
    if (!countCells_ || !indexOf(i)) return nullptr;
    std::int32_t& v = cells_[static_cast<std::size_t>(i)];
    lengths_.Remove(widthOf(i));
    const auto k = static_cast<std::size_t>(kIndexed - v);
    std::unique_ptr<utf8::TColumnIndex> index = std::move(indices_[k]);
    freeIndices_.push_back(k);
    v = kUnmeasured;
    ++unmeasured_;
    lengths_.Add(static_cast<int>(Length(i)));
    return index;
}

void TztMemoStrings::changedWidth(int i, std::size_t at, std::size_t removed, std::size_t inserted) {
    if (utf8::TColumnIndex* index = countCells_ ? indexOf(i) : nullptr) {
        // A long line: the index rescans only around the change.
        index->Update(TStoreLine(*this, i), at, removed, inserted);
        lengths_.Add(index->Cells());
        return;
    }
    takeWidth(i);
}

const utf8::TColumnIndex* TztMemoStrings::ColumnIndex(int i) const {
    CheckLineIndex(i);
    if (!countCells_ || Length(i) < TLineText::kLongLine) return nullptr;
    if (!indexOf(i)) {
        dropWidth(i, false);
        takeWidth(i);
    }
    return indexOf(i);
}

void TztMemoStrings::insertWidths(int at, int n) {
    if (countCells_) {
        const std::vector<std::int32_t> fresh(static_cast<std::size_t>(n), kUnmeasured);
        cells_.insert(static_cast<std::size_t>(at), fresh.begin(), fresh.end());
        unmeasured_ += n;
    }
    // New lines are measured at once, for what they hold; a long one when its index is asked for.
    for (int i = at; i < at + n; ++i) {
        if (countCells_ && Length(i) >= TLineText::kLongLine)
            lengths_.Add(static_cast<int>(Length(i)));
        else
            takeWidth(i);
    }
}

void TztMemoStrings::removeWidths(int first, int count) {
    for (int i = first; i < first + count; ++i) {
        dropWidth(i, false);
        if (countCells_) --unmeasured_;
    }
    if (countCells_) cells_.erase(static_cast<std::size_t>(first), static_cast<std::size_t>(count));
    if (measureFrom_ > first) measureFrom_ = std::max(first, measureFrom_ - count);
}

bool TztMemoStrings::MeasureLines(int count) {
    if (!MeasurePending()) return false;
    const int n = Count();
    if (measureFrom_ >= n) measureFrom_ = 0;
    for (int done = 0; done < count && unmeasured_ > 0; ++measureFrom_) {
        if (measureFrom_ >= n) measureFrom_ = 0;
        if (cells_[static_cast<std::size_t>(measureFrom_)] != kUnmeasured) continue;
        dropWidth(measureFrom_, false);
        takeWidth(measureFrom_);
        ++done;
    }
    return unmeasured_ > 0;
}

}  // namespace zt
