// When the live preview shows the text again.
#include "LivePacing.h"

#include <algorithm>

namespace tovu::browser {

std::string_view PaceText(TPace pace) noexcept {
    switch (pace) {
        case TPace::Keystroke: return {};
        case TPace::SlowPage: return "Страница строится долго: просмотр обновляется реже, после паузы в наборе";
        case TPace::LargeDocument: return "Документ больше 2 МБ: просмотр обновляется после паузы в наборе";
    }
    return {};
}

void TLivePacer::Changed(Clock::time_point at) noexcept {
    // The first change of a run keeps its time until Sent or Cancel clears it, because Due counts
    // kMostWait from it; moved with every keystroke, it would let steady typing put the page off
    // for good.
    if (!firstChange_) firstChange_ = at;
    lastChange_ = at;
}

void TLivePacer::AtOnce(Clock::time_point at) noexcept {
    Changed(at);
    // Due answers nothing while sent_ is set, so clearing it makes the new page due even with
    // another under way.
    sent_.reset();
    atOnce_ = true;
}

void TLivePacer::Sent(Clock::time_point at) noexcept {
    sent_ = at;
    // A change made after this, while the page is under way, sets firstChange_ again and so falls
    // due once Shown clears sent_.
    firstChange_.reset();
    atOnce_ = false;
}

void TLivePacer::Shown(Clock::time_point at) noexcept {
    if (sent_) lastBuild_ = std::chrono::duration_cast<Ms>(at - *sent_);
    sent_.reset();
    shown_ = at;
}

void TLivePacer::Cancel() noexcept {
    firstChange_.reset();
    sent_.reset();
    atOnce_ = false;
}

TPace TLivePacer::Pace() const noexcept {
    if (bytes_ > kLargeDocument) return TPace::LargeDocument;
    if (lastBuild_ > kSlowPage) return TPace::SlowPage;
    return TPace::Keystroke;
}

std::optional<TLivePacer::Clock::time_point> TLivePacer::Due() const noexcept {
    if (!firstChange_ || sent_) return std::nullopt;
    if (atOnce_) return lastChange_;
    switch (Pace()) {
        // With keystrokes every 100 ms from 0, the one at 900 gives min(1020, 1000), so the page
        // is due at 1000.
        case TPace::Keystroke: return std::min(lastChange_ + kQuiet, *firstChange_ + kMostWait);
        case TPace::SlowPage: {
            // Building takes at most a third of the time, and waits for a pause in typing.
            const Clock::time_point rested = shown_ ? *shown_ + 2 * lastBuild_ : Clock::time_point{};
            // A 400 ms build shown at 1000, with the last change at 1100, gives max(1500, 1800) =
            // 1800.
            return std::max(lastChange_ + std::max(kQuiet, lastBuild_), rested);
        }
        case TPace::LargeDocument: return lastChange_ + kLargeQuiet;
    }
    return std::nullopt;
}

}  // namespace tovu::browser
