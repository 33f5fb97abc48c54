// Hot-key macros typed at the window: the key handler's lookup over the window's list, the key
// going on to the editor, the menus' keys first, and the default macro of a fresh start.
#include "DocumentsFixture.h"
#include "MainFormFixture.h"

#include "ztSyntaxMemo.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTabBar>

namespace tovu::testing {
namespace {

class MacrosTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        FocusEditor();
    }
    void SetText(std::vector<std::string> lines, int col, int line) {
        Form().Editor().SetLines(std::move(lines));
        Form().Editor().MoveCaret(col, line);
        Form().Editor().ResetSelection();
    }
    void SelectTo(int col, int line) {
        Form().Editor().MoveCaret(col, line);
        Form().Editor().ExtendSelection();
    }
    // A line as it shows: the caret line may hold blanks after its text.
    [[nodiscard]] std::string Line(int i) {
        const std::string& line = Form().Editor().Lines().Get(i);
        return line.substr(0, line.find_last_not_of(' ') + 1);
    }
    [[nodiscard]] zt::TCaretPos Caret() { return Form().Editor().Caret(); }
};

TEST_F(MacrosTest, CtrlAltCWrapsTheSelectionAndTheKeyChangesNothingElse) {
    Form().Settings().ShortcutList = {"Ctrl+Alt+C|<code>\\c\\s</code>"};
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    SetText({"say Hello"}, 4, 0);
    SelectTo(9, 0);
    Press(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Line(0), "say <code>Hello</code>");
    EXPECT_EQ(Caret(), (zt::TCaretPos{22, 0}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(Form().Editor().CanUndo()) << "an edit, which marks the document";

    // One Undo takes the snippet out and gives the selected text back.
    Form().UndoBtnClick();
    EXPECT_EQ(Line(0), "say Hello");

    // A tab of the selection stays in it.
    SetText({"a\tb"}, 0, 0);
    SelectTo(3, 0);
    Press(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(Line(0), "<code>a\tb</code>");
}

TEST_F(MacrosTest, ARussianLayoutGivesTheLatinKeyUnderTheLetter) {
    Form().Settings().ShortcutList = {"Ctrl+Alt+C|<code>\\c\\s</code>"};
    SetText({""}, 0, 0);
    // С (Es) lies on the C key; a Russian-only layout reports the Cyrillic letter.
    Press(0x0421, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("с"));
    EXPECT_EQ(Line(0), "<code></code>");
    EXPECT_EQ(Caret(), (zt::TCaretPos{6, 0}));
}

// Macros on the punctuation keys and the keypad: their texts end in the character of the key's
// virtual-key code, and the key is found by its place whatever the layout types there.
TEST_F(MacrosTest, APunctuationOrKeypadKeyRunsItsMacro) {
    Form().Settings().ShortcutList = {"Ctrl+\u0454|[semicolon]", "Ctrl+Shift+\u0454|[colon]",
                                      "Ctrl+a|[keypad 1]",       "Ctrl+Alt+\u0455|[period]",
                                      "Ctrl+m|[keypad minus]",   "Ctrl+Alt+\u0405|[minus]"};
    struct TCase {
        const char* What;
        int Key;
        Qt::KeyboardModifiers Modifiers;
        quint32 ScanCode;
        std::string Inserted;
    };
    const TCase cases[] = {
        {"Ctrl+;", Qt::Key_Semicolon, Qt::ControlModifier, 47, "[semicolon]"},
        {"Ctrl+Shift+; types a colon", Qt::Key_Colon, Qt::ControlModifier | Qt::ShiftModifier, 47, "[colon]"},
        {"Ctrl+Ж of the Russian layout", 0x416, Qt::ControlModifier, 47, "[semicolon]"},
        {"Ctrl+keypad 1", Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier, 87, "[keypad 1]"},
        {"Ctrl+keypad minus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 82, "[keypad minus]"},
        {"Ctrl+Alt+Ю of the Russian layout", 0x42E, Qt::ControlModifier | Qt::AltModifier, 60, "[period]"},
        {"Ctrl+Alt+minus", Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier, 20, "[minus]"},
    };
    for (const TCase& c : cases) {
        SetText({""}, 0, 0);
        Press(c.Key, c.Modifiers, {}, 0, c.ScanCode);
        EXPECT_EQ(Line(0), c.Inserted) << c.What;
    }
}

TEST_F(MacrosTest, AnEditOfTheListTakesEffectAtTheNextKey) {
    SetText({""}, 0, 0);
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Line(0), "");
    Form().Settings().ShortcutList = {"Ctrl+Q|<h1>\\c</h1>", "Ctrl+Shift+Q|<h2>\\c</h2>", "Ctrl+Q|!"};
    Press(Qt::Key_Q, Qt::ControlModifier);
    // Both entries of the key, in list order; the caret stays where the second one left it.
    EXPECT_EQ(Line(0), "<h1>!</h1>");
    Form().Settings().ShortcutList.clear();
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(Line(0), "<h1>!</h1>");
}

TEST_F(MacrosTest, TheEditorStillActsOnTheKeyAfterTheMacro) {
    Form().Settings().ShortcutList = {"Ctrl+Y|gone"};
    SetText({"first", "second"}, 0, 0);
    // The macro inserts, then Ctrl+Y reaches the editor and deletes the caret line.
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Form().Editor().Lines().Count(), 1);
    EXPECT_EQ(Line(0), "second");
}

TEST_F(MacrosTest, AFunctionKeyWithCtrlActsAndThenNamesItsMacro) {
    // F2 is virtual key 113, «q»: the document is saved first, then the macro inserts.
    std::vector<std::string> textsSaved;
    Form().ConnectHandler("SaveBtnClick", [&](QObject*) { textsSaved.push_back(Line(0)); });
    Form().Settings().ShortcutList = {"Ctrl+q|typed"};
    SetText({"text"}, 4, 0);
    Press(Qt::Key_F2, Qt::ControlModifier);
    EXPECT_EQ(textsSaved, (std::vector<std::string>{"text"}));
    EXPECT_EQ(Line(0), "texttyped");
}

TEST_F(MacrosTest, AKeyTheMenusCarryNeverReachesAMacro) {
    Record({"PairedTagInLineClick"});
    Form().Settings().ShortcutList = {"Ctrl+B|macro"};
    SetText({""}, 0, 0);
    Press(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Runs, (std::vector<TRun>{{"PairedTagInLineClick", "B1"}}));
    EXPECT_EQ(Line(0), "");
}

TEST_F(MacrosTest, ModifiersAloneAndKeysWithoutCtrlAreNoMacros) {
    Form().Settings().ShortcutList = {"Ctrl+Alt+Q|x", "Ctrl+\x11|y", "Ctrl+Shift+\x10|z"};
    SetText({""}, 0, 0);
    Press(Qt::Key_Control, Qt::ControlModifier);
    Press(Qt::Key_Shift, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(Line(0), "");
}

TEST_F(MacrosTest, AMacroTypedWhileTheTabsHaveTheFocusGoesIntoTheEditor) {
    Form().Settings().ShortcutList = {"Ctrl+K|<br>"};
    SetText({"a"}, 1, 0);
    FocusTabs();
    Press(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(Line(0), "a<br>");
}

// The settings of a first start hold the default macro.
TEST_F(DocumentsTest, TheDefaultMacroWorksFromTheFirstStart) {
    Start();
    FocusEditor();
    Press(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(EditorText(), "<code></code>\r\n");
}

}  // namespace
}  // namespace tovu::testing
