// The file dialogs' list with its sizes and dates written the Russian way.
#include "FileListTexts.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLocale>

namespace tovu {

namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

}  // namespace

QString FileSizeText(qint64 bytes) {
    const QLocale locale;
    // Qt's Russian unit for a count of bytes ("байты") does not agree with most numbers; the
    // abbreviation matches the larger units.
    if (bytes < 1024) return locale.toString(bytes) + QStringLiteral(" Б");
    return locale.formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

QVariant TFileListTexts::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || !index.isValid()) return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    switch (index.column()) {
        case kSizeColumn:
            // A folder has no size in the list.
            if (files->isDir(source)) break;
            return FileSizeText(files->size(source));
        case kDateColumn: return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        default: break;
    }
    return QIdentityProxyModel::data(index, role);
}

void UseFileListTexts(QFileDialog& dialog) { dialog.setProxyModel(new TFileListTexts(&dialog)); }

}  // namespace tovu
