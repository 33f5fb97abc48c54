// `TFTypeForm` "Файлы-шаблоны": the editor of one preprocessor rule (the extension, the command,
// the description).
#pragma once

#include "FixedDialog.h"

class QLineEdit;
class QPushButton;

namespace tovu {

class TDialogHost;

class TFTypeForm final : public TFixedDialog {
public:
    explicit TFTypeForm(TDialogHost& host, QWidget* parent = nullptr);

    QLineEdit* MaskEdit = nullptr;
    QLineEdit* CmdEdit = nullptr;
    QLineEdit* DescrEdit = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    // Before closing with OK: the fields trimmed (the trimmed text stays in them), then an empty
    // extension or command is refused with the error box and the focus in that field.
    [[nodiscard]] bool FormCloseQuery() override;

protected:
    // The focus starts in the extension field at every opening.
    void showEvent(QShowEvent* event) override;

private:
    TDialogHost& host_;
};

}  // namespace tovu
