// Finding items of a menu table by name, by parent and by the menu they belong to.
#include "MenuTree.h"

#include <cstddef>

namespace authoring {

const TMenuItem* FindMenuItem(std::string_view name, std::span<const TMenuItem> items) noexcept {
    for (const TMenuItem& item : items) {
        if (item.Name == name) return &item;
    }
    return nullptr;
}

std::vector<const TMenuItem*> MenuChildren(std::string_view parent, std::span<const TMenuItem> items) {
    std::vector<const TMenuItem*> children;
    for (const TMenuItem& item : items) {
        if (item.Parent == parent) children.push_back(&item);
    }
    return children;
}

std::string_view RootMenuOf(const TMenuItem& item, std::span<const TMenuItem> items) noexcept {
    std::string_view parent = item.Parent;
    // A chain longer than the table has a loop in it.
    for (std::size_t steps = 0; steps <= items.size(); ++steps) {
        const TMenuItem* up = FindMenuItem(parent, items);
        if (up == nullptr) return parent;
        parent = up->Parent;
    }
    return {};
}

}  // namespace authoring
