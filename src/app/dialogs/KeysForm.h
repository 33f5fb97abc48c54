// `TKeysForm` "Горячие клавиши": the editor of one macro (the key with Ctrl and optionally Shift
// and Alt, and the text the combination inserts).
#pragma once

#include "FixedDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tovu {

class TDialogHost;

class TKeysForm final : public TFixedDialog {
public:
    explicit TKeysForm(TDialogHost& host, QWidget* parent = nullptr);

    QLineEdit* KeyEdit = nullptr;
    QCheckBox* cbCtrl = nullptr;
    QCheckBox* cbShift = nullptr;
    QCheckBox* cbAlt = nullptr;
    QLabel* KeyLabel = nullptr;
    QLineEdit* CmdEdit = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // "Ctrl+", "Shift+" and "Alt+" as checked, the key field's first character; "???" without one.
    [[nodiscard]] QString ShortcutText() const;

    // Every change of the key field and of the two boxes: KeyLabel shows ShortcutText.
    void KeyEditChange();
    // The focus has left the key field: it keeps its first character; when nothing is left the
    // error box says so and the focus goes back.
    void KeyEditExit();
    // Before closing with OK: both fields trimmed, then an empty key or text refused with the
    // error box and the focus in that field.
    [[nodiscard]] bool FormCloseQuery() override;

    // Fills the dialog for an opening: the boxes, the key, the text, and KeyLabel after them.
    void Fill(bool shift, bool alt, const QString& key, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The focus starts in the key field at every opening.
    void showEvent(QShowEvent* event) override;

private:
    // A typed Latin small letter enters the key field as the capital; true when it was typed here.
    bool KeyEditKeyPress(const QKeyEvent& event);

    TDialogHost& host_;
    // While an error box of the key field is up, the focus it takes is not a leaving of the field.
    bool reporting_ = false;
};

}  // namespace tovu
