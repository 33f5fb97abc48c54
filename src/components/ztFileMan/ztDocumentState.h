// A tab's document: its text with its undo history, how its file is written, and where the view
// stood in it while another tab is current.
#pragma once

#include <memory>

#include "ztFileFormat.h"
#include "ztTextDocument.h"
#include "ztViewState.h"

namespace zt {

struct DocumentState {
    // None for a new, untitled page that has never been shown: entering its tab makes an empty
    // document for it. While the tab is current the editor shows this document.
    std::unique_ptr<TztTextDocument> Text;
    // The current tab's are the editor document's while the tab is current.
    TFileFormat Format;
    TViewState View;
};

}  // namespace zt
