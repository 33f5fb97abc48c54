// The frame the program's small dialogs share: a dialog frame with a title and a close button
// only, its size fixed to what its layout needs at the current font, centred on the screen.
#pragma once

#include <QDialog>

class QBoxLayout;
class QLayout;
class QPushButton;

namespace tovu {

class TFixedDialog : public QDialog {
public:
    explicit TFixedDialog(QWidget* parent = nullptr);

    // Asked before the dialog closes with OK; false keeps it open. Nothing is asked by default.
    [[nodiscard]] virtual bool FormCloseQuery() { return true; }
    // Closing with OK asks FormCloseQuery first.
    void done(int result) override;

protected:
    // "ОК", the default button, which closes with OK, and "Отмена", which closes with Cancel as
    // Esc does, in a row at the end of layout.
    struct TCloseButtons {
        QPushButton* Ok;
        QPushButton* Cancel;
    };
    TCloseButtons AddCloseButtons(QBoxLayout& layout);
    // Sets the dialog's layout, whose size the dialog then keeps.
    void SetFixedLayout(QLayout* layout);
    void showEvent(QShowEvent* event) override;
};

}  // namespace tovu
