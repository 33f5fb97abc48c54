// The settings dialog: its lists and boxes from the settings and back, the page keys, the rule
// and key editors it opens, the delete questions, the help notes and the default button rule.
#include "ToolsForm.h"

#include "DialogChecks.h"
#include "FTypeForm.h"
#include "HelpTexts.h"
#include "HintForm.h"
#include "KeysForm.h"
#include "QtText.h"
#include "ScriptedDialogHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tovu::test {
namespace {

// Runs the settings dialog through whole user actions: settings go in by FormShow, keys and clicks
// change the controls, and Settings() gives the outcome back for comparison. Editors, questions
// and notes that the dialog opens go through the scripted host, so their steps and answers must be
// queued before the key or click that opens them. The lists are compared as joined text rows, and
// the tests start from one rule and one shortcut unless they pass other settings.
const TToolsSettings kDefaults{
    true, false, false, "", {"*.htt|htt|Шаблоны для препроцессора HTT"}, {"Ctrl+Alt+C|<code>\\c\\s</code>"}};

// The rows of a list, each its cells joined by " | ".
QStringList Rows(const QTreeWidget& list) {
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
        QStringList cells;
        // Goes by the number of columns, so an empty last cell still leaves its separator, as in
        // "*.m4 | m4 | ".
        for (int c = 0; c < list.columnCount(); ++c) cells << list.topLevelItem(i)->text(c);
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// Each column's title followed by its width in pixels, such as "Файлы 80".
QStringList Headers(const QTreeWidget& list) {
    QStringList headers;
    for (int c = 0; c < list.columnCount(); ++c)
        headers << list.headerItem()->text(c) + QStringLiteral(" ") + QString::number(list.header()->sectionSize(c));
    return headers;
}

// Every test has its own form and host. The form stays hidden until Open, so a test can choose the
// settings it starts with.
class ToolsFormTest : public ::testing::Test {
protected:
    void TearDown() override { form_.hide(); }

    // The controls are filled before the window appears. It can be called again on the same form,
    // which then starts over from the settings given.
    void Open(const TToolsSettings& settings = kDefaults) {
        form_.FormShow(settings);
        ShowActive(form_);
    }
    // Leaves the focus on the tabs and not in the page's list, because a list reached by Tab
    // selects its row and would blur tests about having no selection.
    void ShowPage(QWidget* page) {
        form_.Pages->setCurrentWidget(page);
        form_.Pages->setFocus();
    }
    // The row must exist, as topLevelItem gives null past the end. The edit and delete buttons go
    // by the selection, so the row is made selected as well as current.
    static void SelectRow(QTreeWidget& list, int row) {
        list.setCurrentItem(list.topLevelItem(row));
        list.topLevelItem(row)->setSelected(true);
    }
    // An editor's step: its fields as given, then Enter.
    static TScriptedDialogHost::TAct FillRule(QString mask, QString command, QString description) {
        // The strings are captured by value because the step runs later, inside Execute, when the
        // parameters are gone.
        return [=](QDialog& dialog) {
            // The cast is unchecked: the step must be queued so that the rule editor is the dialog
            // that takes it.
            auto& editor = static_cast<TFTypeForm&>(dialog);
            editor.MaskEdit->setText(mask);
            editor.CmdEdit->setText(command);
            editor.DescrEdit->setText(description);
            Press(dialog, Qt::Key_Return);
        };
    }

    // Has to come before form_, which is constructed with it. Being destroyed last, it reports
    // unused steps once the form is gone.
    TScriptedDialogHost host_;
    TToolsForm form_{host_};
};

TEST_F(ToolsFormTest, TheDefaultListsShowOneRowEach) {
    Open();
    EXPECT_EQ(form_.windowTitle(), QStringLiteral("Настройки программы"));
    // The dialog opens on the general page, where OK is the default button.
    EXPECT_EQ(form_.Pages->currentWidget(), form_.GenPage);
    EXPECT_TRUE(form_.OkBtn->isDefault());
    EXPECT_EQ(Rows(*form_.PreprocLV), QStringList{QStringLiteral("*.htt | htt | Шаблоны для препроцессора HTT")});
    EXPECT_EQ(Rows(*form_.KeysLV), QStringList{QStringLiteral("Ctrl+Alt+C | <code>\\c\\s</code>")});
    EXPECT_EQ(Headers(*form_.PreprocLV), (QStringList{"Файлы 80", "Команда 100", "Описание 237"}));
    EXPECT_EQ(Headers(*form_.KeysLV), (QStringList{"Команда 100", "Вставить фрагмент 287"}));
    // Nothing is selected, so nothing can be edited or deleted.
    for (QPushButton* b : {form_.EditBtn, form_.DelBtn, form_.KeysEditBtn, form_.KeysDelBtn})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // isVisibleTo looks at the box's own hiding within the form. Hidden or not, its setting is
    // still loaded and given back, as the next test checks.
    EXPECT_FALSE(form_.cbAutoSave->isVisibleTo(&form_));
}

TEST_F(ToolsFormTest, TheBoxesFollowTheSettingsAndGiveThemBack) {
    // One rule has an empty description and one shortcut has a second bar inside its text; the
    // comparison with Settings() below demands that both survive the round trip.
    const TToolsSettings settings{
        false, true,  true,  "UTF8", {"*.htt|htt|Шаблоны", "*.m4|m4 -P|"}, {"Ctrl+Q|<h1>\\c</h1>", "Ctrl+Shift+K|a|b"},
        true,  false, false, true};
    Open(settings);
    EXPECT_FALSE(form_.cbLivePreview->isChecked());
    EXPECT_FALSE(form_.cbWinMode->isChecked());
    EXPECT_TRUE(form_.cbLoadedFiles->isChecked());
    EXPECT_TRUE(form_.cbAutoSave->isChecked());
    EXPECT_TRUE(form_.rbUTF8->isChecked());
    EXPECT_TRUE(form_.cbLineNumbers->isChecked());
    EXPECT_FALSE(form_.cbHints->isChecked());
    EXPECT_TRUE(form_.cbCompletion->isChecked());
    EXPECT_EQ(form_.Settings(), settings);

    // Of the values tried here, only "UTF8" chooses the UTF-8 button. The spelling "utf-8" and the
    // empty string fall to the other one and come back as "ANSI", so they are not returned
    // unchanged.
    for (const char* other : {"ANSI", "", "utf-8"}) {
        TToolsSettings ansi = kDefaults;
        ansi.NewFileEncoding = other;
        // Called on the open form, it reloads all the controls without closing the window.
        form_.FormShow(ansi);
        EXPECT_TRUE(form_.rbANSI->isChecked()) << other;
        EXPECT_EQ(form_.Settings().NewFileEncoding, "ANSI") << other;
    }
    // The clicks start from kDefaults, loaded last by the loop: the window mode goes from on to
    // off and the line numbers from off to on.
    form_.cbWinMode->click();
    form_.rbUTF8->click();
    form_.cbLineNumbers->click();
    form_.cbHints->click();
    form_.cbCompletion->click();
    EXPECT_FALSE(form_.Settings().SaveWinMode);
    EXPECT_EQ(form_.Settings().NewFileEncoding, "UTF8");
    EXPECT_TRUE(form_.Settings().LineNumbers);
    // Both on at first, as the defaults shown last have them.
    EXPECT_FALSE(form_.Settings().Hints);
    EXPECT_FALSE(form_.Settings().Completion);
}

TEST_F(ToolsFormTest, AnAddedRuleKeepsItsCaseUntilTheListIsLoadedAgain) {
    Open();
    ShowPage(form_.PrepPage);
    // Queued before Insert is pressed, since the step runs within that key press.
    host_.Then([](QDialog& dialog) {
        auto& editor = static_cast<TFTypeForm&>(dialog);
        // Each opening starts empty, at the extension.
        EXPECT_EQ(editor.MaskEdit->text(), QString());
        EXPECT_EQ(editor.CmdEdit->text(), QString());
        EXPECT_EQ(QApplication::focusWidget(), editor.MaskEdit);
        // The blank at the end is trimmed and the "*." prefix added, so "HTT " becomes "*.HTT" in
        // the list.
        Type(dialog, QStringLiteral("HTT "));
        Press(dialog, Qt::Key_Tab);
        Type(dialog, QStringLiteral("htt"));
        Press(dialog, Qt::Key_Return);
    });
    Press(form_, Qt::Key_Insert);
    EXPECT_EQ(Rows(*form_.PreprocLV).last(), QStringLiteral("*.HTT | htt | "));
    const TToolsSettings written = form_.Settings();
    EXPECT_EQ(written.PreprocessorList.back(), "*.HTT|htt|");
    // Loading puts the mask in small letters, which neither the editor nor Settings() has done.
    form_.FormShow(written);
    EXPECT_EQ(Rows(*form_.PreprocLV).last(), QStringLiteral("*.htt | htt | "));
}

TEST_F(ToolsFormTest, AMaskTypedAsTheListShowsItMakesARuleThatRuns) {
    Open();
    ShowPage(form_.PrepPage);
    // A prefix typed by the user is not doubled: the row shows "*.txt", not "*.*.txt".
    host_.Then(FillRule(QStringLiteral("*.txt"), QStringLiteral("pp"), QStringLiteral("Текст")));
    Press(form_, Qt::Key_Insert);
    EXPECT_EQ(Rows(*form_.PreprocLV).last(), QStringLiteral("*.txt | pp | Текст"));
    EXPECT_EQ(form_.Settings().PreprocessorList.back(), "*.txt|pp|Текст");
}

TEST_F(ToolsFormTest, EditingARuleShowsItsMaskWithoutThePrefixAndRefusesItEmpty) {
    Open();
    ShowPage(form_.PrepPage);
    SelectRow(*form_.PreprocLV, 0);
    // Captures the fixture because the box refusing the empty mask appears while this step is
    // still running.
    host_.Then([this](QDialog& dialog) {
        auto& editor = static_cast<TFTypeForm&>(dialog);
        EXPECT_EQ(editor.MaskEdit->text(), QStringLiteral("htt"));
        EXPECT_EQ(editor.CmdEdit->text(), QStringLiteral("htt"));
        EXPECT_EQ(editor.DescrEdit->text(), QStringLiteral("Шаблоны для препроцессора HTT"));
        editor.MaskEdit->clear();
        Press(dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), editor.MaskEdit);
        // In a lambda a failed assertion leaves only the lambda. The editor would then still be
        // open, and Execute would report and reject it.
        ASSERT_EQ(host_.Boxes.size(), 1u);
        EXPECT_EQ(host_.Boxes[0].Text.left(30), QStringLiteral("Расширение имени файла не може"));
        // Cancelling after the refusal must leave the row as it was, although the mask field is
        // now empty.
        Press(dialog, Qt::Key_Escape);
    });
    // On this page Enter edits the selected row instead of pressing OK.
    Press(form_, Qt::Key_Return);
    EXPECT_EQ(Rows(*form_.PreprocLV), QStringList{QStringLiteral("*.htt | htt | Шаблоны для препроцессора HTT")});

    host_.Then(FillRule(QStringLiteral("tpl"), QStringLiteral("m4 -P"), QStringLiteral("Шаблоны m4")));
    // The row is still selected after the cancelled editing, so Enter opens the same one again.
    Press(form_, Qt::Key_Return);
    EXPECT_EQ(Rows(*form_.PreprocLV), QStringList{QStringLiteral("*.tpl | m4 -P | Шаблоны m4")});
    EXPECT_EQ(host_.Shown, (std::vector<QString>{"FTypeForm", "FTypeForm"}));
}

TEST_F(ToolsFormTest, DeletingARuleAsksWithNoPreselected) {
    Open();
    ShowPage(form_.PrepPage);
    SelectRow(*form_.PreprocLV, 0);
    // The first question is refused and must leave the row; the second, asked through the button,
    // removes it.
    host_.Answer(mbNo).Answer(mbYes);
    Press(form_, Qt::Key_Delete);
    ASSERT_EQ(host_.Boxes.size(), 1u);
    EXPECT_EQ(host_.Boxes[0].Text,
              QStringLiteral("Вы отменяете предварительную обработку файлов '*.htt'. Продолжить?"));
    EXPECT_EQ(host_.Boxes[0].Type, TMsgDlgType::Warning);
    // mbDefault2 preselects the second button, "No", so that a hasty Enter deletes nothing.
    EXPECT_EQ(host_.Boxes[0].Buttons, mbYes | mbNo | mbDefault2);
    EXPECT_EQ(form_.PreprocLV->topLevelItemCount(), 1);
    QTest::mouseClick(form_.DelBtn, Qt::LeftButton);
    EXPECT_EQ(form_.PreprocLV->topLevelItemCount(), 0);
    // Deleting the last row leaves no selection, and both buttons must be disabled along with it.
    EXPECT_FALSE(form_.DelBtn->isEnabled());
    EXPECT_FALSE(form_.EditBtn->isEnabled());
    EXPECT_TRUE(form_.Settings().PreprocessorList.empty());
}

TEST_F(ToolsFormTest, WithoutASelectedRowEditAndDeleteDoNothing) {
    Open();
    ShowPage(form_.PrepPage);
    Press(form_, Qt::Key_Return);
    Press(form_, Qt::Key_Delete);
    // Direct calls get past the disabled buttons, so the methods themselves have to notice that no
    // row is selected.
    form_.EditBtnClick();
    form_.DelBtnClick();
    form_.KeysEditBtnClick();
    form_.KeysDelBtnClick();
    EXPECT_TRUE(host_.Shown.empty());
    EXPECT_TRUE(host_.Boxes.empty());
    // Enter without a selected row must not fall through to OK and close the dialog.
    EXPECT_TRUE(form_.isVisible());
}

TEST_F(ToolsFormTest, TheButtonsFollowTheSelection) {
    Open();
    ShowPage(form_.KeysPage);
    SelectRow(*form_.KeysLV, 0);
    EXPECT_TRUE(form_.KeysEditBtn->isEnabled());
    EXPECT_TRUE(form_.KeysDelBtn->isEnabled());
    // Each page's buttons follow their own list: a row selected among the shortcuts does not
    // enable the rule's button.
    EXPECT_FALSE(form_.EditBtn->isEnabled());
    form_.KeysLV->clearSelection();
    EXPECT_FALSE(form_.KeysEditBtn->isEnabled());
    EXPECT_FALSE(form_.KeysDelBtn->isEnabled());
}

// Enter, Insert and Delete act on "Препроцессор" only: elsewhere Enter presses OK and the others
// do nothing.
TEST_F(ToolsFormTest, ThePageKeysActOnlyOnThePreprocessorPage) {
    Open();
    ShowPage(form_.KeysPage);
    // With a row selected, Delete would have something to remove if it acted on this page.
    SelectRow(*form_.KeysLV, 0);
    Press(form_, Qt::Key_Insert);
    Press(form_, Qt::Key_Delete);
    EXPECT_TRUE(host_.Shown.empty());
    EXPECT_TRUE(host_.Boxes.empty());
    EXPECT_TRUE(form_.OkBtn->isDefault());
    Press(form_, Qt::Key_Return);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(form_.result(), QDialog::Accepted);
}

TEST_F(ToolsFormTest, EnterOnAFocusedButtonOfThePreprocessorPagePressesIt) {
    Open();
    ShowPage(form_.PrepPage);
    // OK gives up being the default here so that Enter can belong to the list.
    EXPECT_FALSE(form_.OkBtn->isDefault());
    host_.Then(FillRule(QStringLiteral("php"), QStringLiteral("php-cgi"), {}));
    form_.AddBtn->setFocus();
    // On this page a button is the default only while it has the focus, which is what lets Enter
    // press it.
    EXPECT_TRUE(form_.AddBtn->isDefault());
    Press(form_, Qt::Key_Return);
    EXPECT_EQ(Rows(*form_.PreprocLV).last(), QStringLiteral("*.php | php-cgi | "));
    // Back from the button to the list, which has no default button on this page either.
    ASSERT_EQ(QApplication::focusWidget(), form_.AddBtn);
    Press(form_, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), form_.PreprocLV);
    EXPECT_FALSE(form_.OkBtn->isDefault());
    EXPECT_FALSE(form_.AddBtn->isDefault());
    // With the focus on it, OK answers Enter even on this page.
    form_.OkBtn->setFocus();
    Press(form_, Qt::Key_Return);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(form_.result(), QDialog::Accepted);
}

TEST_F(ToolsFormTest, EscOnEveryPageCloses) {
    for (QWidget* page : {form_.GenPage, form_.PrepPage, form_.KeysPage}) {
        // The same form is opened again for each page, so every pass also shows that a cancelled
        // dialog can be reopened.
        Open();
        form_.Pages->setCurrentWidget(page);
        form_.Pages->setFocus();
        Press(form_, Qt::Key_Escape);
        EXPECT_FALSE(form_.isVisible());
        EXPECT_EQ(form_.result(), QDialog::Rejected);
    }
}

TEST_F(ToolsFormTest, AfterClosingOnThePreprocessorPageTheNextOpeningShowsGeneralWithOkTheDefault) {
    Open();
    ShowPage(form_.PrepPage);
    QTest::mouseClick(form_.OkBtn, Qt::LeftButton);
    EXPECT_EQ(form_.result(), QDialog::Accepted);
    // Reopened with its own output, as the settings would be the next time.
    Open(form_.Settings());
    EXPECT_EQ(form_.Pages->currentWidget(), form_.GenPage);
    EXPECT_TRUE(form_.OkBtn->isDefault());
    // A check box does not use Enter itself, so the key reaches the default button, which must be
    // OK again.
    form_.cbWinMode->setFocus();
    Press(form_, Qt::Key_Return);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(form_.result(), QDialog::Accepted);
}

TEST_F(ToolsFormTest, AMacroIsAddedEditedAndDeleted) {
    Open();
    ShowPage(form_.KeysPage);
    host_.Then([](QDialog& dialog) {
        auto& editor = static_cast<TKeysForm&>(dialog);
        EXPECT_EQ(editor.KeyEdit->text(), QString());
        EXPECT_FALSE(editor.cbShift->isChecked());
        EXPECT_FALSE(editor.cbAlt->isChecked());
        EXPECT_EQ(editor.KeyLabel->text(), QStringLiteral("???"));
        Type(dialog, QStringLiteral("q"));
        // A programmatic click toggles the box without moving the focus, so the key field is not
        // left here.
        editor.cbAlt->click();
        editor.CmdEdit->setText(QStringLiteral("<h1>\\c</h1>"));
        Press(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(form_.KeysAddBtn, Qt::LeftButton);
    // A new shortcut is appended at the end, so the old one keeps row 0, which is edited next.
    EXPECT_EQ(Rows(*form_.KeysLV).last(), QStringLiteral("Ctrl+Alt+Q | <h1>\\c</h1>"));

    SelectRow(*form_.KeysLV, 0);
    host_.Then([](QDialog& dialog) {
        auto& editor = static_cast<TKeysForm&>(dialog);
        // The row's shortcut read back into the editor.
        EXPECT_EQ(editor.KeyEdit->text(), QStringLiteral("C"));
        EXPECT_FALSE(editor.cbShift->isChecked());
        EXPECT_TRUE(editor.cbAlt->isChecked());
        EXPECT_EQ(editor.KeyLabel->text(), QStringLiteral("Ctrl+Alt+C"));
        EXPECT_EQ(editor.CmdEdit->text(), QStringLiteral("<code>\\c\\s</code>"));
        // Adding Shift to "Ctrl+Alt+C" must give "Ctrl+Shift+Alt+C", with Shift put in the middle.
        editor.cbShift->click();
        Press(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(form_.KeysEditBtn, Qt::LeftButton);
    EXPECT_EQ(Rows(*form_.KeysLV).first(), QStringLiteral("Ctrl+Shift+Alt+C | <code>\\c\\s</code>"));

    host_.Answer(mbNo).Answer(mbYes);
    QTest::mouseClick(form_.KeysDelBtn, Qt::LeftButton);
    // Two rows remain because the first answer was No; the row stays selected for the second
    // click.
    EXPECT_EQ(form_.KeysLV->topLevelItemCount(), 2);
    QTest::mouseClick(form_.KeysDelBtn, Qt::LeftButton);
    ASSERT_EQ(host_.Boxes.size(), 2u);
    EXPECT_EQ(host_.Boxes[0].Text, QStringLiteral("Вы удаляете сочетание клавиш 'Ctrl+Shift+Alt+C'. Продолжить?"));
    EXPECT_EQ(host_.Boxes[0].Buttons, mbYes | mbNo | mbDefault2);
    // Stored as the shortcut, a bar and the text, the same form in which FormShow takes it.
    EXPECT_EQ(form_.Settings().ShortcutList, std::vector<std::string>{"Ctrl+Alt+Q|<h1>\\c</h1>"});
}

TEST_F(ToolsFormTest, ACancelledEditorChangesNoRow) {
    Open();
    ShowPage(form_.KeysPage);
    SelectRow(*form_.KeysLV, 0);
    // The text is changed before Escape so that a careless copy back into the row would show.
    host_.Then([](QDialog& dialog) {
        static_cast<TKeysForm&>(dialog).CmdEdit->setText(QStringLiteral("changed"));
        Press(dialog, Qt::Key_Escape);
    });
    form_.KeysEditBtnClick();
    // A cancelled addition must not leave an empty row behind either.
    host_.Then([](QDialog& dialog) { Press(dialog, Qt::Key_Escape); });
    form_.KeysAddBtnClick();
    EXPECT_EQ(Rows(*form_.KeysLV), QStringList{QStringLiteral("Ctrl+Alt+C | <code>\\c\\s</code>")});
}

TEST_F(ToolsFormTest, ADoubleClickOnARowEditsIt) {
    Open();
    ShowPage(form_.PrepPage);
    // Only one step is queued: if the clicks opened the editor twice, the host would report the
    // second opening.
    host_.Then(FillRule(QStringLiteral("htm2"), QStringLiteral("x"), {}));
    const QRect row = form_.PreprocLV->visualItemRect(form_.PreprocLV->topLevelItem(0));
    // The viewport is the target because an item view receives its mouse events there, and
    // visualItemRect is given in its coordinates.
    QTest::mouseClick(form_.PreprocLV->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseDClick(form_.PreprocLV->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(Rows(*form_.PreprocLV), QStringList{QStringLiteral("*.htm2 | x | ")});
}

TEST_F(ToolsFormTest, TheHelpNotesStandOverTheListViews) {
    Open();
    for (const auto& [page, button, list, text] :
         {std::tuple{form_.PrepPage, form_.HelpBtn, form_.PreprocLV, kPreprocessorHelp},
          std::tuple{form_.KeysPage, form_.KeysHelpBtn, form_.KeysLV, kKeysHelp}}) {
        ShowPage(page);
        // The note stands 27 pixels right of and 26 below the corner of the list's contents, in
        // screen coordinates. It is worked out after ShowPage, when the list is laid out and
        // visible.
        const QPoint expected = list->mapToGlobal(list->contentsRect().topLeft() + QPoint(27, 26));
        // The text is copied by an init capture, since C++17 does not let a lambda capture a
        // structured binding by name.
        host_.Then([&, text = text](QDialog& dialog) {
            auto& note = static_cast<THintForm&>(dialog);
            EXPECT_EQ(note.Caption(), ToQString(text));
            EXPECT_EQ(note.width(), 350);
            EXPECT_EQ(note.pos(), expected);
            // The width is fixed and the height follows from the text wrapped to it.
            EXPECT_EQ(note.height(), note.HeightFor(350));
            // A click closes the note; left open, it would be reported by Execute.
            QTest::mouseClick(&note, Qt::LeftButton);
        });
        button->click();
    }
    EXPECT_EQ(host_.Shown, (std::vector<QString>{"HintForm", "HintForm"}));
}

TEST_F(ToolsFormTest, TheHelpTextsAsTheUserReadsThem) {
    const QStringList prep = ToQString(kPreprocessorHelp).split(QStringLiteral("\r\n"));
    ASSERT_EQ(prep.size(), 3);
    // Starting with three blanks but not with four means an indent of exactly three.
    for (const QString& paragraph : prep)
        EXPECT_TRUE(paragraph.startsWith(QStringLiteral("   ")) && !paragraph.startsWith(QStringLiteral("    ")));
    // The blank after the full stop belongs to the text and has to be kept.
    EXPECT_TRUE(prep[0].endsWith(QStringLiteral("препроцессором. ")));
    EXPECT_TRUE(prep[1].endsWith(QStringLiteral("в строке \"Команда\".")));
    const QStringList keys = ToQString(kKeysHelp).split(QStringLiteral("\r\n"));
    ASSERT_EQ(keys.size(), 2);
    EXPECT_TRUE(keys[0].endsWith(QStringLiteral("последовательность символов. ")));
    // The doubled backslashes are C++ escapes: the user reads one backslash and a letter, just as
    // it is typed in a macro.
    EXPECT_EQ(keys[1], QStringLiteral("   Символы \\c означают место, где устанавливается курсор; символы \\s - "
                                      "место, куда вставляется выделенный текст; символы \\n - перевод строки."));
}

// Everything from the keyboard: pages by Ctrl+Tab, rows by the arrows, the editors by Enter and
// Insert, the question answered, the dialog closed by Enter.
TEST_F(ToolsFormTest, TheWholeDialogByKeyboardAlone) {
    Open();
    // The two radio buttons count as one stop, since the arrows move between them.
    EXPECT_EQ(TabCycle(form_),
              (QStringList{"Pages", "cbWinMode", "cbLoadedFiles", "radios of gbEncoding", "cbLineNumbers", "cbHints",
                           "cbCompletion", "cbLivePreview", "OkBtn", "CancelBtn"}));
    // The arrows choose among the radio buttons.
    form_.rbANSI->setFocus();
    Press(form_, Qt::Key_Down);
    EXPECT_TRUE(form_.rbUTF8->isChecked());
    form_.cbWinMode->setFocus();
    Press(form_, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_FALSE(form_.cbWinMode->isChecked());
    // The focus is in a check box inside the page, so Ctrl+Tab has to work from there and not just
    // from the tabs.
    Press(form_, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(form_.Pages->currentWidget(), form_.PrepPage);
    // Puts the focus at a known place, from which a single Tab reaches the list.
    form_.Pages->setFocus();
    // The list reached by Tab selects its current row.
    Press(form_, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_.PreprocLV);
    ASSERT_EQ(form_.PreprocLV->selectedItems().size(), 1);
    host_.Then(FillRule(QStringLiteral("htt"), QStringLiteral("htt -v"), QStringLiteral("Шаблоны")));
    Press(form_, Qt::Key_Return);
    host_.Then(FillRule(QStringLiteral("m4"), QStringLiteral("m4"), {}));
    // Insert adds a rule even while a row is selected; the edited rule stays first and the new one
    // goes to the end.
    Press(form_, Qt::Key_Insert);
    EXPECT_EQ(Rows(*form_.PreprocLV), (QStringList{"*.htt | htt -v | Шаблоны", "*.m4 | m4 | "}));
    Press(form_, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(form_.Pages->currentWidget(), form_.KeysPage);
    form_.Pages->setFocus();
    Press(form_, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_.KeysLV);
    Press(form_, Qt::Key_Down);
    host_.Answer(mbYes);
    // The stops are the add, edit and delete buttons. The last two take part only because a row is
    // selected; disabled buttons would be passed over.
    for (int i = 0; i < 3; ++i) Press(form_, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form_.KeysDelBtn);
    Press(form_, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(form_.KeysLV->topLevelItemCount(), 0);
    form_.KeysLV->setFocus();
    // On this page Enter in the list presses OK, where on the preprocessor page it would edit a
    // row.
    Press(form_, Qt::Key_Return);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(form_.result(), QDialog::Accepted);
    // Read after the dialog has closed: the controls keep their state, and the settings are made
    // from them.
    const TToolsSettings settings = form_.Settings();
    EXPECT_FALSE(settings.SaveWinMode);
    EXPECT_EQ(settings.NewFileEncoding, "UTF8");
    EXPECT_EQ(settings.PreprocessorList, (std::vector<std::string>{"*.htt|htt -v|Шаблоны", "*.m4|m4|"}));
    EXPECT_TRUE(settings.ShortcutList.empty());
}

}  // namespace
}  // namespace tovu::test
