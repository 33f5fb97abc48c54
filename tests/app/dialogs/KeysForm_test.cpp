// The key editor: typed, pasted and toggled input in the key label, leaving the key field, and
// the checks at OK with the focus in the field that failed.
#include "KeysForm.h"

#include "DialogChecks.h"
#include "FieldChecks.h"
#include "KeyField.h"
#include "ScriptedDialogHost.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tovu::test {
namespace {

// Sends key and mouse events to the key editor and checks what they leave in the label, the
// fields, the focus, the noted boxes and the dialog's result. Each test gets a fresh form that is
// shown and active before the body starts, because Press and Type go to whichever control has the
// focus. The form is built on the scripted host, so a message box is never really shown: it is
// answered at once and kept in host_.Boxes for the test to read.
class KeysFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShowActive(form_);
        // A failed assertion here ends SetUp and skips the test body, which would otherwise type
        // into the wrong control.
        ASSERT_EQ(QApplication::focusWidget(), form_.KeyEdit);
    }
    void TearDown() override { form_.hide(); }

    [[nodiscard]] QString Label() const { return form_.KeyLabel->text(); }

    // Declared before form_, which is constructed with it, and so destroyed after it.
    TScriptedDialogHost host_;
    TKeysForm form_{host_};
};

TEST_F(KeysFormTest, TypedSmallLetterEntersAsTheCapitalAndTheLabelFollowsTheBoxes) {
    // The label shows this placeholder as long as the key field is empty.
    EXPECT_EQ(Label(), QStringLiteral("???"));
    Type(form_, QStringLiteral("q"));
    EXPECT_EQ(form_.KeyEdit->text(), QStringLiteral("Q"));
    EXPECT_EQ(Label(), QStringLiteral("Ctrl+Q"));
    form_.cbAlt->click();
    EXPECT_EQ(Label(), QStringLiteral("Ctrl+Alt+Q"));
    form_.cbShift->click();
    // The order in the label is fixed: Alt was clicked first, yet Shift stands before it.
    EXPECT_EQ(Label(), QStringLiteral("Ctrl+Shift+Alt+Q"));
    form_.cbAlt->click();
    EXPECT_EQ(Label(), QStringLiteral("Ctrl+Shift+Q"));
    // Space toggles a box from the keyboard too.
    form_.cbAlt->setFocus();
    // Alt was switched off just above, so this Space turns it on again.
    Press(form_, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    EXPECT_EQ(Label(), QStringLiteral("Ctrl+Shift+Alt+Q"));
}

TEST_F(KeysFormTest, OnlyLettersBecomeTheirLatinKeysCapital) {
    Type(form_, QStringLiteral("ж1-"));
    EXPECT_EQ(form_.KeyEdit->text(), QStringLiteral("ж1-"));
    // The field holds three characters, but the label is made from the first alone.
    EXPECT_EQ(Label(), QStringLiteral("Ctrl+ж"));
}

// A punctuation or keypad key pressed enters the character its macro is written with (that of
// its virtual-key code), which the window's key handler then gives for the same key.
TEST_F(KeysFormTest, APunctuationOrKeypadKeyEntersTheCharacterOfItsCode) {
    struct TCase {
        const char* What;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QString Text;
        // Handed to the event as its native scan code; 0 leaves the form with just the key and its
        // text.
        quint32 ScanCode;
        QString Label;
    };
    // The expected characters are the Windows virtual-key codes read in code page 1251: 0xBA for
    // the semicolon key gives "є", 0xDD for the closing bracket gives "Э", 0x61 for keypad 1 gives
    // "a" and 0x6B for the keypad's plus gives "k".
    const TCase cases[] = {
        {"the semicolon key", Qt::Key_Semicolon, Qt::NoModifier, QStringLiteral(";"), 0, QStringLiteral("Ctrl+є")},
        {"with Shift", Qt::Key_Colon, Qt::ShiftModifier, QStringLiteral(":"), 0, QStringLiteral("Ctrl+є")},
        {"Ж of the Russian layout on it", 0x416, Qt::NoModifier, QStringLiteral("ж"), 47, QStringLiteral("Ctrl+є")},
        {"the bracket key", Qt::Key_BracketRight, Qt::NoModifier, QStringLiteral("]"), 0, QStringLiteral("Ctrl+Э")},
        {"keypad 1", Qt::Key_1, Qt::KeypadModifier, QStringLiteral("1"), 0, QStringLiteral("Ctrl+a")},
        {"the keypad's plus", Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"), 0, QStringLiteral("Ctrl+k")},
        {"a digit stays", Qt::Key_1, Qt::NoModifier, QStringLiteral("1"), 10, QStringLiteral("Ctrl+1")},
    };
    for (const TCase& c : cases) {
        form_.KeyEdit->clear();
        // Built by hand because Press has no parameter for a scan code.
        QKeyEvent press(QEvent::KeyPress, c.Key, c.Modifiers, c.ScanCode, 0, 0, c.Text);
        QApplication::sendEvent(form_.KeyEdit, &press);
        // The character of the code has to replace the typed one, not stand beside it.
        EXPECT_EQ(form_.KeyEdit->text().size(), 1) << c.What;
        EXPECT_EQ(Label(), c.Label) << c.What;
    }
}

TEST_F(KeysFormTest, ALetterTypedInTheRussianLayoutEntersAsItsLatinKey) {
    // With the Russian layout active the C key types "с": the macro made is Ctrl+C's, which the
    // window matches whatever the layout.
    Type(form_, QStringLiteral("с"));
    // Type gives a Cyrillic letter key code 0, so the Latin capital has to be found from the
    // character itself.
    EXPECT_EQ(form_.KeyEdit->text(), QStringLiteral("C"));
    EXPECT_EQ(Label(), QStringLiteral("Ctrl+C"));
}

TEST_F(KeysFormTest, PastedTextIsNotUpperCasedAndLeavingKeepsItsFirstCharacter) {
    QGuiApplication::clipboard()->setText(QStringLiteral("qw"));
    // Pasting brings in both characters at once and keeps their case, unlike a typed "q", which
    // becomes "Q".
    Press(form_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form_.KeyEdit->text(), QStringLiteral("qw"));
    EXPECT_EQ(Label(), QStringLiteral("Ctrl+q"));
    Press(form_, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form_.cbShift);
    // Leaving cuts "qw" down to "q". The field is not empty then, so the focus may move on and no
    // box comes up.
    EXPECT_EQ(form_.KeyEdit->text(), QStringLiteral("q"));
    EXPECT_EQ(Label(), QStringLiteral("Ctrl+q"));
    EXPECT_TRUE(host_.Boxes.empty());
}

TEST_F(KeysFormTest, LeavingTheEmptyKeyFieldSaysSoAndTakesTheFocusBack) {
    // A lone blank counts as empty, and the field is cleared of it.
    Type(form_, QStringLiteral(" "));
    Press(form_, Qt::Key_Tab);
    ASSERT_EQ(host_.Boxes.size(), 1u);
    EXPECT_EQ(host_.Boxes[0].Text, QString::fromUtf8(kKeyFieldExitMsg));
    EXPECT_EQ(host_.Boxes[0].Type, TMsgDlgType::Error);
    EXPECT_EQ(host_.Boxes[0].Buttons, TMsgDlgButtons{mbOK});
    EXPECT_EQ(QApplication::focusWidget(), form_.KeyEdit);
    EXPECT_EQ(form_.KeyEdit->text(), QString());
}

// Cancelling discards the field anyway, and OK makes its own check: neither is a leaving.
TEST_F(KeysFormTest, AClickOnCancelWithAnEmptyKeyClosesWithoutABox) {
    // The click takes the focus out of the empty key field, which with Tab would bring up the
    // error box.
    QTest::mouseClick(form_.CancelBtn, Qt::LeftButton);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(form_.result(), QDialog::Rejected);
    EXPECT_TRUE(host_.Boxes.empty());
}

TEST_F(KeysFormTest, OkChecksTheFieldsAndKeepsTheDialogOpenAtTheFirstThatFails) {
    const struct {
        const char* What;
        QString Key;
        QString Text;
        std::string_view Message;
        // True when the key field must have the focus after the failed check, false for the text
        // field.
        bool FocusKey;
        // Blanks are trimmed away even when the check fails, so "  " ends up empty, while the
        // refused bar stays to be corrected.
        QString KeyAfter;
        QString TextAfter;
    } cases[] = {
        {"empty key", {}, QStringLiteral("<b>\\s</b>"), kEmptyKeyMsg, true, {}, QStringLiteral("<b>\\s</b>")},
        {"blank key", QStringLiteral("  "), QStringLiteral("x"), kEmptyKeyMsg, true, {}, QStringLiteral("x")},
        {"empty text", QStringLiteral("Q"), QStringLiteral("   "), kEmptyMacroMsg, false, QStringLiteral("Q"), {}},
        {"both empty", {}, {}, kEmptyKeyMsg, true, {}, {}},
        {"the bar as the key", QStringLiteral("|"), QStringLiteral("x"), kBarInFieldMsg, true, QStringLiteral("|"),
         QStringLiteral("x")},
    };
    for (const auto& c : cases) {
        // Into the text field with a key, then the fields of the case.
        form_.KeyEdit->setText(QStringLiteral("Q"));
        // The "Q" set just before keeps this change of focus from bringing up the box for leaving
        // an empty key.
        form_.CmdEdit->setFocus();
        host_.Boxes.clear();
        // Set with the focus already in the text field, so that a bad key is first noticed by the
        // check at OK.
        form_.KeyEdit->setText(c.Key);
        form_.CmdEdit->setText(c.Text);
        Press(form_, Qt::Key_Return);
        EXPECT_TRUE(form_.isVisible()) << c.What;
        // One box even when both fields are empty: checking stops at the first failure, and the
        // key comes first.
        ASSERT_EQ(host_.Boxes.size(), 1u) << c.What;
        EXPECT_EQ(host_.Boxes[0].Text, QString::fromUtf8(c.Message)) << c.What;
        EXPECT_EQ(QApplication::focusWidget(), c.FocusKey ? form_.KeyEdit : form_.CmdEdit) << c.What;
        EXPECT_EQ(form_.KeyEdit->text(), c.KeyAfter) << c.What;
        EXPECT_EQ(form_.CmdEdit->text(), c.TextAfter) << c.What;
    }
}

TEST_F(KeysFormTest, OkWithBothFieldsClosesWithTheTrimmedText) {
    Type(form_, QStringLiteral("k"));
    form_.CmdEdit->setText(QStringLiteral("  <ul>\\n<li>\\s</li>\\n</ul>  "));
    form_.CmdEdit->setFocus();
    Press(form_, Qt::Key_Return);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(form_.result(), QDialog::Accepted);
    // OK writes the trimmed text back into the field; the backslash sequences stay as the two
    // characters typed.
    EXPECT_EQ(form_.CmdEdit->text(), QStringLiteral("<ul>\\n<li>\\s</li>\\n</ul>"));
    EXPECT_EQ(form_.ShortcutText(), QStringLiteral("Ctrl+K"));
    EXPECT_TRUE(host_.Boxes.empty());
}

TEST_F(KeysFormTest, EscCancelsWhereverTheFocusIs) {
    form_.cbAlt->setFocus();
    // The key goes to the focused control and has to reach the dialog from there to reject it.
    Press(form_, Qt::Key_Escape);
    EXPECT_FALSE(form_.isVisible());
    EXPECT_EQ(form_.result(), QDialog::Rejected);
}

TEST_F(KeysFormTest, CtrlIsAlwaysCheckedAndOutOfReach) {
    EXPECT_TRUE(form_.cbCtrl->isChecked());
    EXPECT_FALSE(form_.cbCtrl->isEnabled());
    EXPECT_TRUE(form_.OkBtn->isDefault());
    // The tab cycle passes through the key field, and leaving that field empty would bring up a
    // box and pull the focus back.
    Type(form_, QStringLiteral("z"));
    // cbCtrl is absent because a disabled box takes no focus.
    EXPECT_EQ(TabCycle(form_), (QStringList{"KeyEdit", "cbShift", "cbAlt", "CmdEdit", "ОК", "Отмена"}));
    EXPECT_TRUE(host_.Boxes.empty());
}

}  // namespace
}  // namespace tovu::test
