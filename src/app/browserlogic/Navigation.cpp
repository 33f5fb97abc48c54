// Where a navigation the page starts goes, and the user's click that lets it count as the user's.
#include "Navigation.h"

namespace tovu::browser {

TNavigationAnswer PageNavigation(TAddressKind target, bool byUser) noexcept {
    if (target != TAddressKind::Outside) return TNavigationAnswer::Show;
    return byUser ? TNavigationAnswer::Ask : TNavigationAnswer::Refuse;
}

TNavigationAnswer NewWindow(TAddressKind target, bool byUser) noexcept {
    if (!byUser) return TNavigationAnswer::Refuse;
    return PageNavigation(target, byUser);
}

bool TUserGesture::Take(Clock::time_point now) noexcept {
    const bool fresh = last_ && now >= *last_ && now - *last_ <= kLifetime;
    last_.reset();
    return fresh;
}

}  // namespace tovu::browser
