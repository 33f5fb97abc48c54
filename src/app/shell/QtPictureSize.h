// A picture file's pixel size: the PNG header for a ".png" file, the image loader's header reading
// for every other format its plug-ins know.
#pragma once

#include "PictureSize.h"

#include <QString>

namespace tovu {

// -1 and -1 when the file is no picture the program can measure (unknown format, damaged, gone).
// Nothing beyond the header is decoded where the format's plug-in reads the size from it. The
// sides are those of the picture as shown, turned as its orientation in the header says.
[[nodiscard]] authoring::TPictureSize MeasurePicture(const QString& path);

}  // namespace tovu
