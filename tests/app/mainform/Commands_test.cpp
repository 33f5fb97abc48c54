// The font, exit and close commands, and the temporary files removed with the window.
#include "MainFormFixture.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include "SettingsRegistry.h"
#include "ztSyntaxMemo.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tovu::testing {
namespace {

// The pixel size reaches the editor's font as a negative Height: 17 in the dialog's answer becomes
// -17 here. LineHeight above 17 shows that the editor recomputed its metrics instead of just
// storing the font.
TEST_F(MainFormTest, ChosenFontGoesToTheEditorAndTheSettingsAreWritten) {
    int saved = 0;
    Form().SaveSettings = [&saved] { ++saved; };
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPixelSize(17);
    dialogs_.FontAnswer = chosen;
    // Focus starts outside the editor, so the EditorHasFocus check at the end proves that the
    // command moved it there.
    FocusTabs();

    Press(Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);

    EXPECT_EQ(dialogs_.FontAsked, 1);
    EXPECT_EQ(dialogs_.FontOffered.family(), QStringLiteral("Courier New")) << "the dialog starts at the editor's font";
    EXPECT_EQ(dialogs_.FontOffered.pixelSize(), 13);
    EXPECT_EQ(Form().Editor().Font().Name, "DejaVu Sans Mono");
    EXPECT_EQ(Form().Editor().Font().Height, -17);
    EXPECT_GT(Form().Editor().LineHeight, 17) << "the editor measured the new font";
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(Form().EditorHasFocus());
    EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(MainFormTest, CancelledOrProportionalFontChangesNothingAndSavesNothing) {
    int saved = 0;
    Form().SaveSettings = [&saved] { ++saved; };
    const zt::TFont before = Form().Editor().Font();
    QFont proportional(QStringLiteral("DejaVu Sans"));
    proportional.setPixelSize(15);
    // The empty optional stands for a cancelled dialog, the second answer for a font that is
    // chosen but not fixed-width.
    for (const std::optional<QFont>& answer : {std::optional<QFont>(), std::optional<QFont>(proportional)}) {
        dialogs_.FontAnswer = answer;
        FocusTabs();
        Form().Item("FontMI")->trigger();
        EXPECT_EQ(Form().Editor().Font(), before);
        EXPECT_EQ(saved, 0);
        EXPECT_TRUE(dialogs_.Errors.empty()) << "the refusal is silent";
    }
    // Two questions asked means that both rounds really opened the dialog, so the unchanged font
    // does not come from a command that never ran.
    EXPECT_EQ(dialogs_.FontAsked, 2);
}

// The font is applied before the settings are written, so a failed write leaves the new font in
// place. The exception must not escape from the key press: its text ends up in Errors.
TEST_F(MainFormTest, AFailureToWriteTheSettingsIsShownAndTheProgramGoesOn) {
    Form().SaveSettings = [] { throw settings::ESettingsError("Нет доступа к файлу настроек"); };
    QFont chosen(QStringLiteral("Liberation Mono"));
    chosen.setPixelSize(14);
    dialogs_.FontAnswer = chosen;
    Press(Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(dialogs_.Errors, (std::vector<QString>{QStringLiteral("Нет доступа к файлу настроек")}));
    EXPECT_EQ(Form().Editor().Font().Name, "Liberation Mono");
    EXPECT_TRUE(Form().isVisible());

    // An error whose text is written for developers is shown in Russian.
    Form().SaveSettings = [] { throw std::out_of_range("vector::_M_range_check: __n (which is 7)"); };
    dialogs_.FontAnswer = chosen;
    Press(Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    // Errors still holds the message of the first failure, so the new one is at index 1. The
    // assertion stops the test before an index past the end is read.
    ASSERT_EQ(dialogs_.Errors.size(), 2u);
    EXPECT_EQ(dialogs_.Errors[1].toStdString(),
              "Команда не выполнена из-за внутренней ошибки программы. Подробности "
              "записаны в стандартный поток ошибок.");
    EXPECT_TRUE(Form().isVisible());
}

TEST_F(MainFormTest, ExitClosesTheWindowUnlessTheCloseQuestionKeepsItOpen) {
    bool allow = false;
    int closed = 0;
    // The answer is captured by reference, so setting allow later changes what the same callback
    // returns. A refusal must also leave OnClose uncalled.
    Form().OnCloseQuery = [&allow] { return allow; };
    Form().OnClose = [&closed] { ++closed; };

    Press(Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(closed, 0);

    allow = true;
    Form().Item("ExitMI")->trigger();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(closed, 1);
}

TEST_F(MainFormTest, TemporaryFilesAreDeletedWithTheWindowAndMissingOnesIgnored) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string first = dir.filePath(QStringLiteral("tovutemp.html")).toStdString();
    const std::string second = dir.filePath(QStringLiteral("другой.html")).toStdString();
    // The unnamed stream is destroyed at the end of the statement, so the file is complete and
    // closed before the window goes.
    std::ofstream(first) << "<p>";
    std::ofstream(std::filesystem::path(second)) << "<p>";
    // The missing file stands between two real ones, so the deletion of the last shows that a
    // failure does not end the loop.
    Form().TempFiles = {first, dir.filePath(QStringLiteral("missing.html")).toStdString(), second};
    // Destroying the window triggers the deletion. The temporary folder is still alive here, so
    // its own cleanup cannot be what removed the files.
    form_.reset();
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(second)));
}

}  // namespace
}  // namespace tovu::testing
