// What the main window's parts use of its one editor: the control, the widget that shows it,
// its gutter and font, and the news of its changes.
#pragma once

class TztMemoWidget;

namespace zt {
class TztSyntaxMemo;
struct TFont;
}  // namespace zt

namespace tovu {

class TEditorGutter;
class TEditorListener;

class TWindowEditor {
public:
    [[nodiscard]] virtual zt::TztSyntaxMemo& Editor() noexcept = 0;
    // The widget that shows the editor and takes the focus for it.
    [[nodiscard]] virtual TztMemoWidget* EditorView() const noexcept = 0;
    // The editor's gutter, which also marks the lines with hints.
    [[nodiscard]] virtual TEditorGutter& Gutter() noexcept = 0;
    // The editor's font: its cells measured anew, the gutter of line numbers following them. A
    // face that is not monospaced ends the action with the silent abort, the font unchanged.
    virtual void SetEditorFont(const zt::TFont& font) = 0;
    // Line numbers in the editor's gutter, or none.
    virtual void ShowLineNumbers(bool shown) = 0;

    // The parts of the window that follow the editor: each hears every change, caret move and
    // document shown, and the settings; a listener removes itself before it goes.
    virtual void AddEditorListener(TEditorListener* listener) = 0;
    virtual void RemoveEditorListener(TEditorListener* listener) = 0;
    // Tells the listeners that the settings were read or changed.
    virtual void NotifySettingsChanged() = 0;
    // The caret's position shown, and the listeners told that the caret moved (and, the first
    // time, which document the editor shows).
    virtual void EditorMoveCursor() = 0;

protected:
    ~TWindowEditor() = default;
};

}  // namespace tovu
