// What the document controller asks of the window it works in: the window shows what the
// controller decides (the modified mark, the caption, the caret's position) and hears what
// happened to the documents' files.
#pragma once

#include <string>

namespace tovu {

class TDocumentWindow {
public:
    // The current document has changes not saved, or has none any more (the mark beside the
    // caret's position and on its tab).
    virtual void ShowModified(bool modified) = 0;
    // The caption for the current document, which may be another one or have another name now.
    virtual void ShowCaption(const std::string& caption) = 0;
    // The caret's position, after a document was made, opened or read again.
    virtual void ShowCaretPosition() = 0;
    // A file was opened or saved: it heads the recent files.
    virtual void AddToHistory(const std::string& path) = 0;
    // A file was opened or saved in folder: the window's other dialogs start there too.
    virtual void FolderChanged(const std::string& folder) = 0;
    // The current document was written to path.
    virtual void FileWritten(const std::string& path) = 0;
    // Something the user must know about a file just opened or read again, told once the
    // command is over.
    virtual void Warn(const std::string& message) = 0;
    // Another tab's document has become current.
    virtual void DocumentEntered() = 0;
    // The encoding setting, read each time a document is made: "UTF8" makes it UTF-8, anything
    // else a code-page document.
    [[nodiscard]] virtual std::string NewFileEncoding() const = 0;

protected:
    ~TDocumentWindow() = default;
};

}  // namespace tovu
