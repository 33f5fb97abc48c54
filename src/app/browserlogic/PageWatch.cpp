// Whether the page in the view still answers.
#include "PageWatch.h"

namespace tovu::browser {

void TPageWatch::LoadStarted(Clock::time_point at) noexcept {
    loading_ = at;
    loaded_ = false;
    // A probe the previous page left unanswered would otherwise make Stuck count its age against
    // the new one.
    probe_.reset();
}

void TPageWatch::LoadFinished(Clock::time_point at) noexcept {
    loading_.reset();
    loaded_ = true;
    // A finished load counts as an answer, so the first probe is due kProbeEvery later.
    answered_ = at;
}

void TPageWatch::ProbeAnswered(Clock::time_point at) noexcept {
    probe_.reset();
    answered_ = at;
}

void TPageWatch::Reset() noexcept { *this = TPageWatch(); }

bool TPageWatch::Stuck(Clock::time_point now) const noexcept {
    if (loading_ && now - *loading_ >= kPatience) return true;
    return probe_ && now - *probe_ >= kPatience;
}

bool TPageWatch::ProbeDue(Clock::time_point now) const noexcept {
    // One probe at a time: ProbeSent overwrites probe_, so a second would restart the kPatience
    // count.
    return loaded_ && !loading_ && !probe_ && (!answered_ || now - *answered_ >= kProbeEvery);
}

}  // namespace tovu::browser
