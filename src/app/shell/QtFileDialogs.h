// The document manager's open and save dialogs over QFileDialog.
#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

#include "ztFileDialogs.h"

class QFileDialog;

namespace tovu {

enum class TFileDialogKind { Open, Save };

// The dialog loaded from d, not yet shown. Qt's own dialog rather than the desktop's, so that the
// title and the filter's descriptions show as given: the filter as name filters with entry
// d.FilterIndex selected, d.DefaultExt as the default suffix, and d.FileName proposed (a name
// with a folder starts in that folder, one without, or whose folder is gone, in d.InitialDir).
// An open dialog with ofFileMustExist takes only existing files; a save dialog asks before
// replacing a file only with ofOverwritePrompt; ofEnableSizing gives the size grip; ofPicturePreview
// a pane that shows the picture under the cursor with its size.
[[nodiscard]] std::unique_ptr<QFileDialog> BuildFileDialog(TFileDialogKind kind, const zt::TztFileDialog& d,
                                                           QWidget* parent = nullptr);

// What an accepted dialog hands back: d.FileName the chosen file's full path, d.FilterIndex the
// chosen filter (1-based).
void TakeChoice(const QFileDialog& dialog, zt::TztFileDialog& d);

class TQtFileDialogs final : public zt::TztFileDialogs {
public:
    explicit TQtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}

    bool ExecuteOpen(zt::TztFileDialog& d) override { return execute(TFileDialogKind::Open, d); }
    bool ExecuteSave(zt::TztFileDialog& d) override { return execute(TFileDialogKind::Save, d); }

private:
    bool execute(TFileDialogKind kind, zt::TztFileDialog& d);

    QPointer<QWidget> parent_;
};

}  // namespace tovu
