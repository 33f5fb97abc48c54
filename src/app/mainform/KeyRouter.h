// Hands the key presses of the main window's controls to the window before the controls see them.
#pragma once

#include "ztKeys.h"

#include <QObject>

class QWidget;

namespace tovu {

// What the router asks of the window it serves.
class TKeyTarget {
public:
    // A key press on one of the window's controls; true when it is consumed and must not reach
    // the control.
    virtual bool KeyPressed(zt::TShortcut key) = 0;
    // Whether a shortcut override for the key must be accepted, so that no toolkit shortcut takes
    // a key the window carries.
    [[nodiscard]] virtual bool CarriesKey(zt::TShortcut key) const = 0;

protected:
    ~TKeyTarget() = default;
};

// An application event filter: it sees a key before any widget and before the toolkit's own
// shortcuts, which follow neither the menus' search order nor their rule that hidden items answer.
class TKeyRouter final : public QObject {
public:
    // Installs itself on the application for as long as it lives; the keys of window's controls
    // go to target first. Both outlive the router.
    TKeyRouter(QWidget& window, TKeyTarget& target);
    ~TKeyRouter() override;
    TKeyRouter(const TKeyRouter&) = delete;
    TKeyRouter& operator=(const TKeyRouter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    TKeyTarget& target_;
    // The press the window acted on and let go on to the controls, until the next key event: its
    // deliveries to the parents of its control are not new presses.
    const QEvent* passedOn_ = nullptr;
};

}  // namespace tovu
