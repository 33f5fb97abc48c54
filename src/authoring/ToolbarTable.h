// The main window's tool bar as data: its buttons left to right, with tool tips and toggle groups.
#pragma once

#include <span>
#include <string_view>

namespace authoring {

struct TToolButton {
    std::string_view Name{};
    // UTF-8 tool tip; empty for a button without one.
    std::string_view Hint{};
    std::string_view Handler{};
    // Buttons of one group other than 0 toggle: pressing one releases the others.
    int Group = 0;
    bool DownAtStart = false;
    // The group's pressed button may be released again, leaving none down.
    bool AllowAllUp = false;
    bool Hidden = false;
    bool DisabledAtStart = false;
};

[[nodiscard]] std::span<const TToolButton> ToolButtons() noexcept;

// nullptr when no button has that name.
[[nodiscard]] const TToolButton* FindToolButton(std::string_view name) noexcept;

// What a screen reader calls the button: its hint, or for a button without one the caption of
// the menu command that runs the same handler (the small close button is "Закрыть").
[[nodiscard]] std::string_view SpokenName(const TToolButton& button) noexcept;

}  // namespace authoring
