// The font, exit and close commands.
#include "MainFormFixture.h"

#include <QAction>
#include <QApplication>

#include "SettingsRegistry.h"
#include "WindowDocuments.h"
#include "ztSyntaxMemo.h"

#include <functional>
#include <stdexcept>

namespace tovu::testing {
namespace {

// The window's documents as these commands meet them: the close question answered as the test
// says, and the settings written and the close noted.
class TNotedDocuments final : public TWindowDocuments {
public:
    // These answers are fixed: no file name, no current name, neither UTF-8 nor UTF-16. The
    // commands under test therefore meet an unnamed document in the code page, and only the close
    // question and the saving vary between tests.
    [[nodiscard]] std::string PageFileName() const override { return {}; }
    [[nodiscard]] bool IsUtf8() const noexcept override { return false; }
    [[nodiscard]] bool IsUtf16() const noexcept override { return false; }
    [[nodiscard]] std::string CurrentName() const override { return {}; }
    void UpdateCaption() override {}
    [[nodiscard]] bool FormCloseQuery() override { return AllowClose; }
    void FormClose() override { ++Closed; }
    void SaveSettings() override {
        // The count grows before the fault is thrown, so a failed write still shows in Saved as an
        // attempt.
        ++Saved;
        if (SaveFault) SaveFault();
    }

    bool AllowClose = true;
    int Closed = 0;
    int Saved = 0;
    // Thrown from by the writing, when set.
    std::function<void()> SaveFault;
};

class CommandsTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // The base SetUp runs before Form() is used here. The window is given the address of a
        // member, not an object of its own.
        Form().AttachDocuments(&Documents);
    }

    // Outlives the window, which the fixture's own TearDown takes down.
    TNotedDocuments Documents;
};

TEST_F(CommandsTest, ChosenFontGoesToTheEditorAndTheSettingsAreWritten) {
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPixelSize(17);
    dialogs_.FontAnswer = chosen;
    // The focus starts on the tabs, so the check that the editor has it at the end shows that the
    // command moved it there.
    FocusTabs();

    Press(Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);

    EXPECT_EQ(dialogs_.FontAsked, 1);
    EXPECT_EQ(dialogs_.FontOffered.family(), QStringLiteral("Courier New")) << "the dialog starts at the editor's font";
    EXPECT_EQ(dialogs_.FontOffered.pixelSize(), 13);
    EXPECT_EQ(Form().Editor().Font().Name, "DejaVu Sans Mono");
    // A font sized in pixels is held as a negative Height: 17 pixels become -17.
    EXPECT_EQ(Form().Editor().Font().Height, -17);
    EXPECT_GT(Form().Editor().LineHeight, 17) << "the editor measured the new font";
    EXPECT_EQ(Documents.Saved, 1);
    EXPECT_TRUE(Form().EditorHasFocus());
    EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(CommandsTest, CancelledOrProportionalFontChangesNothingAndSavesNothing) {
    // A copy taken before the loop, so both rounds are compared with the font the editor started
    // with.
    const zt::TFont before = Form().Editor().Font();
    QFont proportional(QStringLiteral("DejaVu Sans"));
    proportional.setPixelSize(15);
    // The first round answers with no font, as Cancel does; the second with a font that is not
    // fixed-pitch. Saved is never reset, so zero after the second round covers both.
    for (const std::optional<QFont>& answer : {std::optional<QFont>(), std::optional<QFont>(proportional)}) {
        dialogs_.FontAnswer = answer;
        FocusTabs();
        Form().Item("FontMI")->trigger();
        EXPECT_EQ(Form().Editor().Font(), before);
        EXPECT_EQ(Documents.Saved, 0);
        EXPECT_TRUE(dialogs_.Errors.empty()) << "the refusal is silent";
    }
    EXPECT_EQ(dialogs_.FontAsked, 2);
}

TEST_F(CommandsTest, AFailureToWriteTheSettingsIsShownAndTheProgramGoesOn) {
    Documents.SaveFault = [] { throw settings::ESettingsError("Нет доступа к файлу настроек"); };
    QFont chosen(QStringLiteral("Liberation Mono"));
    chosen.setPixelSize(14);
    dialogs_.FontAnswer = chosen;
    Press(Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(dialogs_.Errors, (std::vector<QString>{QStringLiteral("Нет доступа к файлу настроек")}));
    // The font is in the editor although the write failed: the error does not take the choice
    // back.
    EXPECT_EQ(Form().Editor().Font().Name, "Liberation Mono");
    EXPECT_TRUE(Form().isVisible());

    // An error whose text is written for developers is shown in Russian.
    Documents.SaveFault = [] { throw std::out_of_range("vector::_M_range_check: __n (which is 7)"); };
    dialogs_.FontAnswer = chosen;
    Press(Qt::Key_F, Qt::ShiftModifier | Qt::ControlModifier);
    // Two errors in all, one for each press, so choosing the same font again still leads to a
    // write. The assertion also guards the index on the next line.
    ASSERT_EQ(dialogs_.Errors.size(), 2u);
    EXPECT_EQ(dialogs_.Errors[1].toStdString(),
              "Команда не выполнена из-за внутренней ошибки программы. Подробности "
              "записаны в стандартный поток ошибок.");
    EXPECT_TRUE(Form().isVisible());
}

TEST_F(CommandsTest, ExitClosesTheWindowUnlessTheCloseQuestionKeepsItOpen) {
    Documents.AllowClose = false;
    Press(Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(Form().isVisible());
    // A refused close question must stop before FormClose, which would have raised the count.
    EXPECT_EQ(Documents.Closed, 0);

    Documents.AllowClose = true;
    // The second attempt goes through the menu item instead of the key, so both ways of leaving
    // are covered. Closed then being exactly 1 shows that FormClose ran once.
    Form().Item("ExitMI")->trigger();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_EQ(Documents.Closed, 1);
}

}  // namespace
}  // namespace tovu::testing
