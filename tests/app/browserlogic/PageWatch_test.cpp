// Whether the page in the view still answers.
#include "PageWatch.h"

#include <gtest/gtest.h>

namespace tovu::browser {
namespace {

using namespace std::chrono_literals;
using W = TPageWatch;
// Feeds the watch the events of a page's life with made-up times, so hours of waiting cost no
// sleep. Events come in the order a view would report them: a load starts and finishes, then a
// probe is sent and answered. In between, ProbeDue and Stuck are asked about a given moment. Times
// count from t0, the clock's epoch.
const W::Clock::time_point t0{};

TEST(PageWatch, APageThatDoesNotFinishLoadingIsStuckAfterAWhile) {
    W watch;
    EXPECT_FALSE(watch.Stuck(t0 + 1h)) << "no page";
    watch.LoadStarted(t0);
    EXPECT_FALSE(watch.ProbeDue(t0 + 1s)) << "a page still loading is not asked";
    EXPECT_FALSE(watch.Stuck(t0 + W::kPatience - 1ms));
    EXPECT_TRUE(watch.Stuck(t0 + W::kPatience));
    watch.LoadFinished(t0 + 4s);
    EXPECT_FALSE(watch.Stuck(t0 + 5s)) << "it came after all";
}

TEST(PageWatch, ALoadedPageIsAskedNowAndThenAndIsStuckWhenItStopsAnswering) {
    W watch;
    watch.LoadStarted(t0);
    watch.LoadFinished(t0 + 50ms);
    EXPECT_FALSE(watch.ProbeDue(t0 + 50ms + W::kProbeEvery - 1ms));
    EXPECT_TRUE(watch.ProbeDue(t0 + 50ms + W::kProbeEvery));
    watch.ProbeSent(t0 + 2s);
    EXPECT_FALSE(watch.ProbeDue(t0 + 4s)) << "one question at a time";
    watch.ProbeAnswered(t0 + 2s + 5ms);
    EXPECT_FALSE(watch.Stuck(t0 + 10s));
    // The moments asked about need not rise: 3.005 s is judged after 10 s was.
    EXPECT_TRUE(watch.ProbeDue(t0 + 3s + 5ms));

    watch.ProbeSent(t0 + 11s);
    EXPECT_FALSE(watch.Stuck(t0 + 11s + W::kPatience - 1ms));
    EXPECT_TRUE(watch.Stuck(t0 + 11s + W::kPatience)) << "the script never ended";
    watch.Reset();
    EXPECT_FALSE(watch.Stuck(t0 + 1h));
    EXPECT_FALSE(watch.ProbeDue(t0 + 1h));
}

TEST(PageWatch, ANewLoadForgetsTheProbeOfThePageBefore) {
    W watch;
    watch.LoadStarted(t0);
    watch.LoadFinished(t0 + 10ms);
    watch.ProbeSent(t0 + 2s);
    // The probe of 2 s has no answer when this load starts; were it kept, it would still be
    // outstanding at 10 s.
    watch.LoadStarted(t0 + 2100ms);
    watch.LoadFinished(t0 + 2150ms);
    EXPECT_FALSE(watch.Stuck(t0 + 10s));
}

}  // namespace
}  // namespace tovu::browser
