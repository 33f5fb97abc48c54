// When the live preview shows the text again: soon after the last keystroke, at most one page
// under way at a time, and less often for a page that takes long to build or a document too
// large to send at every pause.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tovu::browser {

// How often the preview follows the text.
enum class TPace {
    Keystroke,      // soon after every pause in typing
    SlowPage,       // the page took long to build: no more than a third of the time building
    LargeDocument,  // over kLargeDocument: only once the user stops for a while
};

// What the status bar says of a pace other than the keystroke's; empty for that one.
[[nodiscard]] std::string_view PaceText(TPace pace) noexcept;

class TLivePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Ms = std::chrono::milliseconds;

    // After the last keystroke. A 50 KB page is built again in about 20 ms, so a keystroke comes
    // to the painted page in about 140 ms, well within 300 (bench_live_preview).
    static constexpr Ms kQuiet{120};
    // While typing goes on without a pause, the page still follows this often.
    static constexpr Ms kMostWait{1000};
    // A page that took longer than this to build is shown less often, as is a document of more
    // than kLargeDocument bytes, after the user has stopped for kLargeQuiet.
    static constexpr Ms kSlowPage{250};
    static constexpr std::size_t kLargeDocument = 2 * 1024 * 1024;
    static constexpr Ms kLargeQuiet{1000};

    // The text changed.
    void Changed(Clock::time_point at) noexcept;
    // Another page is to be shown (a tab was entered): at once, whatever is under way.
    void AtOnce(Clock::time_point at) noexcept;
    // The document shown is of this size (as last sent).
    void Sized(std::size_t bytes) noexcept { bytes_ = bytes; }
    // The page was sent to the view; the view has shown it (or given up on it).
    void Sent(Clock::time_point at) noexcept;
    void Shown(Clock::time_point at) noexcept;
    // Nothing waits any more: the page was shown another way, or the live preview stopped.
    void Cancel() noexcept;

    // When the page is due again; none while nothing waits or a page is under way.
    [[nodiscard]] std::optional<Clock::time_point> Due() const noexcept;
    [[nodiscard]] TPace Pace() const noexcept;
    // How long the last page took from being sent to being shown.
    [[nodiscard]] Ms LastBuild() const noexcept { return lastBuild_; }

private:
    std::optional<Clock::time_point> firstChange_;
    Clock::time_point lastChange_{};
    std::optional<Clock::time_point> sent_;
    std::optional<Clock::time_point> shown_;
    std::size_t bytes_ = 0;
    bool atOnce_ = false;
    Ms lastBuild_{0};
};

}  // namespace tovu::browser
