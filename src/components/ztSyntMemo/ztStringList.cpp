// A list of strings in which every entry carries an integer tag.
#include "ztStringList.h"

#include "ztErrors.h"

namespace zt {

// Stores text and tag pairs in order and raises changes_ with each modification, so a differing
// count shows that the list was modified in between. Access by index is checked first and throws
// LineIndexError when out of range.
int TztStringList::Add(std::string text, int tag) {
    entries_.push_back({std::move(text), tag});
    ++changes_;
    return Count() - 1;
}

void TztStringList::checkIndex(int i) const {
    if (i < 0 || i >= Count()) throw LineIndexError(i);
}

const std::string& TztStringList::Get(int i) const {
    checkIndex(i);
    return entries_[static_cast<std::size_t>(i)].Text;
}

int TztStringList::Tag(int i) const {
    checkIndex(i);
    return entries_[static_cast<std::size_t>(i)].Tag;
}

void TztStringList::SetTag(int i, int tag) {
    checkIndex(i);
    entries_[static_cast<std::size_t>(i)].Tag = tag;
    // Counted even when the tag given equals the old one.
    ++changes_;
}

void TztStringList::Clear() noexcept {
    entries_.clear();
    ++changes_;
}

void TztStringList::Assign(const TztStringList& src) {
    // Assigning a list to itself leaves both entries and count as they were.
    if (&src == this) return;
    entries_ = src.entries_;
    ++changes_;
}

void TztStringList::Assign(std::vector<TEntry> entries) {
    entries_ = std::move(entries);
    ++changes_;
}

}  // namespace zt
