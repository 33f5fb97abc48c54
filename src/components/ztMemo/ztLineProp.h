// The properties of one line as the line store reports them: the colouring state and the
// attribute string. The store keeps them packed in its line entries; this is a copy.
#pragma once

#include <string>

namespace zt {

// A line that never had properties set reads as these initial values.
struct TLineProp {
    int LineStyle = 0;
    int OpenBracket = -1;
    bool InComment = false;
    bool AttrsValid = false;
    std::string Attrs;
};

}  // namespace zt
