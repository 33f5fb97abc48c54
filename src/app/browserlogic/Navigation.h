// Where a navigation the page starts goes: into the pane, to the system's program after a
// question, or nowhere; and the user's click that lets one navigation count as the user's.
#pragma once

#include "PageRequests.h"

#include <chrono>
#include <optional>

namespace tovu::browser {

enum class TNavigationAnswer {
    Show,    // in the pane
    Ask,     // the user is asked, then the system's program for it opens the address
    Refuse,  // nowhere
};

// The page replaces itself: local pages and what the page carries are shown; an address outside
// is handed to the system only when the user asked for it, after a question; one a script asked
// for goes nowhere.
[[nodiscard]] TNavigationAnswer PageNavigation(TAddressKind target, bool byUser) noexcept;

// The page opens a window: refused unless the user's click opened it; then it is shown in the
// pane, or for an address outside, asked about.
[[nodiscard]] TNavigationAnswer NewWindow(TAddressKind target, bool byUser) noexcept;

// The user's last click or key in the page. A navigation soon after it counts as the user's, and
// spends it: one click asks one question at most, however many the page's script starts.
class TUserGesture {
public:
    using Clock = std::chrono::steady_clock;
    // A link's navigation starts within milliseconds of its click; a script that waits for the
    // user's click to go elsewhere is asked about, with the address shown.
    static constexpr std::chrono::milliseconds kLifetime{1000};

    void Note(Clock::time_point at) noexcept { last_ = at; }
    // Whether a gesture of the last kLifetime is there; spends it.
    [[nodiscard]] bool Take(Clock::time_point now) noexcept;

private:
    std::optional<Clock::time_point> last_;
};

}  // namespace tovu::browser
