// The picture file dialog's preview pane.
#include "PicturePreview.h"

#include "QtPictureSize.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

namespace tovu {

namespace {

// The room the picture is scaled into.
constexpr int kPictureSide = 180;

// The picture read at no more than the room it gets: a large JPEG is then decoded at the smaller
// size directly.
[[nodiscard]] QImage Thumbnail(const QString& path) {
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize room(kPictureSide, kPictureSide);
    const QSize full = reader.size();
    if (full.isValid() && (full.width() > room.width() || full.height() > room.height()))
        reader.setScaledSize(full.scaled(room, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.width() > room.width() || image.height() > room.height())
        image = image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace

TPicturePreview::TPicturePreview(QWidget* parent)
    : QWidget(parent), picture_(new QLabel(this)), size_(new QLabel(this)) {
    setObjectName(QStringLiteral("PicturePreview"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setFixedSize(kPictureSide + 4, kPictureSide + 4);
    picture_->setFrameShape(QFrame::StyledPanel);
    size_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture_);
    layout->addWidget(size_);
    layout->addStretch(1);
}

void TPicturePreview::ShowPicture(const QString& path) {
    // A click in the list both makes the file current and writes its name into the name field.
    if (path == shown_) return;
    shown_ = path;
    picture_->clear();
    size_->clear();
    if (path.isEmpty() || !QFileInfo(path).isFile()) return;
    const QImage image = Thumbnail(path);
    if (!image.isNull()) picture_->setPixmap(QPixmap::fromImage(image));
    const authoring::TPictureSize size = MeasurePicture(path);
    if (size.Known()) size_->setText(QStringLiteral("Размер: %1 × %2").arg(size.Width).arg(size.Height));
}

void TPicturePreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (const auto* dialog = qobject_cast<const QFileDialog*>(parentWidget())) {
        const QStringList chosen = dialog->selectedFiles();
        ShowPicture(chosen.isEmpty() ? QString() : chosen.front());
    }
}

void AddPicturePreview(QFileDialog& dialog) {
    auto* preview = new TPicturePreview(&dialog);
    // Qt's own dialog lays its parts out on a grid: the preview takes a column of its own at the right.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &TPicturePreview::ShowPicture);
    // A name typed in the dialog's name field selects its file without making it current; the
    // preview follows the field too, found by the name Qt's own dialog gives it.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        QObject::connect(name, &QLineEdit::textChanged, preview, [&dialog, preview](const QString& typed) {
            preview->ShowPicture(typed.isEmpty() ? QString() : dialog.directory().absoluteFilePath(typed));
        });
    }
    // The pane is added to the room the files had.
    dialog.resize(dialog.width() + preview->sizeHint().width(), dialog.height());
}

}  // namespace tovu
