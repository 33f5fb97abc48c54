// Hands the key presses of the main window's controls to the window before the controls see them.
#pragma once

#include <QObject>

namespace tovu {

class TMainForm;

// An application event filter: it sees a key before any widget and before the toolkit's own
// shortcuts, which follow neither the menus' search order nor their rule that hidden items answer.
class TKeyRouter final : public QObject {
public:
    // Installs itself on the application for as long as it lives.
    explicit TKeyRouter(TMainForm& form);
    ~TKeyRouter() override;
    TKeyRouter(const TKeyRouter&) = delete;
    TKeyRouter& operator=(const TKeyRouter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMainForm& form_;
    // The press the window acted on and let go on to the controls, until the next key event: its
    // deliveries to the parents of its control are not new presses.
    const QEvent* passedOn_ = nullptr;
};

}  // namespace tovu
