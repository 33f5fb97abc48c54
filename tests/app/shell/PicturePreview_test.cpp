// The picture file dialog's preview: beside the files, following the file under the cursor.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTemporaryDir>

#include "PicturePreview.h"
#include "QtFileDialogs.h"

namespace tovu::test {
namespace {

// The preview pane of dialog, nullptr when it has none.
TPicturePreview* PreviewOf(const QFileDialog& dialog) {
    // The result is also null when a child of that name is not a TPicturePreview.
    return dynamic_cast<TPicturePreview*>(dialog.findChild<QWidget*>(QStringLiteral("PicturePreview")));
}

// Gives a test its own temporary folder and helpers that fill it. GoogleTest builds a new fixture
// for each test, so files never carry over from one to another.
class PicturePreviewTest : public ::testing::Test {
protected:
    QString Picture(const QString& name, int width, int height) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = folder_.filePath(name);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // needs a void function.
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QString Text(const QString& name) const {
        QFile file(folder_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // The file is closed when the local QFile goes out of scope, so the caller gets the path
        // of a finished file.
        return file.fileName();
    }
    [[nodiscard]] QString Folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

TEST_F(PicturePreviewTest, ThePictureIsShownScaledDownWithItsPixelSize) {
    TPicturePreview preview;
    preview.ShowPicture(Picture("wide.png", 900, 300));
    EXPECT_EQ(preview.SizeText()->text(), QStringLiteral("Размер: 900 × 300"));
    const QPixmap shown = preview.Picture()->pixmap();
    ASSERT_FALSE(shown.isNull());
    // 900 pixels are brought down to 180, a fifth, so the height of 300 becomes 60 and the
    // proportions hold.
    EXPECT_EQ(shown.width(), 180);
    EXPECT_EQ(shown.height(), 60);

    preview.ShowPicture(Picture("small.png", 20, 10));
    EXPECT_EQ(preview.SizeText()->text(), QStringLiteral("Размер: 20 × 10"));
    EXPECT_EQ(preview.Picture()->pixmap().size(), QSize(20, 10)) << "a small picture keeps its size";
}

TEST_F(PicturePreviewTest, AFileThatIsNoPictureOrAFolderShowsNothing) {
    TPicturePreview preview;
    for (const QString& path : {Text("notes.txt"), Folder(), QString()}) {
        // A real picture goes first in each round, so an empty pane afterwards proves that the old
        // one was cleared and not that nothing was ever shown.
        preview.ShowPicture(Picture("first.png", 4, 4));
        preview.ShowPicture(path);
        EXPECT_TRUE(preview.Picture()->pixmap().isNull()) << path.toStdString();
        EXPECT_TRUE(preview.SizeText()->text().isEmpty()) << path.toStdString();
    }
}

TEST_F(PicturePreviewTest, APictureDialogHasThePreviewBesideItsFilesAndOthersHaveNone) {
    zt::TztFileDialog d;
    d.Title = "Выбор рисунка";
    d.Filter = "Рисунки Web (*.gif;*.jpg;*.png)|*.gif;*.jpg;*.png|Все файлы (*.*)|*.*";
    d.DefaultExt = "gif";
    d.InitialDir = Folder().toStdString();
    d.Options = zt::ofPathMustExist | zt::ofFileMustExist;
    // The dialog is a temporary that lives until the end of this statement, long enough for the
    // pointer to be compared with null.
    EXPECT_EQ(PreviewOf(*BuildFileDialog(TFileDialogKind::Open, d)), nullptr);

    d.Options |= zt::ofPicturePreview;
    const auto dialog = BuildFileDialog(TFileDialogKind::Open, d);
    // The filter's semicolons become the spaces Qt expects, and "*.*" becomes "*", which also
    // matches names without a dot.
    EXPECT_EQ(dialog->nameFilters(), (QStringList{"Рисунки Web (*.gif *.jpg *.png)", "Все файлы (*)"}));
    TPicturePreview* preview = PreviewOf(*dialog);
    ASSERT_NE(preview, nullptr);
    // indexOf gives -1 for a widget the layout does not hold; being a child of the dialog alone
    // would not place the pane.
    EXPECT_GE(dialog->layout()->indexOf(preview), 0) << "laid out with the dialog's own parts";

    // The signal is emitted by hand in place of a cursor move. The label is read straight after,
    // so the preview has to be updated within the emit.
    emit dialog->currentChanged(Picture("pic.png", 120, 80));
    EXPECT_EQ(preview->SizeText()->text(), QStringLiteral("Размер: 120 × 80"));
    emit dialog->currentChanged(Text("notes.txt"));
    EXPECT_TRUE(preview->SizeText()->text().isEmpty());

    // A name typed into the name field: the file it names, in the dialog's folder or anywhere.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    Picture("typed.png", 30, 20);
    // "typed" stays empty although typed.png exists: the name is taken as it stands, with no
    // extension tried. The last picture is given by its full path, and an empty name clears the
    // pane.
    for (const auto& [typed, shown] : {std::pair<QString, QString>{"typed.png", "Размер: 30 × 20"},
                                       {"typed", ""},
                                       {Picture("other.png", 5, 6), "Размер: 5 × 6"},
                                       {"", ""}}) {
        // setText raises textChanged but not textEdited, so a preview that listened only to the
        // latter would miss these names.
        name->setText(typed);
        EXPECT_EQ(preview->SizeText()->text(), shown) << typed.toStdString();
        EXPECT_EQ(preview->Picture()->pixmap().isNull(), shown.isEmpty()) << typed.toStdString();
    }
}

TEST_F(PicturePreviewTest, ADialogThatOpensWithAPictureProposedShowsIt) {
    zt::TztFileDialog d;
    d.InitialDir = Folder().toStdString();
    d.Options = zt::ofFileMustExist | zt::ofPicturePreview;
    // The proposed name is a full path, and no signal is emitted by the test, so the picture must
    // come from opening the dialog itself.
    d.FileName = Picture("last.png", 40, 30).toStdString();
    const auto dialog = BuildFileDialog(TFileDialogKind::Open, d);
    // show() returns at once where exec() would block the test.
    dialog->show();
    EXPECT_EQ(PreviewOf(*dialog)->SizeText()->text(), QStringLiteral("Размер: 40 × 30"));
    dialog->hide();
}

}  // namespace
}  // namespace tovu::test
