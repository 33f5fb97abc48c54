// The file dialogs' list with its sizes and dates written the Russian way.
#pragma once

#include <QIdentityProxyModel>

class QFileDialog;

namespace tovu {

// Qt's file list writes sizes and dates in the system's language ("283 bytes", "21 Dec 2026"),
// which on a machine set to English is not the program's; this writes them with the program's
// locale: "283 Б", "1,50 кБ", "21.12.2026 21:24". Everything else reads through unchanged.
class TFileListTexts final : public QIdentityProxyModel {
public:
    explicit TFileListTexts(QObject* parent = nullptr) : QIdentityProxyModel(parent) {}

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
};

// A file's size as the list shows it, in the program's locale.
[[nodiscard]] QString FileSizeText(qint64 bytes);

// Puts the list in Qt's own dialog.
void UseFileListTexts(QFileDialog& dialog);

}  // namespace tovu
