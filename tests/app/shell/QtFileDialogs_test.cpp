// The open and save dialogs: loaded as the document manager loads them, and a choice made in a
// dialog that was really shown.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include "ModalAnswer.h"
#include "QtFileDialogs.h"

namespace tovu::test {
namespace {

// Checks how a TztFileDialog request becomes a QFileDialog and how the user's choice gets back
// into the request. The tests that call BuildFileDialog read the properties of a dialog that is
// never shown. Those that call ExecuteOpen or ExecuteSave run a real modal dialog, so a
// TModalAnswer has to be constructed before the call to act on the dialog from inside it. All
// requests are built around one temporary folder, which is therefore also the folder expected in
// the results.
const std::string kFilter =
    "Файлы на языке HTML (*.htm;*.html)|*.htm;*.html|Шаблоны для препроцессора HTT (*.htt)|*.htt|"
    "Стилевые файлы (*.css)|*.css|Все файлы (*.*)|*.*";
// kFilter in Qt's form: each pair of description and masks becomes one string, with the masks
// parted by spaces instead of semicolons. *.* turns into *, which also matches names without a
// dot. The order has to stay that of kFilter, since FilterIndex 3 is checked against
// kNameFilters[2].
const QStringList kNameFilters = {"Файлы на языке HTML (*.htm *.html)", "Шаблоны для препроцессора HTT (*.htt)",
                                  "Стилевые файлы (*.css)", "Все файлы (*)"};

class FileDialogs : public ::testing::Test {
protected:
    // The open dialog as the main window sets it up.
    [[nodiscard]] zt::TztFileDialog OpenDialog(int filterIndex = 1) const {
        zt::TztFileDialog d;
        d.Title = "Загрузка Web-страницы";
        d.Filter = kFilter;
        // Counted from 1, so the default argument picks the HTML filter.
        d.FilterIndex = filterIndex;
        d.InitialDir = Folder();
        d.DefaultExt = "html";
        // With these options the built dialog is in ExistingFile mode and has a size grip; a
        // request left at its defaults gets AnyFile and no grip.
        d.Options = zt::ofPathMustExist | zt::ofFileMustExist | zt::ofEnableSizing;
        return d;
    }
    [[nodiscard]] zt::TztFileDialog SaveDialog(const std::string& proposed) const {
        zt::TztFileDialog d = OpenDialog();
        d.Title = "Сохранение веб-страницы";
        // Assigned, not added: the must-exist options of the open request have to go, because a
        // file to be saved need not exist yet.
        d.Options = zt::ofEnableSizing;
        d.FileName = proposed;
        return d;
    }
    [[nodiscard]] std::string Folder() const { return folder_.path().toStdString(); }
    // Makes an empty file and returns its full path in the form the dialog is expected to give
    // back. The file is closed when f goes out of scope.
    std::string Touch(const QString& name) const {
        QFile f(folder_.path() + u'/' + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName().toStdString();
    }

private:
    QTemporaryDir folder_;
};

TEST_F(FileDialogs, TheOpenDialogShowsTheTitleAndFilterAsGiven) {
    const auto dialog = BuildFileDialog(TFileDialogKind::Open, OpenDialog(3));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Загрузка Web-страницы"));
    // Qt's own dialog is made of widgets, which the tests below need to reach the name field; a
    // native one would have none.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(dialog->nameFilters(), kNameFilters);
    EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("Стилевые файлы (*.css)"));
    EXPECT_EQ(dialog->directory().absolutePath(), QString::fromStdString(Folder()));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("html"));
    EXPECT_TRUE(dialog->isSizeGripEnabled());
}

TEST_F(FileDialogs, AFilterIndexOutsideTheFilterSelectsTheFirst) {
    // The filter has four entries, so 1 to 4 are valid: 0 and -1 lie below the range, 5 is the
    // first index past it.
    for (const int index : {0, -1, 5, 100}) {
        const auto dialog = BuildFileDialog(TFileDialogKind::Open, OpenDialog(index));
        EXPECT_EQ(dialog->selectedNameFilter(), kNameFilters.front()) << index;
    }
    zt::TztFileDialog bare;
    const auto dialog = BuildFileDialog(TFileDialogKind::Open, bare);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_FALSE(dialog->isSizeGripEnabled());
}

TEST_F(FileDialogs, TheSaveDialogReplacesAFileWithoutAskingUnlessTold) {
    auto d = SaveDialog("Страница1");
    auto dialog = BuildFileDialog(TFileDialogKind::Save, d);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Сохранение веб-страницы"));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->nameFilters(), kNameFilters);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("html"));

    // The request is otherwise unchanged, so the difference in the overwrite option comes from
    // this flag alone.
    d.Options |= zt::ofOverwritePrompt;
    dialog = BuildFileDialog(TFileDialogKind::Save, d);
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST_F(FileDialogs, TheProposedNameStartsInItsOwnFolderOrInTheInitialOne) {
    // The folder must exist before the dialog is built: a proposed name keeps its own folder only
    // if that is there.
    QDir(QString::fromStdString(Folder())).mkdir("site");
    const std::string site = Folder() + "/site";
    // For example, site + "/index" starts in site and proposes site/index.html, while
    // "/no/such/folder/index" falls back to the initial folder and keeps just the name, giving
    // index.html there.
    const struct {
        std::string proposed;
        std::string folder;
    } cases[] = {
        {"Страница1", Folder()},
        {site + "/index", site},
        {"/no/such/folder/index", Folder()},
    };
    for (const auto& c : cases) {
        const auto dialog = BuildFileDialog(TFileDialogKind::Save, SaveDialog(c.proposed));
        EXPECT_EQ(dialog->directory().absolutePath(), QString::fromStdString(c.folder)) << c.proposed;
        // The name field holds the proposed name without its folder; the dialog adds the suffix.
        const QStringList chosen = dialog->selectedFiles();
        ASSERT_EQ(chosen.size(), 1) << c.proposed;
        EXPECT_EQ(chosen.front(), QString::fromStdString(c.folder) + u'/' +
                                      QFileInfo(QString::fromStdString(c.proposed)).fileName() + ".html");
    }
}

TEST_F(FileDialogs, AnOpenedFileComesBackWithItsFullPathAndFilter) {
    // The file has to be on disk, because a dialog in ExistingFile mode does not accept a name
    // that is missing.
    const std::string css = Touch("style.css");
    TQtFileDialogs dialogs;
    // Starts at the first filter while the answer selects kNameFilters[2], so the 3 expected at
    // the end can only come from the dialog.
    zt::TztFileDialog d = OpenDialog(1);
    QString title;
    TModalAnswer answer([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_TRUE(dialog);
        title = dialog->windowTitle();
        dialog->selectNameFilter(kNameFilters[2]);
        // Typed into the name field: the dialog's selectFile leaves a field that has the focus
        // alone, and the focus is there once the dialog is active.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        name->setText(QString::fromStdString(css));
        // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own checks still run.
        static_cast<QDialog*>(dialog)->accept();
    });
    ASSERT_TRUE(dialogs.ExecuteOpen(d));
    EXPECT_EQ(title, QStringLiteral("Загрузка Web-страницы"));
    EXPECT_EQ(d.FileName, css);
    EXPECT_EQ(d.FilterIndex, 3);
}

TEST_F(FileDialogs, ANameTypedWithoutExtensionIsSavedWithTheDefaultOne) {
    TQtFileDialogs dialogs;
    zt::TztFileDialog d = SaveDialog("Страница1");
    TModalAnswer answer([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->accept(); });
    ASSERT_TRUE(dialogs.ExecuteSave(d));
    EXPECT_EQ(d.FileName, Folder() + "/Страница1.html");
    EXPECT_EQ(d.FilterIndex, 1);
}

TEST_F(FileDialogs, ACancelledDialogLeavesTheRequestAsItWas) {
    TQtFileDialogs dialogs;
    for (const bool save : {false, true}) {
        zt::TztFileDialog d = save ? SaveDialog("index") : OpenDialog(2);
        TModalAnswer answer([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
        EXPECT_FALSE(save ? dialogs.ExecuteSave(d) : dialogs.ExecuteOpen(d));
        // OpenDialog sets no FileName, hence the empty string; the filter indexes 1 and 2 are
        // those the two requests began with.
        EXPECT_EQ(d.FileName, save ? "index" : "");
        EXPECT_EQ(d.FilterIndex, save ? 1 : 2);
    }
}

}  // namespace
}  // namespace tovu::test
