// Ctrl and the mouse wheel over the editor zoom it: its font grows or shrinks by a point a notch.
#pragma once

#include "FontZoom.h"

#include <QObject>

namespace tovu {

class TWindowCommands;
class TWindowEditor;

class TEditorZoom final : public QObject {
public:
    // Watches the window's editor view; a child of parent, which goes before the window's parts.
    TEditorZoom(QObject& parent, TWindowEditor& editor, TWindowCommands& commands);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TWindowEditor& editor_;
    TWindowCommands& commands_;
    TWheelNotches notches_;
};

}  // namespace tovu
