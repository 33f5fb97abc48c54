// Character styles.
#include "ztStyleList.h"

#include <string>

#include "ztErrors.h"

namespace zt {

// Keeps the styles in one vector, where a style's position is the index callers hold. Access by
// index goes through this check first, so a negative index or one equal to Count() throws
// EListError before the vector is touched.
void TStyleList::CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw EListError("Incorrect list item index " + std::to_string(index));
}

// Returns the new entry's position: 0 for the first style added to an empty list, 1 for the next.
int TStyleList::Add(TColor textColor, TColor bkColor, TFontStyles style) {
    items_.push_back({textColor, bkColor, style});
    return Count() - 1;
}

void TStyleList::Put(int index, TColor textColor, TColor bkColor, TFontStyles style) {
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)] = {textColor, bkColor, style};
}

// The reference points into the vector, so an Add that reallocates or a Delete at or before it
// invalidates it.
const TCharStyle& TStyleList::Get(int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)];
}

TColor TStyleList::GetTextColor(int index) const { return Get(index).TextColor; }
TColor TStyleList::GetBkColor(int index) const { return Get(index).BkColor; }
TFontStyles TStyleList::GetFontStyle(int index) const { return Get(index).Style; }

void TStyleList::SetTextColor(int index, TColor color) {
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)].TextColor = color;
}

void TStyleList::SetBkColor(int index, TColor color) {
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)].BkColor = color;
}

void TStyleList::SetFontStyle(int index, TFontStyles style) {
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)].Style = style;
}

// Later styles move down by one: after Delete(1), what was index 3 answers to 2.
void TStyleList::Delete(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
}

}  // namespace zt
