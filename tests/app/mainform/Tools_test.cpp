// The settings dialog and the about box in the main window: "Настройки ..." copies the window's
// settings and lists in and, at OK only, out; the store gets the lists at exit; F1 shows the
// about box.
#include "AboutBox.h"
#include "DocumentsFixture.h"
#include "EditorGutter.h"
#include "FTypeForm.h"
#include "FormCompletion.h"
#include "FormHints.h"
#include "FormTools.h"
#include "KeysForm.h"
#include "QtSettingsRegistry.h"
#include "QtWait.h"
#include "ScriptedDialogHost.h"
#include "SettingsKeys.h"
#include "ToolsForm.h"
#include "ztSyntaxMemo.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace tovu::testing {
namespace {

using test::TScriptedDialogHost;

// Runs the settings dialog, its rule and macro editors and the about box from the main window,
// with a queued act playing the user in each dialog. An act is queued with Host.Then before the
// command that opens its dialog, and acts for nested dialogs are queued from inside the outer one.
// When the command returns the dialog is closed, and the tests look at the window's settings, the
// file filter, the editor or, after Close and Stop, the store.
class ToolsTest : public DocumentsTest {
protected:
    // Returns only when the dialog has closed, so the settings can be checked on the next line.
    void OpenSettings() { Form().Item("ToolsMI")->trigger(); }

    // A step of the settings dialog: what act does, then Enter (OK) or Esc (Cancel).
    static TScriptedDialogHost::TAct Settings(std::function<void(TToolsForm&)> act, bool ok) {
        // The act is moved into the returned function because it runs later, when the dialog
        // opens.
        return [act = std::move(act), ok](QDialog& dialog) {
            // The cast is unchecked: the act has to be queued so that the settings dialog is the
            // one that meets it.
            auto& form = static_cast<TToolsForm&>(dialog);
            act(form);
            // Moves the focus off whatever control the act used last, so that this control does
            // not take the Enter or Esc meant for the dialog.
            form.cbWinMode->setFocus();
            test::Press(dialog, ok ? Qt::Key_Return : Qt::Key_Escape);
        };
    }
    // What the user changes in the dialog: both boxes, the encoding, one more rule, no macro.
    void ChangeEverything(TToolsForm& form) {
        // A click toggles and does not set, so the outcome depends on what the dialog opened with:
        // from the defaults, SaveWinMode goes from true to false and SaveLoadedFiles from false to
        // true.
        form.cbWinMode->click();
        form.cbLoadedFiles->click();
        form.rbUTF8->click();
        form.Pages->setCurrentWidget(form.PrepPage);
        // Queued before AddBtnClick, which opens the rule editor and comes back after it has
        // closed.
        Host.Then([](QDialog& editor) {
            auto& rule = static_cast<TFTypeForm&>(editor);
            rule.MaskEdit->setText(QStringLiteral("m4"));
            rule.CmdEdit->setText(QStringLiteral("m4 -P"));
            rule.DescrEdit->setText(QStringLiteral("Шаблоны m4"));
            test::Press(editor, Qt::Key_Return);
        });
        form.AddBtnClick();
        form.Pages->setCurrentWidget(form.KeysPage);
        // Needs at least one macro in the list; the default one serves here.
        form.KeysLV->topLevelItem(0)->setSelected(true);
        // Deleting asks for confirmation, so the answer must be waiting before the click.
        Host.Answer(mbYes);
        form.KeysDelBtnClick();
        form.Pages->setCurrentWidget(form.GenPage);
    }

    // Another name for the fixture's Dialogs, so acts queued through either name share one queue.
    TScriptedDialogHost& Host = Dialogs;
};

TEST_F(ToolsTest, TheDialogWorksOnCopiesThatOkAloneGivesBack) {
    Start();
    const std::vector<std::string> rules = Form().Settings().PreprocessorList;
    const std::vector<std::string> macros = Form().Settings().ShortcutList;
    const std::string filter = FileMan().Filter;
    ASSERT_EQ(rules, std::vector<std::string>{"*.htt|htt|Шаблоны для препроцессора HTT"});
    ASSERT_EQ(macros, std::vector<std::string>{"Ctrl+Alt+C|<code>\\c\\s</code>"});

    // In: the window's settings; Cancel: nothing changes.
    Host.Then(Settings(
        [&](TToolsForm& form) {
            EXPECT_TRUE(form.cbWinMode->isChecked());
            EXPECT_FALSE(form.cbLoadedFiles->isChecked());
            EXPECT_FALSE(form.cbAutoSave->isChecked());
            EXPECT_TRUE(form.rbANSI->isChecked());
            EXPECT_EQ(form.PreprocLV->topLevelItemCount(), 1);
            EXPECT_EQ(form.KeysLV->topLevelItemCount(), 1);
            ChangeEverything(form);
        },
        false));
    OpenSettings();
    EXPECT_TRUE(Form().Settings().SaveWinMode);
    EXPECT_FALSE(Form().Settings().SaveLoadedFiles);
    EXPECT_EQ(Form().Settings().NewFileEncoding, "");
    EXPECT_EQ(Form().Settings().PreprocessorList, rules);
    EXPECT_EQ(Form().Settings().ShortcutList, macros);
    EXPECT_EQ(FileMan().Filter, filter);

    // The next opening shows the old lists again; OK gives the changes to the window.
    Host.Then(Settings(
        [&](TToolsForm& form) {
            EXPECT_EQ(form.PreprocLV->topLevelItemCount(), 1);
            EXPECT_EQ(form.KeysLV->topLevelItemCount(), 1);
            ChangeEverything(form);
        },
        true));
    OpenSettings();
    EXPECT_FALSE(Form().Settings().SaveWinMode);
    EXPECT_TRUE(Form().Settings().SaveLoadedFiles);
    EXPECT_FALSE(Form().Settings().AutoSave);
    EXPECT_EQ(Form().Settings().NewFileEncoding, "UTF8");
    EXPECT_EQ(Form().Settings().PreprocessorList,
              (std::vector<std::string>{"*.htt|htt|Шаблоны для препроцессора HTT", "*.m4|m4 -P|Шаблоны m4"}));
    EXPECT_TRUE(Form().Settings().ShortcutList.empty());
    EXPECT_EQ(FileMan().Filter,
              "Файлы на языке HTML (*.htm;*.html)|*.htm;*.html|"
              "Шаблоны для препроцессора HTT (*.htt)|*.htt|Шаблоны m4 (*.m4)|*.m4|"
              "Стилевые файлы (*.css)|*.css|Все файлы (*.*)|*.*");

    // And the opening after that shows what the window now holds.
    Host.Then(Settings(
        [](TToolsForm& form) {
            EXPECT_FALSE(form.cbWinMode->isChecked());
            EXPECT_TRUE(form.rbUTF8->isChecked());
            EXPECT_EQ(form.PreprocLV->topLevelItemCount(), 2);
            EXPECT_EQ(form.KeysLV->topLevelItemCount(), 0);
        },
        false));
    OpenSettings();
    EXPECT_EQ(Host.Shown, (std::vector<QString>{"ToolsForm", "FTypeForm", "ToolsForm", "FTypeForm", "ToolsForm"}));
}

TEST_F(ToolsTest, TheLivePreviewBoxSwitchesTheLivePreviewAndItsToggle) {
    LivePreview = std::nullopt;
    Start();
    ASSERT_TRUE(Form().Settings().LivePreview) << "on at a first start";
    ASSERT_TRUE(Form().Item("LiveBtn")->isChecked());
    Host.Then(Settings(
        [](TToolsForm& form) {
            EXPECT_TRUE(form.cbLivePreview->isChecked());
            form.cbLivePreview->click();
        },
        true));
    OpenSettings();
    EXPECT_FALSE(Form().Settings().LivePreview);
    EXPECT_FALSE(Form().Item("LiveBtn")->isChecked());
    Host.Then(Settings(
        [](TToolsForm& form) {
            EXPECT_FALSE(form.cbLivePreview->isChecked());
            form.cbLivePreview->click();
        },
        false));
    OpenSettings();
    EXPECT_FALSE(Form().Settings().LivePreview) << "Cancel changes nothing";
    EXPECT_FALSE(Form().Item("LiveBtn")->isChecked());
}

TEST_F(ToolsTest, TheListsReachTheStoreAtExit) {
    Start();
    Host.Then(Settings(
        [this](TToolsForm& form) {
            // The default rule out, two others in; a second macro.
            form.PreprocLV->topLevelItem(0)->setSelected(true);
            Host.Answer(mbYes);
            form.DelBtnClick();
            for (const auto& [mask, command] : {std::pair{"php", "php-cgi"}, {"tpl", "m4"}}) {
                Host.Then([mask = mask, command = command](QDialog& editor) {
                    auto& rule = static_cast<TFTypeForm&>(editor);
                    rule.MaskEdit->setText(QString::fromUtf8(mask));
                    rule.CmdEdit->setText(QString::fromUtf8(command));
                    test::Press(editor, Qt::Key_Return);
                });
                form.AddBtnClick();
            }
            Host.Then([](QDialog& editor) {
                auto& keys = static_cast<TKeysForm&>(editor);
                keys.KeyEdit->setText(QStringLiteral("Q"));
                keys.CmdEdit->setText(QStringLiteral("<h1>\\c</h1>"));
                test::Press(editor, Qt::Key_Return);
            });
            form.KeysAddBtnClick();
        },
        true));
    OpenSettings();
    EXPECT_TRUE(Close());
    Stop();

    TQtSettingsRegistry reg;
    ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kPreprocessorsKey), false));
    EXPECT_EQ(reg.ReadString("File1"), "*.php|php-cgi|");
    EXPECT_EQ(reg.ReadString("File2"), "*.tpl|m4|");
    EXPECT_FALSE(reg.ReadString("File3").has_value());
    ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kShortcutsKey), false));
    EXPECT_EQ(reg.ReadString("Key1"), "Ctrl+Alt+C|<code>\\c\\s</code>");
    EXPECT_EQ(reg.ReadString("Key2"), "Ctrl+Q|<h1>\\c</h1>");

    // Read back at the next start.
    Start();
    EXPECT_EQ(Form().Settings().PreprocessorList, (std::vector<std::string>{"*.php|php-cgi|", "*.tpl|m4|"}));
    EXPECT_EQ(Form().Settings().ShortcutList.size(), 2u);
}

// "Номера строк" on the first page puts them into the editor's gutter at OK; they are off at the
// first start, written at exit and shown again at the next start. The strip that marks the lines
// with hints stands before them all along, the hints being on.
TEST_F(ToolsTest, LineNumbersAreASettingOfTheFirstPage) {
    Start();
    zt::TztSyntaxMemo& editor = Form().Editor();
    const int strip = TEditorGutter::kMarkStrip + 2;
    EXPECT_EQ(editor.GutterWidth, strip);
    Host.Then(Settings(
        [](TToolsForm& form) {
            EXPECT_FALSE(form.cbLineNumbers->isChecked());
            EXPECT_TRUE(form.cbLineNumbers->isVisible());
            form.cbLineNumbers->click();
        },
        false));
    OpenSettings();
    EXPECT_EQ(editor.GutterWidth, strip) << "cancelled";
    Host.Then(Settings([](TToolsForm& form) { form.cbLineNumbers->click(); }, true));
    OpenSettings();
    EXPECT_TRUE(Form().Settings().LineNumbers);
    const int width = editor.GutterWidth;
    EXPECT_GT(width, strip + 2 * editor.CharWidth);
    EXPECT_TRUE(editor.OnGutterDraw);

    // A page of a hundred lines needs a third digit.
    FocusEditor();
    for (int i = 0; i < 99; ++i) Press(Qt::Key_Return);
    EXPECT_EQ(editor.GutterWidth, width + editor.CharWidth);
    Script.Question(zt::TMsgAnswer::No);
    EXPECT_TRUE(Close());
    Stop();
    TQtSettingsRegistry reg;
    ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kParametersKey), false));
    EXPECT_EQ(reg.ReadBool("LineNumbers"), true);

    Start();
    EXPECT_TRUE(Form().Settings().LineNumbers);
    EXPECT_EQ(Form().Editor().GutterWidth, width);
    Host.Then(Settings([](TToolsForm& form) { form.cbLineNumbers->click(); }, true));
    OpenSettings();
    EXPECT_EQ(Form().Editor().GutterWidth, strip);
}

// "Дополнение тегов, атрибутов и свойств CSS" is on at the first start; off, "<" opens no list,
// and it stays off at the next start.
TEST_F(ToolsTest, CompletionIsASettingOfTheFirstPage) {
    Start();
    FocusEditor();
    Type(QStringLiteral("<"));
    EXPECT_TRUE(Completion().ListShown());
    Press(Qt::Key_Escape);
    Host.Then(Settings(
        [](TToolsForm& form) {
            EXPECT_TRUE(form.cbCompletion->isChecked());
            EXPECT_TRUE(form.cbCompletion->isVisible());
            form.cbCompletion->click();
        },
        true));
    OpenSettings();
    EXPECT_FALSE(Form().Settings().Completion);
    FocusEditor();
    Type(QStringLiteral("<"));
    EXPECT_FALSE(Completion().ListShown());
    Script.Question(zt::TMsgAnswer::No);
    EXPECT_TRUE(Close());
    Stop();
    TQtSettingsRegistry reg;
    ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kParametersKey), false));
    EXPECT_EQ(reg.ReadBool("Completion"), false);
    Start();
    EXPECT_FALSE(Form().Settings().Completion);
}

// "Подсказки об ошибках на странице" is on at the first start; off, a page shows none of its
// hints, and they stay off at the next start.
TEST_F(ToolsTest, HintsAreASettingOfTheFirstPage) {
    WriteFile("page.html", "<p><b>x</p>\n");
    Start({"page.html"});
    ASSERT_TRUE(QTest::qWaitFor([this] { return Hints().Checked(); }, test::kWindowWaitMs));
    EXPECT_FALSE(Hints().Hints().empty());
    EXPECT_FALSE(Form().Editor().Marks(zt::TztCustomMemo::TMarkLayer::Hints).Empty());
    Host.Then(Settings(
        [](TToolsForm& form) {
            EXPECT_TRUE(form.cbHints->isChecked());
            form.cbHints->click();
        },
        true));
    OpenSettings();
    EXPECT_FALSE(Form().Settings().Hints);
    EXPECT_TRUE(Form().Editor().Marks(zt::TztCustomMemo::TMarkLayer::Hints).Empty());
    EXPECT_FALSE(Form().Gutter().MarksShown());
    EXPECT_TRUE(Close());
    Stop();
    TQtSettingsRegistry reg;
    ASSERT_TRUE(reg.OpenKey(settings::KeyPath(settings::kParametersKey), false));
    EXPECT_EQ(reg.ReadBool("Hints"), false);
    Start({"page.html"});
    QCoreApplication::processEvents();
    EXPECT_FALSE(Hints().Checked());
    EXPECT_TRUE(Form().Editor().Marks(zt::TztCustomMemo::TMarkLayer::Hints).Empty());
}

// The dialog replaces the window's macros: the next key press uses the new list.
TEST_F(ToolsTest, AMacroEditedInTheDialogActsAtTheNextKey) {
    Start();
    Host.Then(Settings(
        [this](TToolsForm& form) {
            form.Pages->setCurrentWidget(form.KeysPage);
            form.KeysLV->topLevelItem(0)->setSelected(true);
            Host.Then([](QDialog& editor) {
                auto& keys = static_cast<TKeysForm&>(editor);
                // Ctrl+Alt+C becomes Ctrl+Shift+Alt+C.
                keys.cbShift->click();
                keys.CmdEdit->setText(QStringLiteral("<kbd>\\s\\c</kbd>"));
                test::Press(editor, Qt::Key_Return);
            });
            form.KeysEditBtnClick();
            Host.Then([](QDialog& editor) {
                auto& keys = static_cast<TKeysForm&>(editor);
                test::Type(editor, QStringLiteral("q"));
                keys.CmdEdit->setText(QStringLiteral("<h1>\\c</h1>"));
                test::Press(editor, Qt::Key_Return);
            });
            form.KeysAddBtnClick();
            // A punctuation key pressed in the key field names the key as the window does.
            Host.Then([](QDialog& editor) {
                auto& keys = static_cast<TKeysForm&>(editor);
                test::Press(editor, Qt::Key_Semicolon, Qt::NoModifier, QStringLiteral(";"));
                keys.CmdEdit->setText(QStringLiteral("<br>"));
                test::Press(editor, Qt::Key_Return);
            });
            form.KeysAddBtnClick();
        },
        true));
    OpenSettings();
    ASSERT_EQ(Form().Settings().ShortcutList, (std::vector<std::string>{"Ctrl+Shift+Alt+C|<kbd>\\s\\c</kbd>",
                                                                        "Ctrl+Q|<h1>\\c</h1>", "Ctrl+\u0454|<br>"}));
    FocusEditor();
    Press(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(EditorText(), "\r\n") << "the old combination inserts nothing now";
    Press(Qt::Key_Q, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(EditorText(), "<h1><kbd></kbd></h1>\r\n");
    Press(Qt::Key_Semicolon, Qt::ControlModifier, QStringLiteral(";"));
    EXPECT_EQ(EditorText(), "<h1><kbd><br></kbd></h1>\r\n");
}

TEST_F(ToolsTest, FOneAndTheHelpCommandShowTheAboutBox) {
    Start();
    FocusEditor();
    // The system as it was when the window was made.
    const QString system = QString::fromStdString(SystemLine(Tools().System()));
    const QString memory = QString::fromStdString(MemoryLine(Tools().System()));
    Host.Then([&](QDialog& dialog) {
        auto& box = static_cast<TAboutBox&>(dialog);
        EXPECT_EQ(box.OSLabel->text(), system);
        EXPECT_EQ(box.MemLabel->text(), memory);
        // The engine the pane shows pages with, as the module tells it.
        EXPECT_TRUE(box.EngineLabel->text().contains(QRegularExpression(
            QStringLiteral("^Браузер: Chromium \\d+\\.\\d+\\S* \\(Qt WebEngine 6\\.\\d+\\.\\d+\\)$"))))
            << box.EngineLabel->text().toStdString();
        EXPECT_TRUE(box.Version->text().startsWith(QStringLiteral("Версия ")));
        test::Press(dialog, Qt::Key_Return);
    });
    DocumentsTest::Press(Qt::Key_F1);
    Host.Then([](QDialog& dialog) { test::Press(dialog, Qt::Key_Escape); });
    Form().Item("HelpMI")->trigger();
    // One box, made once and kept.
    EXPECT_EQ(Host.Shown, (std::vector<QString>{"AboutBox", "AboutBox"}));
    EXPECT_EQ(&Tools().AboutBox(), &Tools().AboutBox());
}

}  // namespace
}  // namespace tovu::testing
