// When the live preview shows the text again.
#include "LivePacing.h"

#include <gtest/gtest.h>

namespace tovu::browser {
namespace {

using namespace std::chrono_literals;
using P = TLivePacer;
// An arbitrary origin: the tests hand each time to the pacer themselves, so none of them sleeps or
// depends on the machine's speed.
const P::Clock::time_point t0{};

TEST(LivePacing, APauseInTypingShowsThePageAndOnePageIsUnderWayAtATime) {
    P pacer;
    EXPECT_EQ(pacer.Due(), std::nullopt) << "nothing typed";
    pacer.Changed(t0);
    pacer.Changed(t0 + 50ms);
    // The second change moved the due time from t0 + kQuiet to 50 ms later.
    EXPECT_EQ(pacer.Due(), t0 + 50ms + P::kQuiet) << "after the last keystroke";
    pacer.Sent(t0 + 200ms);
    EXPECT_EQ(pacer.Due(), std::nullopt);
    pacer.Changed(t0 + 210ms);
    EXPECT_EQ(pacer.Due(), std::nullopt) << "typed while the page is under way: it waits";
    pacer.Shown(t0 + 240ms);
    // From Sent at 200 ms to Shown at 240 ms.
    EXPECT_EQ(pacer.LastBuild(), 40ms);
    // The pause runs from the change at 210 ms, not from the moment the page was shown.
    EXPECT_EQ(pacer.Due(), t0 + 210ms + P::kQuiet) << "then follows";
    pacer.Sent(t0 + 330ms);
    pacer.Shown(t0 + 370ms);
    // The only change, at 210 ms, came before the send at 330 ms, so that page already contained
    // it.
    EXPECT_EQ(pacer.Due(), std::nullopt) << "nothing new since";
    EXPECT_EQ(pacer.Pace(), TPace::Keystroke);
}

TEST(LivePacing, TypingWithoutAPauseStillShowsThePageEverySoOften) {
    P pacer;
    for (auto at = t0; at < t0 + 3s; at += 100ms) pacer.Changed(at);
    // Changes come at 0, 100 and so on up to 2900 ms. The limit counts from the first one not yet
    // sent, so later keystrokes cannot push it back.
    EXPECT_EQ(pacer.Due(), t0 + P::kMostWait);
}

TEST(LivePacing, AFreshChangeAfterTheLastPageIsShownAtOnce) {
    P pacer;
    pacer.Changed(t0);
    pacer.Sent(t0 + 120ms);
    pacer.Changed(t0 + 130ms);
    pacer.Shown(t0 + 300ms);
    // The change at 130 ms has waited 170 ms by the time the page is shown, so its due time must
    // not lie later than that.
    EXPECT_LE(*pacer.Due(), t0 + 300ms) << "due already: the pause is over";
}

TEST(LivePacing, ASlowPageIsShownLessOftenAndOnlyAfterAPause) {
    P pacer;
    pacer.Changed(t0);
    pacer.Sent(t0 + 120ms);
    pacer.Shown(t0 + 920ms);  // 800 ms to build
    EXPECT_EQ(pacer.Pace(), TPace::SlowPage);
    pacer.Changed(t0 + 1s);
    // Twice the 800 ms build must pass after the page is shown: 920 + 1600 = 2520 ms. The pause
    // alone would end sooner, at 1000 + 800 = 1800 ms, and the later time wins.
    EXPECT_EQ(pacer.Due(), t0 + 920ms + 1600ms) << "at most a third of the time building";
    pacer.Changed(t0 + 2400ms);
    // Now the pause decides: 2400 + 800 = 3200 ms is later than 2520 ms.
    EXPECT_EQ(pacer.Due(), t0 + 2400ms + 800ms) << "and a pause as long as a build";

    pacer.Sent(t0 + 3200ms);
    pacer.Shown(t0 + 3250ms);
    // One build of 50 ms is enough to leave the slow pace; the earlier 800 ms does not linger in
    // an average.
    EXPECT_EQ(pacer.Pace(), TPace::Keystroke) << "a page mended back to quick";
}

TEST(LivePacing, ALargeDocumentWaitsUntilTheUserStops) {
    P pacer;
    pacer.Sized(P::kLargeDocument + 1);
    pacer.Changed(t0);
    EXPECT_EQ(pacer.Pace(), TPace::LargeDocument);
    for (auto at = t0; at < t0 + 3s; at += 100ms) pacer.Changed(at);
    // The last change is at 2900 ms. Unlike at the keystroke pace, kMostWait sets no upper bound
    // here.
    EXPECT_EQ(pacer.Due(), t0 + 2900ms + P::kLargeQuiet) << "no page while typing goes on";
    pacer.Sized(P::kLargeDocument);
    // The limit itself still counts as a normal size; one more is large.
    EXPECT_EQ(pacer.Pace(), TPace::Keystroke) << "back to the size limit";
}

TEST(LivePacing, AnotherPageIsShownAtOnceEvenWhileOneIsUnderWay) {
    P pacer;
    pacer.Changed(t0);
    pacer.Sent(t0 + 120ms);
    pacer.AtOnce(t0 + 130ms);
    // Neither the page under way nor the usual pause holds this one back.
    EXPECT_EQ(pacer.Due(), t0 + 130ms);
    pacer.Sent(t0 + 130ms);
    pacer.Changed(t0 + 140ms);
    pacer.Shown(t0 + 160ms);
    EXPECT_EQ(pacer.Due(), t0 + 140ms + P::kQuiet) << "typing after it waits for its pause again";
}

TEST(LivePacing, ACancelLeavesNothingWaiting) {
    P pacer;
    pacer.Changed(t0);
    pacer.Cancel();
    EXPECT_EQ(pacer.Due(), std::nullopt);
    pacer.Changed(t0);
    pacer.Sent(t0 + 1s);
    pacer.Cancel();
    pacer.Changed(t0 + 2s);
    // Had the cancelled page still counted as under way, Due would be empty here until a Shown
    // that may never come.
    EXPECT_EQ(pacer.Due(), t0 + 2s + P::kQuiet) << "a page under way is given up";
}

}  // namespace
}  // namespace tovu::browser
