// Whether the page in the view still answers: a page that does not finish loading, or whose
// script never ends, keeps its renderer busy for good, and the view must start afresh.
#pragma once

#include <chrono>
#include <optional>

namespace tovu::browser {

class TPageWatch {
public:
    using Clock = std::chrono::steady_clock;
    using Ms = std::chrono::milliseconds;

    // A page on the disk loads in milliseconds; one that takes this long is taken for stuck.
    static constexpr Ms kPatience{3000};
    // How often a shown page is asked whether it answers.
    static constexpr Ms kProbeEvery{1000};

    void LoadStarted(Clock::time_point at) noexcept;
    void LoadFinished(Clock::time_point at) noexcept;
    void ProbeSent(Clock::time_point at) noexcept { probe_ = at; }
    void ProbeAnswered(Clock::time_point at) noexcept;
    // The page is gone (a new one takes its place): nothing is watched.
    void Reset() noexcept;

    // The page has not answered for kPatience: its load has not finished, or a probe is unanswered.
    [[nodiscard]] bool Stuck(Clock::time_point now) const noexcept;
    // A loaded page that answered its last probe a while ago is asked again.
    [[nodiscard]] bool ProbeDue(Clock::time_point now) const noexcept;

private:
    std::optional<Clock::time_point> loading_;
    std::optional<Clock::time_point> probe_;
    std::optional<Clock::time_point> answered_;
    bool loaded_ = false;
};

}  // namespace tovu::browser
