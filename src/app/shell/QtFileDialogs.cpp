// The document manager's open and save dialogs over QFileDialog.
#include "QtFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "FileListTexts.h"
#include "PicturePreview.h"
#include "ztFileFilter.h"

namespace tovu {

namespace {

// Carries a file request into a QFileDialog and the user's choice back into the same request. The
// request is turned into a dialog, the dialog runs modally, and the chosen name and filter are
// written back only after it was accepted, so cancelling leaves the caller's values as they were.
// The filter index counts from 1 in the request and from 0 in Qt's list, so it is shifted by one
// in each direction.
QStringList nameFilters(const std::string& filter) {
    QStringList out;
    for (const std::string& f : zt::NameFilters(filter)) out.append(QString::fromStdString(f));
    return out;
}

// The folder the dialog starts in and the name it proposes: the proposed name's own folder, else
// the initial one; a folder that is gone is passed over.
void propose(QFileDialog& dialog, const zt::TztFileDialog& d) {
    const QString proposed = QString::fromStdString(d.FileName);
    const QFileInfo info(proposed);
    QStringList folders;
    if (proposed.contains(u'/')) folders << info.path();
    folders << QString::fromStdString(d.InitialDir);
    // The first folder that exists wins; when none does, the dialog stays in the folder it chose
    // by itself.
    for (const QString& folder : folders)
        if (!folder.isEmpty() && QDir(folder).exists()) {
            dialog.setDirectory(folder);
            break;
        }
    // Only the bare name is passed: a full path would also move the dialog to that path's folder.
    if (!proposed.isEmpty()) dialog.selectFile(info.fileName());
}

}  // namespace

std::unique_ptr<QFileDialog> BuildFileDialog(TFileDialogKind kind, const zt::TztFileDialog& d, QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    UseFileListTexts(*dialog);
    dialog->setWindowTitle(QString::fromStdString(d.Title));
    if (kind == TFileDialogKind::Open) {
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode((d.Options & zt::ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    } else {
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite, !(d.Options & zt::ofOverwritePrompt));
    }
    dialog->setSizeGripEnabled((d.Options & zt::ofEnableSizing) != 0);

    const QStringList filters = nameFilters(d.Filter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        // An index outside the list falls back to the first filter: with three filters, 3 selects
        // filters[2], while 0 or 4 selects filters[0].
        const qsizetype index = d.FilterIndex >= 1 && d.FilterIndex <= filters.size() ? d.FilterIndex - 1 : 0;
        dialog->selectNameFilter(filters[index]);
    }
    dialog->setDefaultSuffix(QString::fromStdString(d.DefaultExt));
    if (d.Options & zt::ofPicturePreview) AddPicturePreview(*dialog);
    propose(*dialog, d);
    return dialog;
}

void TakeChoice(const QFileDialog& dialog, zt::TztFileDialog& d) {
    const QStringList files = dialog.selectedFiles();
    d.FileName = files.isEmpty() ? std::string() : QDir::cleanPath(files.front()).toStdString();
    // Filters are matched by text, so of two equal ones the first is reported; with no match
    // d.FilterIndex keeps its value.
    const qsizetype filter = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    if (filter >= 0) d.FilterIndex = static_cast<int>(filter) + 1;
}

bool TQtFileDialogs::execute(TFileDialogKind kind, zt::TztFileDialog& d) {
    const std::unique_ptr<QFileDialog> dialog = BuildFileDialog(kind, d, parent_);
    if (dialog->exec() != QDialog::Accepted) return false;
    TakeChoice(*dialog, d);
    // An accepted dialog that names no file counts as cancelled.
    return !d.FileName.empty();
}

}  // namespace tovu
