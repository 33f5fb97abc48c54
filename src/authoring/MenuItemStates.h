// The run-time enabled and visible states of menu items, and a table that keeps them.
#pragma once

#include "MenuTable.h"

#include <span>
#include <string_view>
#include <vector>

namespace authoring {

// What the shortcut search asks about an item's current state. The window layer may answer from
// its own widgets; TMenuStateTable answers from a table of its own.
class TMenuItemStates {
public:
    virtual ~TMenuItemStates() = default;
    [[nodiscard]] virtual bool IsEnabled(const TMenuItem& item) const = 0;
    [[nodiscard]] virtual bool IsVisible(const TMenuItem& item) const = 0;
};

class TMenuStateTable final : public TMenuItemStates {
public:
    // Every item starts as the table creates it: visible unless hidden, enabled unless disabled at
    // start.
    explicit TMenuStateTable(std::span<const TMenuItem> items = MenuItems());

    // false, and nothing changes, when no item has that name.
    bool SetEnabled(std::string_view name, bool enabled);
    bool SetVisible(std::string_view name, bool visible);

    // An item from elsewhere is matched by name; one of no such name answers with its start state.
    [[nodiscard]] bool IsEnabled(const TMenuItem& item) const override;
    [[nodiscard]] bool IsVisible(const TMenuItem& item) const override;

private:
    struct TState {
        bool Enabled;
        bool Visible;
    };

    // Index of the item in the table, or the table's size when it is not there.
    [[nodiscard]] std::size_t IndexOf(const TMenuItem& item) const noexcept;
    [[nodiscard]] std::size_t IndexOf(std::string_view name) const noexcept;
    bool Set(std::string_view name, bool TState::*field, bool value);

    std::span<const TMenuItem> items_;
    std::vector<TState> states_;
};

}  // namespace authoring
