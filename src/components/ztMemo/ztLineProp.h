// The properties of one line: the caller's object, the colouring state and the attribute string.
#pragma once

#include <memory>
#include <string>

#include "ztLineAttrs.h"
#include "ztObject.h"

namespace zt {

// Every line holds one; its initial values are what a line without properties reads as.
// The attribute string comes second so that the small fields fill the end of its block.
struct TLineProp {
    std::unique_ptr<TObject> UserObject;
    [[no_unique_address]] TLineAttrs Attrs;
    int LineStyle = 0;
    int OpenBracket = -1;
    bool InComment = false;
    bool AttrsValid = false;
};

// One entry of the line store: the text and its properties side by side, so that a line costs
// two blocks (text and attributes) and no more.
struct TMemoLine {
    std::string Text;
    TLineProp Prop;
};

static_assert(sizeof(TMemoLine) <= 64, "a line entry should stay within one cache line");

}  // namespace zt
