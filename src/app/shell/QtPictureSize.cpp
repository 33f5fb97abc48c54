// A picture file's pixel size.
#include "QtPictureSize.h"

#include <QImage>
#include <QImageReader>

namespace tovu {

authoring::TPictureSize MeasurePicture(const QString& path) {
    if (path.isEmpty()) return {};
    const std::string file = path.toStdString();
    if (authoring::IsPngFileName(file)) return authoring::ReadPngSize(file);
    QImageReader reader(path);
    if (!reader.canRead()) return {};
    QSize size = reader.size();
    // A plug-in that cannot tell the size from the header gives it once the picture is read.
    if (!size.isValid() && !reader.supportsOption(QImageIOHandler::Size)) size = reader.read().size();
    if (!size.isValid() || size.isEmpty()) return {};
    // A photo stored sideways with its orientation in the header (as phones write it) is shown
    // turned by the browser; width and height must be the sides as shown, or it is squeezed.
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    return {size.width(), size.height()};
}

}  // namespace tovu
