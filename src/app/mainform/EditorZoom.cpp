// Ctrl and the mouse wheel over the editor zoom it.
#include "EditorZoom.h"

#include "WindowCommands.h"
#include "WindowEditor.h"
#include "ztErrors.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

#include <QWheelEvent>

namespace tovu {

TEditorZoom::TEditorZoom(QObject& parent, TWindowEditor& editor, TWindowCommands& commands)
    : QObject(&parent), editor_(editor), commands_(commands) {
    editor_.EditorView()->installEventFilter(this);
}

bool TEditorZoom::eventFilter(QObject* watched, QEvent* event) {
    if (watched != editor_.EditorView() || event->type() != QEvent::Wheel) return false;
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if ((wheel->modifiers() & Qt::ControlModifier) == 0) {
        notches_.Reset();
        return false;
    }
    // Turned away from the user, the text grows.
    if (const int notches = notches_.Add(wheel->angleDelta().y()); notches != 0) {
        const zt::TFont zoomed = ZoomedFont(editor_.Editor().Font(), notches);
        // The same face at another height is monospaced still; the guard is for the silent abort
        // of one the platform measures otherwise at this size.
        commands_.Guarded([&] {
            if (!(zoomed == editor_.Editor().Font())) editor_.SetEditorFont(zoomed);
        });
    }
    return true;
}

}  // namespace tovu
