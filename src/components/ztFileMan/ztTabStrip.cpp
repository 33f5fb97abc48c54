// The tab strip's shared behaviour: user selection, caption search, detaching from its manager.
#include "ztTabStrip.h"

#include "ztFileMan.h"
#include "ztTextCase.h"

namespace zt {

TztTabStrip::~TztTabStrip() {
    if (attachedTo_) attachedTo_->SetTabControl(nullptr);
}

void TztTabStrip::SelectByUser(int index) {
    if (index < 0 || index >= Count() || index == TabIndex()) return;
    if (OnChanging) OnChanging(*this);
    SetTabIndex(index);
    if (OnChange) OnChange(*this);
}

int TztTabStrip::IndexOfCaption(const std::string& caption) const {
    for (int i = 0; i < Count(); ++i)
        if (SameTextIgnoringCase(Caption(i), caption)) return i;
    return -1;
}

}  // namespace zt
