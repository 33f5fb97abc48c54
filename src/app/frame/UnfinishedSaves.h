// What the start does about saves a crash or a kill ended on the way: the temporary files they
// left beside the pages go, and a file that a save in place left half new and half old is
// finished or given back its old text, as the user chooses.
#pragma once

#include <string>

#include "ztInPlaceSave.h"
#include "ztMessageBoxes.h"

namespace tovu {

// The question about one save: what happened to the file, and what each answer does.
[[nodiscard]] std::string UnfinishedSaveQuestion(const zt::TUnfinishedSave& save);

// Everything the saves in stateFolder left that no running instance holds: stale temporary files
// removed, each unfinished save in place asked about in turn. Yes writes the new text, No puts
// the old one back (where it was kept; otherwise No waits for the next start, as Cancel does); a
// file that cannot be written is told with its reason and asked about again at the next start.
void ResolveUnfinishedSaves(const std::string& stateFolder, zt::TztMessageBoxes& boxes);

}  // namespace tovu
