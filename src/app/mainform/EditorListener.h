// What a part of the main window hears of the editor and of the settings that concern it.
#pragma once

namespace tovu {

class TEditorListener {
public:
    // The text changed, by typing, a command, an undo, or a document loaded or entered.
    virtual void EditorTextChanged() {}
    // The caret moved.
    virtual void EditorCaretMoved() {}
    // Another document is shown (a tab entered, a file opened, a new page).
    virtual void EditorDocumentShown() {}
    // The settings were read at the start or changed in the settings dialog.
    virtual void EditorSettingsChanged() {}

protected:
    ~TEditorListener() = default;
};

}  // namespace tovu
