// The rule editor: the checks at OK with the focus in the field that failed, the trimmed fields.
#include "FTypeForm.h"

#include "DialogChecks.h"
#include "FieldChecks.h"
#include "ScriptedDialogHost.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tovu::test {
namespace {

// Each test gets a fresh form, already shown and active, and a host that records the message boxes
// in Boxes instead of waiting for a user.
class FTypeFormTest : public ::testing::Test {
protected:
    void SetUp() override { ShowActive(form_); }
    void TearDown() override { form_.hide(); }

    // Must stay before form_: members are made in this order and destroyed in reverse, and the
    // form is given the host.
    TScriptedDialogHost host_;
    TFTypeForm form_{host_};
};

TEST_F(FTypeFormTest, OkChecksTheFieldsAndKeepsTheDialogOpenAtTheFirstThatFails) {
    // Inside the struct the QString members Mask and Command hide these names; in the table's last
    // column and in the loop they are the enumerators.
    enum TFocus { Mask, Command };
    const struct {
        const char* What;
        QString Mask;
        QString Command;
        std::string_view Message;
        TFocus Focus;
    } cases[] = {
        {"empty mask", {}, QStringLiteral("htt"), kEmptyMaskMsg, Mask},
        {"blank mask", QStringLiteral(" \t "), QStringLiteral("htt"), kEmptyMaskMsg, Mask},
        {"all empty", {}, {}, kEmptyMaskMsg, Mask},
        {"empty command", QStringLiteral("htt"), QStringLiteral("  "), kEmptyCommandMsg, Command},
        {"a bar in the mask", QStringLiteral("a|b"), QStringLiteral("htt"), kBarInFieldMsg, Mask},
        {"a bar in the command", QStringLiteral("htt"), QStringLiteral("m4|x"), kBarInFieldMsg, Command},
    };
    for (const auto& c : cases) {
        // Form and host live through all cases, so without this the second case would find two
        // boxes.
        host_.Boxes.clear();
        form_.MaskEdit->setText(c.Mask);
        form_.CmdEdit->setText(c.Command);
        form_.DescrEdit->setText(QStringLiteral(" Описание "));
        // The focus starts in the description, which none of the cases makes fail, so finding it
        // in the mask or command field proves that the check moved it.
        form_.DescrEdit->setFocus();
        Press(form_, Qt::Key_Return);
        EXPECT_TRUE(form_.isVisible()) << c.What;
        // Fatal, because the lines below read the first box.
        ASSERT_EQ(host_.Boxes.size(), 1u) << c.What;
        EXPECT_EQ(host_.Boxes[0].Text, QString::fromUtf8(c.Message)) << c.What;
        EXPECT_EQ(host_.Boxes[0].Type, TMsgDlgType::Error) << c.What;
        EXPECT_EQ(host_.Boxes[0].Parent, &form_) << c.What;
        EXPECT_EQ(QApplication::focusWidget(), c.Focus == Mask ? form_.MaskEdit : form_.CmdEdit) << c.What;
        // Trimmed though refused.
        EXPECT_EQ(form_.DescrEdit->text(), QStringLiteral("Описание")) << c.What;
    }
}

// The description holds only blanks: it is trimmed to "" and accepted, with no message.
TEST_F(FTypeFormTest, OkClosesWithTheTrimmedFieldsTheDescriptionMayBeEmpty) {
    form_.MaskEdit->setText(QStringLiteral("HTT "));
    form_.CmdEdit->setText(QStringLiteral("\thtt"));
    form_.DescrEdit->setText(QStringLiteral("   "));
    QTest::mouseClick(form_.OkBtn, Qt::LeftButton);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(form_.result(), QDialog::Accepted);
    EXPECT_EQ(form_.MaskEdit->text(), QStringLiteral("HTT"));
    EXPECT_EQ(form_.CmdEdit->text(), QStringLiteral("htt"));
    // A null QString equals an empty one, so this only asks for no text.
    EXPECT_EQ(form_.DescrEdit->text(), QString());
    EXPECT_TRUE(host_.Boxes.empty());
}

// The mask is emptied first so that a check, if one ran, would show a message box; the empty list
// at the end proves that none did.
TEST_F(FTypeFormTest, CancelAndEscChangeNothingAndCheckNothing) {
    form_.MaskEdit->clear();
    Press(form_, Qt::Key_Escape);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(form_.result(), QDialog::Rejected);
    // Esc has hidden the form, so it is shown again for the click on the other way out.
    ShowActive(form_);
    QTest::mouseClick(form_.CancelBtn, Qt::LeftButton);
    EXPECT_EQ(form_.result(), QDialog::Rejected);
    EXPECT_TRUE(host_.Boxes.empty());
}

// The cycle starts at the mask field because the form opens there. The two buttons appear by
// caption, as NameOf does for a button without an object name.
TEST_F(FTypeFormTest, TheKeyboardReachesEveryField) {
    EXPECT_EQ(QApplication::focusWidget(), form_.MaskEdit);
    EXPECT_TRUE(form_.OkBtn->isDefault());
    EXPECT_EQ(TabCycle(form_), (QStringList{"MaskEdit", "CmdEdit", "DescrEdit", "ОК", "Отмена"}));
}

}  // namespace
}  // namespace tovu::test
