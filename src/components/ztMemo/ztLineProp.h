// The properties of one line: the caller's object, the colouring state and the attribute string.
#pragma once

#include <memory>
#include <string>

#include "ztObject.h"

namespace zt {

struct TLineProp {
    std::unique_ptr<TObject> UserObject;
    int LineStyle = 0;
    bool InComment = false;
    int OpenBracket = -1;
    bool AttrsValid = false;
    std::string Attrs;
};

// One entry of the line store. The slot holds either nothing, a TLineProp (which then carries the
// caller's object) or, before any property was set, the caller's object directly.
struct TMemoLine {
    std::string Text;
    std::unique_ptr<TLineProp> Prop;
    std::unique_ptr<TObject> Object;
};

}  // namespace zt
