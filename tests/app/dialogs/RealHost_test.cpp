// The dialogs as the program runs them: modal, one inside another, with the real message box and
// the real colour dialog.
#include "DialogHost.h"
#include "FTypeForm.h"
#include "HintForm.h"
#include "ModalAnswer.h"
#include "ToolsForm.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tovu::test {
namespace {

// At the modal's focused control; the window system may not have moved the focus into a box that
// has just come up, and a key sent to the window below would go round the box.
void PressAtFocus(QWidget& modal, Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != &modal) focus = modal.focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &modal, key);
}

TEST(RealHost, TheEditorsAndTheDeleteQuestionRunModallyInsideTheDialog) {
    TQtDialogHost host;
    TToolsForm form(host);
    form.FormShow({true, false, false, "", {"*.htt|htt|Шаблоны для препроцессора HTT"}, {}});
    TModalAnswer dialog([&](QWidget&) {
        form.Pages->setCurrentWidget(form.PrepPage);
        {
            // An empty extension is refused by the real error box, then the rule is given.
            TModalAnswer editor([&](QWidget& modal) {
                auto& rule = static_cast<TFTypeForm&>(modal);
                {
                    TModalAnswer error([](QWidget& box) { PressAtFocus(box, Qt::Key_Return); });
                    rule.OkBtn->click();
                }
                EXPECT_TRUE(rule.isVisible());
                rule.MaskEdit->setText(QStringLiteral("m4"));
                rule.CmdEdit->setText(QStringLiteral("m4"));
                rule.OkBtn->click();
            });
            form.AddBtn->click();
        }
        form.PreprocLV->topLevelItem(0)->setSelected(true);
        {
            // Enter answers the preselected "Нет".
            TModalAnswer question([](QWidget& box) { PressAtFocus(box, Qt::Key_Return); });
            form.DelBtn->click();
        }
        {
            TModalAnswer note([](QWidget& modal) { QTest::mouseClick(&modal, Qt::LeftButton); });
            form.HelpBtn->click();
        }
        form.OkBtn->click();
    });
    EXPECT_EQ(host.Execute(form), QDialog::Accepted);
    EXPECT_EQ(form.Settings().PreprocessorList,
              (std::vector<std::string>{"*.htt|htt|Шаблоны для препроцессора HTT", "*.m4|m4|"}));
}

TEST(RealHost, TheColourDialogStartsAtTheColourGivenAndHandsBackTheChoice) {
    TQtDialogHost dialogs;
    QColor offered;
    {
        TModalAnswer answer([&](QWidget& modal) {
            auto* dialog = qobject_cast<QColorDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            offered = dialog->currentColor();
            dialog->setCurrentColor(QColor(139, 0, 139));
            dialog->accept();
        });
        EXPECT_EQ(dialogs.ChooseColor(nullptr, QColor(255, 0, 0)), QColor(139, 0, 139));
    }
    EXPECT_EQ(offered, QColor(255, 0, 0));

    TModalAnswer cancel([](QWidget& modal) { qobject_cast<QDialog*>(&modal)->reject(); });
    EXPECT_EQ(dialogs.ChooseColor(nullptr, QColor(Qt::black)), std::nullopt);
}

// The editor's "Courier New" is a name the system maps to a family of another name; the dialog
// lists families by their own names and must not start at the first one in its first style.
TEST(RealHost, TheFontDialogStartsAtTheFamilyAndStyleTheEditorShows) {
    TQtDialogHost dialogs;
    QFont editor(QStringLiteral("Courier New"));
    editor.setPixelSize(13);
    const QString shown = QFontInfo(editor).family();
    ASSERT_TRUE(QFontDatabase::families().contains(shown));

    for (const bool boldItalic : {false, true}) {
        editor.setBold(boldItalic);
        editor.setItalic(boldItalic);
        QFont offered;
        TModalAnswer answer([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFontDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            offered = dialog->currentFont();
            dialog->accept();
        });
        const std::optional<QFont> chosen = dialogs.ChooseFont(nullptr, editor);
        EXPECT_EQ(offered.family().toStdString(), shown.toStdString());
        EXPECT_EQ(offered.italic(), boldItalic);
        EXPECT_EQ(offered.bold(), boldItalic);
        ASSERT_TRUE(chosen.has_value()) << "OK hands the font back";
        EXPECT_EQ(chosen->family().toStdString(), shown.toStdString());
        EXPECT_EQ(chosen->italic(), boldItalic);
    }
}

}  // namespace
}  // namespace tovu::test
