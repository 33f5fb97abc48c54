// Where a navigation the page starts goes, and the user's click that lets it count as the user's.
#include "Navigation.h"

#include <gtest/gtest.h>

namespace tovu::browser {
namespace {

using A = TNavigationAnswer;
using K = TAddressKind;

// The two functions differ in a single respect: a local or inline address opened without the
// user's click is shown in the page itself but refused as a new window. An outside address gets
// the same answer from both, a question after a click and a refusal without one.
TEST(Navigation, OnlyTheUsersOwnStepOutsideIsAskedAboutTheRestOfThePagesOwnIsShown) {
    struct TCase {
        K Target;
        bool ByUser;
        A Page;
        A Window;
    };
    const TCase cases[] = {
        {K::Local, true, A::Show, A::Show},  {K::Local, false, A::Show, A::Refuse},
        {K::Inline, true, A::Show, A::Show}, {K::Inline, false, A::Show, A::Refuse},
        {K::Outside, true, A::Ask, A::Ask},  {K::Outside, false, A::Refuse, A::Refuse},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(PageNavigation(c.Target, c.ByUser), c.Page) << static_cast<int>(c.Target) << c.ByUser;
        EXPECT_EQ(NewWindow(c.Target, c.ByUser), c.Window) << static_cast<int>(c.Target) << c.ByUser;
    }
}

TEST(Navigation, AClickCountsForOneNavigationSoonAfterIt) {
    using namespace std::chrono_literals;
    const TUserGesture::Clock::time_point t0{};
    TUserGesture gesture;
    EXPECT_FALSE(gesture.Take(t0 + 1s)) << "no click yet";

    gesture.Note(t0);
    // A successful Take uses the click up, which is why the next one fails although it is only 20
    // ms after the click.
    EXPECT_TRUE(gesture.Take(t0 + 10ms));
    EXPECT_FALSE(gesture.Take(t0 + 20ms)) << "spent by the first";

    gesture.Note(t0);
    // The limit is inclusive: an age of exactly kLifetime still counts.
    EXPECT_TRUE(gesture.Take(t0 + TUserGesture::kLifetime)) << "to the end of its lifetime";
    gesture.Note(t0);
    EXPECT_FALSE(gesture.Take(t0 + TUserGesture::kLifetime + 1ms)) << "too late";
    // At 10 ms the click would be young enough, so this fails only because the late Take before it
    // discarded the click.
    EXPECT_FALSE(gesture.Take(t0 + 10ms)) << "a late look spends it too";

    gesture.Note(t0 + 1s);
    // The click is noted at 1 s and the look is at 0, so its age is negative; that must not pass
    // as being under the lifetime.
    EXPECT_FALSE(gesture.Take(t0)) << "a navigation from before the click";
}

}  // namespace
}  // namespace tovu::browser
