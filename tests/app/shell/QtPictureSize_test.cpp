// Picture files measured as the picture command measures them, in every format the installed
// image plug-ins read, and files that are no picture.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "QtPictureSize.h"

namespace tovu::test {
namespace {

using authoring::TPictureSize;

class PictureSizeTest : public ::testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    QString Save(const QString& name, int width, int height, const char* format) const {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = folder_.filePath(name);
        EXPECT_TRUE(image.save(path, format)) << format;
        return path;
    }

private:
    QTemporaryDir folder_;
};

// A GIF of width by height, one colour: the headers the size is read from and a minimal image.
QByteArray Gif(quint16 width, quint16 height) {
    QByteArray gif("GIF89a");
    auto le16 = [&gif](quint16 v) {
        gif.append(char(v & 0xFF));
        gif.append(char(v >> 8));
    };
    le16(width);
    le16(height);
    gif.append("\x80\x00\x00", 3);  // a global table of two colours
    gif.append("\xFF\x00\x00\x00\x00\x00", 6);
    gif.append(',');
    le16(0);
    le16(0);
    le16(width);
    le16(height);
    gif.append('\0');
    gif.append("\x02\x02\x4C\x01\x00", 5);  // LZW: clear, 0, end of information
    gif.append(';');
    return gif;
}

// A JPEG of width by height whose header says how it is to be turned (EXIF orientation 1 to 8,
// as a camera writes it).
QByteArray JpegWithOrientation(int width, int height, quint16 orientation) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPEG"));
    // A big-endian TIFF block with one entry: tag 0x0112, type SHORT, count 1, the value.
    QByteArray exif("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    exif.append(char(orientation >> 8)).append(char(orientation & 0xFF)).append(QByteArray(6, '\0'));
    const int length = int(exif.size()) + 2;
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char(length >> 8)).append(char(length & 0xFF)).append(exif);
    // Right after the start-of-image marker.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

TEST_F(PictureSizeTest, EveryFormatTheLoaderReadsGivesItsSize) {
    struct Case {
        QString name;
        int width, height;
        const char* format;
    };
    const Case cases[] = {
        {"a.png", 120, 80, "PNG"}, {"a.jpg", 33, 44, "JPEG"},  {"a.jpeg", 5, 3, "JPEG"}, {"a.bmp", 7, 9, "BMP"},
        {"a.ico", 16, 32, "ICO"},  {"a.webp", 64, 48, "WEBP"}, {"a.PNG", 2, 3, "PNG"},
    };
    for (const Case& c : cases) {
        if (!QImageReader::supportedImageFormats().contains(QByteArray(c.format).toLower())) {
            ADD_FAILURE() << "no image plug-in for " << c.format << " (scripts/deps.sh installs them)";
            continue;
        }
        const QString path = Save(c.name, c.width, c.height, c.format);
        EXPECT_EQ(MeasurePicture(path), (TPictureSize{c.width, c.height})) << c.name.toStdString();
    }
    EXPECT_EQ(MeasurePicture(Write("a.gif", Gif(300, 200))), (TPictureSize{300, 200}));
    EXPECT_EQ(MeasurePicture(Write("a.svg",
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
                                   "<rect width=\"40\" height=\"30\" fill=\"red\"/></svg>")),
              (TPictureSize{40, 30}));
}

TEST_F(PictureSizeTest, APhotoStoredSidewaysIsMeasuredAsTheBrowserShowsIt) {
    // Orientations 5 to 8 turn the picture by a quarter: the browser shows 30 by 40.
    for (quint16 orientation = 1; orientation <= 8; ++orientation) {
        const QString path =
            Write(QStringLiteral("photo%1.jpg").arg(orientation), JpegWithOrientation(40, 30, orientation));
        const TPictureSize shown = orientation >= 5 ? TPictureSize{30, 40} : TPictureSize{40, 30};
        EXPECT_EQ(MeasurePicture(path), shown) << "orientation " << orientation;
    }
}

TEST_F(PictureSizeTest, APictureWithAnotherExtensionIsMeasuredByWhatItHolds) {
    const QString png = Save("png.gif", 12, 13, "PNG");
    EXPECT_EQ(MeasurePicture(png), (TPictureSize{12, 13}));
    const QString gif = Write("gif.picture", Gif(9, 8));
    EXPECT_EQ(MeasurePicture(gif), (TPictureSize{9, 8}));
}

TEST_F(PictureSizeTest, APngFileIsMeasuredFromItsHeaderAlone) {
    // Nothing after the header: the loader could not read it, the header reader does.
    QByteArray header("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\x01\x00\0\0\0\x50", 24);
    EXPECT_EQ(MeasurePicture(Write("header.png", header)), (TPictureSize{256, 80}));
    // A ".png" whose header is not a PNG header is not measured, whatever else it holds.
    const QString jpeg = Save("jpeg.png", 10, 10, "JPEG");
    EXPECT_EQ(MeasurePicture(jpeg), TPictureSize{});
}

TEST_F(PictureSizeTest, AFileThatIsNoPictureHasNoSize) {
    const QString cases[] = {
        Write("notes.txt", "no picture here"),    Write("empty.gif", ""),
        Write("cut.gif", Gif(10, 10).left(8)),    Write("cut.jpg", QByteArray("\xFF\xD8\xFF", 3)),
        Write("text.bmp", "BM but nothing more"), Write("bad.svg", "<svg"),
    };
    for (const QString& path : cases) EXPECT_EQ(MeasurePicture(path), TPictureSize{}) << path.toStdString();
    EXPECT_EQ(MeasurePicture("/no/such/folder/a.gif"), TPictureSize{});
    EXPECT_EQ(MeasurePicture(QString()), TPictureSize{});
}

}  // namespace
}  // namespace tovu::test
