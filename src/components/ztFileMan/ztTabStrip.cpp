// The tab strip's shared behaviour: user selection, caption search, telling its end.
#include "ztTabStrip.h"

#include "ztTextCase.h"

namespace zt {

TztTabStrip::~TztTabStrip() {
    if (events_) events_->StripGone();
}

void TztTabStrip::SelectByUser(int index) {
    if (index < 0 || index >= Count() || index == TabIndex()) return;
    if (events_) events_->TabLeaving();
    SetTabIndex(index);
    if (events_) events_->TabEntered();
}

int TztTabStrip::IndexOfCaption(const std::string& caption) const {
    for (int i = 0; i < Count(); ++i)
        if (SameTextIgnoringCase(Caption(i), caption)) return i;
    return -1;
}

}  // namespace zt
