// Ctrl and the mouse wheel over the editor zoom it: its font grows or shrinks by a point a notch.
#pragma once

#include "FontZoom.h"

#include <QObject>

namespace tovu {

class TMainForm;

class TEditorZoom final : public QObject {
public:
    // Watches the form's editor view; the form outlives it.
    explicit TEditorZoom(TMainForm& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMainForm& form_;
    TWheelNotches notches_;
};

}  // namespace tovu
