// The program's icon, drawn from the picture the icon theme gets, at the sizes the desktop asks.
#include "ProgramIcon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace tovu {
namespace {

// How many opaque pixels of image have one channel well above the other two: thin lines are
// blended with what lies beside them, most at the small sizes.
int pixelsLeaningTo(const QImage& image, int (QColor::*channel)() const) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int values[] = {c.red(), c.green(), c.blue()};
            const int own = (c.*channel)();
            const int others = values[0] + values[1] + values[2] - own;
            if (c.alpha() > 200 && own > others / 2 + 60) ++count;
        }
    }
    return count;
}

TEST(ProgramIcon, APageWithARedTagOnItAtEverySize) {
    for (const int size : {16, 32, 48, 256}) {
        const QImage image = ProgramIcon().pixmap(QSize(size, size)).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // The corners around the page stay clear; the page is white inside a navy outline, with
        // the red "</>" on it.
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << size;
        EXPECT_EQ(image.pixelColor(size - 1, 0).alpha(), 0) << size;
        EXPECT_EQ(image.pixelColor(size * 3 / 10, size * 17 / 20), QColor(Qt::white)) << size;
        EXPECT_GT(pixelsLeaningTo(image, &QColor::blue), size) << size;
        EXPECT_GT(pixelsLeaningTo(image, &QColor::red), size / 2) << size;
    }
}

}  // namespace
}  // namespace tovu
