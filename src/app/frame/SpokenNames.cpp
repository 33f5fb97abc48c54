// What a screen reader calls the parts of the main window that show no caption of their own.
#include "SpokenNames.h"

namespace tovu {

std::string EditorSpokenName(std::string_view documentName) {
    std::string name(kEditorSpokenName);
    if (!documentName.empty()) {
        name += ": ";
        name += documentName;
    }
    return name;
}

}  // namespace tovu
