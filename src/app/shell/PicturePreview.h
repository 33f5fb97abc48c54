// The pane of a picture file dialog that shows the picture under the cursor and its pixel size.
#pragma once

#include <QWidget>

class QFileDialog;
class QLabel;

namespace tovu {

class TPicturePreview final : public QWidget {
public:
    explicit TPicturePreview(QWidget* parent = nullptr);

    // The picture at path, scaled down to fit, and "Размер: W × H"; both empty for a folder or a
    // file that is no picture.
    void ShowPicture(const QString& path);

    [[nodiscard]] QLabel* Picture() const noexcept { return picture_; }
    [[nodiscard]] QLabel* SizeText() const noexcept { return size_; }

protected:
    // A dialog that opens with a picture proposed shows it before the cursor moves.
    void showEvent(QShowEvent* event) override;

private:
    QLabel* picture_;
    QLabel* size_;
    // The path shown last (empty: nothing shown), so that the same file is not read twice over.
    QString shown_;
};

// Puts a preview beside the files of Qt's own dialog, following the file under the cursor and the
// name typed, and widens the dialog by the pane.
void AddPicturePreview(QFileDialog& dialog);

}  // namespace tovu
