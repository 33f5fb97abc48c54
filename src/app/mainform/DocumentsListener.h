// What a part of the main window hears of the documents.
#pragma once

#include <string>

namespace tovu {

class TDocumentsListener {
public:
    // The user changed the current document's text (typing, a command, an undo; not a document
    // being loaded or entered).
    virtual void DocumentEdited() {}
    // The current document may be another one, or have another name: a tab was entered, a file
    // opened, a page made, a document saved under a name.
    virtual void CurrentDocumentChanged() {}
    // The current document was written to path.
    virtual void DocumentWritten(const std::string& /*path*/) {}
    // A file was opened or saved in folder.
    virtual void DocumentFolderChanged(const std::string& /*folder*/) {}

protected:
    ~TDocumentsListener() = default;
};

}  // namespace tovu
