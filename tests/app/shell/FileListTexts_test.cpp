// The file dialogs' list: sizes and dates in the program's language whatever the system's is.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "FileListTexts.h"
#include "QtFileDialogs.h"
#include "ShellTestEnvironment.h"

namespace tovu::test {
namespace {

// The program's locale for one test, the machine's one (English here) being the system's.
class RussianLocale {
public:
    // old_ is initialised before this body runs, so it already holds the previous default when the
    // new one is set.
    RussianLocale() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
    ~RussianLocale() { QLocale::setDefault(old_); }
    // A copy would restore the old locale from its own destructor, possibly while the test still
    // needs the Russian one.
    RussianLocale(const RussianLocale&) = delete;
    RussianLocale& operator=(const RussianLocale&) = delete;

private:
    // A default-constructed QLocale takes the default locale of that moment, which is how the
    // value to restore is captured.
    QLocale old_;
};

TEST(FileListTexts, SizesAreInRussianUnits) {
    RussianLocale russian;
    const struct {
        qint64 bytes;
        const char* text;
    } cases[] = {
        {0, "0 Б"}, {1, "1 Б"}, {283, "283 Б"}, {1023, "1\u00a0023 Б"}, {1536, "1,50 кБ"}, {2000000, "1,91 МБ"},
    };
    // Units step by 1024: 1536 / 1024 gives 1,50 and 2000000 / 1048576 gives 1,91. 1023 is still
    // in bytes, with a no-break space between the digit groups.
    for (const auto& c : cases) EXPECT_EQ(FileSizeText(c.bytes), QString::fromUtf8(c.text)) << c.bytes;
}

TEST(FileListTexts, TheDialogListsSizesAndDatesInTheProgramsLanguage) {
    RussianLocale russian;
    QTemporaryDir folder;
    QFile page(folder.filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(QByteArray(283, 'x'));
    // Closing flushes the buffered bytes, so the dialog finds the full 283 on disk.
    page.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("img")));

    zt::TztFileDialog d;
    d.Filter = "Все файлы (*.*)|*.*";
    d.InitialDir = folder.path().toStdString();
    const auto dialog = BuildFileDialog(TFileDialogKind::Open, d);
    // The list is found by the object name it has in Qt's own widget dialog; a native dialog would
    // have no such child.
    const auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    const QAbstractItemModel& list = *view->model();
    const auto rowOf = [&](const QString& name) {
        // Rows are counted below the view's root index, asked for again at each call because the
        // list fills up while the test waits.
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < list.rowCount(root); ++row)
            if (list.index(row, 0, root).data().toString() == name) return list.index(row, 0, root);
        return QModelIndex();
    };
    // The list is read in the background.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowOf("index.html").isValid() && rowOf("img").isValid(); }));

    const QModelIndex file = rowOf("index.html");
    EXPECT_EQ(file.siblingAtColumn(1).data().toString(), QStringLiteral("283 Б"));
    const QDateTime modified = QFileInfo(page.fileName()).lastModified();
    // QLocale() is the Russian one here, through the guard at the top of the test.
    EXPECT_EQ(file.siblingAtColumn(3).data().toString(), QLocale().toString(modified, QLocale::ShortFormat));
    // The literal pattern fixes the visible form, which the comparison with the locale's own short
    // format would not do.
    EXPECT_EQ(file.siblingAtColumn(3).data().toString(), modified.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    // A folder has no size; its kind reads as before.
    const QModelIndex img = rowOf("img");
    EXPECT_EQ(img.siblingAtColumn(1).data().toString(), QString());
    EXPECT_FALSE(img.siblingAtColumn(2).data().toString().isEmpty());
}

}  // namespace
}  // namespace tovu::test
