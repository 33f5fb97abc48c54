// The run-time enabled and visible states of menu items, and a table that keeps them.
#include "MenuItemStates.h"

#include <functional>

namespace authoring {

// Keeps the changing enabled and visible flags of menu items apart from their constant
// descriptions. The constructor fills states_ in step with items_, so one index serves both, and
// an index equal to the table's size means not found. Setters look an item up by name, while
// queries try its address first. The span is not a copy, so its array must outlive the table.
TMenuStateTable::TMenuStateTable(std::span<const TMenuItem> items) : items_(items) {
    states_.reserve(items.size());
    for (const TMenuItem& item : items) states_.push_back({!item.DisabledAtStart, !item.Hidden});
}

std::size_t TMenuStateTable::IndexOf(std::string_view name) const noexcept {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].Name == name) return i;
    }
    return items_.size();
}

std::size_t TMenuStateTable::IndexOf(const TMenuItem& item) const noexcept {
    // std::less gives a total order even for pointers into different arrays.
    const std::less<const TMenuItem*> before;
    const TMenuItem* first = items_.data();
    const TMenuItem* end = first + items_.size();
    // An item inside the array gets its index by subtraction: the fourth element gives 3. With an
    // empty span the two tests contradict each other, so the name search decides.
    if (!before(&item, first) && before(&item, end)) return static_cast<std::size_t>(&item - first);
    return IndexOf(item.Name);
}

bool TMenuStateTable::Set(std::string_view name, bool TState::*field, bool value) {
    const std::size_t index = IndexOf(name);
    if (index == items_.size()) return false;
    states_[index].*field = value;
    return true;
}

bool TMenuStateTable::SetEnabled(std::string_view name, bool enabled) { return Set(name, &TState::Enabled, enabled); }

bool TMenuStateTable::SetVisible(std::string_view name, bool visible) { return Set(name, &TState::Visible, visible); }

bool TMenuStateTable::IsEnabled(const TMenuItem& item) const {
    const std::size_t index = IndexOf(item);
    return index < items_.size() ? states_[index].Enabled : !item.DisabledAtStart;
}

bool TMenuStateTable::IsVisible(const TMenuItem& item) const {
    const std::size_t index = IndexOf(item);
    return index < items_.size() ? states_[index].Visible : !item.Hidden;
}

}  // namespace authoring
