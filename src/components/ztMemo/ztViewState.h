// Where a view stood in a document: what a tab keeps while another one is shown.
#pragma once

#include "ztSelection.h"

namespace zt {

struct TViewState {
    TCaretPos Caret;
    TSelection Selection;
    int TopLine = 0;
    int LeftCol = 0;
};

}  // namespace zt
