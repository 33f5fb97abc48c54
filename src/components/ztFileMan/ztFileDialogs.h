// The open and save dialogs as the document manager sees them; the platform layer runs them.
#pragma once

#include <string>

namespace zt {

// Dialog options; only the ones the program sets.
enum TOpenOption : unsigned {
    ofOverwritePrompt = 1u << 0,  // ask before an existing file is replaced
    ofPathMustExist = 1u << 1,
    ofFileMustExist = 1u << 2,
    ofEnableSizing = 1u << 3,
    ofPicturePreview = 1u << 4,  // a pane beside the files shows the picture under the cursor and its size
};
using TOpenOptions = unsigned;

// What a dialog is loaded with before it runs, and what it hands back.
struct TztFileDialog {
    std::string Title;
    std::string Filter;   // "description|masks|..."; NameFilters() gives Qt's form
    int FilterIndex = 1;  // 1-based
    std::string InitialDir;
    std::string DefaultExt;  // without dot or star ("html"), as QFileDialog::setDefaultSuffix takes it
    TOpenOptions Options = 0;
    std::string FileName;  // proposed on entry; the chosen file's full path on OK
};

class TztFileDialogs {
public:
    virtual ~TztFileDialogs() = default;
    // Each runs its dialog modally: true with dialog.FileName (and FilterIndex) set to the choice,
    // false on Cancel.
    virtual bool ExecuteOpen(TztFileDialog& dialog) = 0;
    virtual bool ExecuteSave(TztFileDialog& dialog) = 0;
};

}  // namespace zt
