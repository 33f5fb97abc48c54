// The editor in the window, driven by real key and mouse events: typing, selecting, the edit
// shortcuts through the clipboard, the context menu and the focus.
#include "MainFormFixture.h"

#include "ztSyntaxMemo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace tovu::testing {
namespace {

// Input goes in as key and mouse events sent to the widgets, and the results are read from the
// editor's lines, the labels, the actions and the system clipboard. The clipboard is shared state:
// what it holds decides whether the paste actions are enabled, so the tests that look at them
// depend on what was put there before.
void ExpectEnabled(TMainForm& form, std::initializer_list<const char*> names, bool enabled) {
    for (const char* name : names) EXPECT_EQ(form.IsEnabled(name), enabled) << name;
}

// That an edit marks the document is the documents' (DocumentsTest); here it is one the history
// holds.
TEST_F(MainFormTest, TypedTextIsAnEditAndMovesTheStatusLine) {
    FocusEditor();
    for (const char c : std::string("<p>"))
        Press(c == '<' ? Qt::Key_Less : c == '>' ? Qt::Key_Greater : Qt::Key_P, Qt::NoModifier, QString(QChar(c)));
    EXPECT_EQ(Form().Editor().Lines().Get(0), "<p>");
    EXPECT_EQ(FindPart<QLabel>(Form(), "strPosLbl")->text(), QStringLiteral("Строка: 1    Позиция: 4"));
    ExpectEnabled(Form(), {"UndoMI", "UndoPMI", "UndoBtn"}, true);
}

TEST_F(MainFormTest, CopyAndPasteByKeysGoThroughTheClipboard) {
    zt::TztSyntaxMemo& editor = Form().Editor();
    // "Привет" in Windows-1251, the editor's code page.
    editor.SetLines(std::vector<std::string>{"\xcf\xf0\xe8\xe2\xe5\xf2"});
    FocusEditor();
    // Paste follows the clipboard and not the selection, so it has to be off until the copy below
    // puts text there.
    ExpectEnabled(Form(), {"PasteMI", "PastePMI", "PasteBtn"}, false);
    for (int i = 0; i < 3; ++i) Press(Qt::Key_Right, Qt::ShiftModifier);
    ExpectEnabled(Form(), {"CutMI", "CutPMI", "CutBtn", "CopyMI", "CopyPMI", "CopyBtn"}, true);

    Press(Qt::Key_C, Qt::ControlModifier);
    // The editor holds one byte for each letter, so three steps select three bytes; the clipboard
    // must get them as Unicode text, and the paste must turn them back into bytes.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("При"));
    ExpectEnabled(Form(), {"PasteMI", "PastePMI", "PasteBtn"}, true);

    // End without Shift drops the selection, so the paste adds three letters to the six.
    Press(Qt::Key_End);
    ExpectEnabled(Form(), {"CutMI", "CopyMI", "CopyBtn"}, false);
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.Lines().Get(0), "\xcf\xf0\xe8\xe2\xe5\xf2\xcf\xf0\xe8") << "Windows-1251 text";

    // The caret stands behind all nine letters, so Shift+Home selects the whole line and the cut
    // leaves it empty.
    Press(Qt::Key_Home, Qt::ShiftModifier);
    Press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editor.Lines().Get(0), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ПриветПри"));
}

TEST_F(MainFormTest, RightButtonOpensTheContextMenuWithItsItems) {
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    QWidget* view = Form().EditorView();
    // What the platform makes of a right click over the widget.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 20), view->mapToGlobal(QPoint(30, 20)));
    QApplication::sendEvent(view, &click);
    EXPECT_TRUE(FindPart<QMenu>(Form(), "PopupMenu1")->isVisible());
    QStringList visible;
    for (const QAction* action : FindPart<QMenu>(Form(), "PopupMenu1")->actions()) {
        if (action->isVisible()) visible << action->objectName();
    }
    EXPECT_EQ(visible, (QStringList{"UndoPMI", "RedoPMI", "N22", "CutPMI", "CopyPMI", "PastePMI", "SelectAllSep",
                                    "SelectAllPMI"}));
    EXPECT_TRUE(Form().Item("PastePMI")->isEnabled());
    FindPart<QMenu>(Form(), "PopupMenu1")->hide();
}

// "Выделить всё" of both menus selects the whole text with the caret at its end; the context
// menu's "Повторить" redoes as the main menu's does, and is enabled with it.
TEST_F(MainFormTest, SelectAllAndRedoFromBothMenus) {
    zt::TztSyntaxMemo& editor = Form().Editor();
    for (const char* item : {"SelectAllMI", "SelectAllPMI"}) {
        editor.SetLines({"first", "  second", "third"});
        editor.MoveCaret(2, 1);
        editor.ResetSelection();
        FocusTabs();
        Form().Item(item)->trigger();
        EXPECT_EQ(editor.GetSelText(), "first\r\n  second\r\nthird") << item;
        EXPECT_EQ(editor.Caret(), (zt::TCaretPos{5, 2})) << item;
        EXPECT_TRUE(Form().EditorHasFocus()) << item;
        EXPECT_TRUE(Form().IsEnabled("CutPMI")) << item;
    }
    // Typing replaces it all (two steps: the deletion, the typing), Undo brings it back, the
    // context menu's Redo deletes and types again.
    TypeText(&Form(), QStringLiteral("x"));
    EXPECT_EQ(editor.Lines().Text(), "x\r\n");
    EXPECT_FALSE(Form().IsEnabled("RedoPMI"));
    Form().Item("UndoPMI")->trigger();
    EXPECT_TRUE(Form().IsEnabled("RedoPMI"));
    EXPECT_EQ(editor.Lines().Text(), "\r\n");
    Form().Item("UndoPMI")->trigger();
    EXPECT_EQ(editor.Lines().Count(), 3);
    Form().Item("RedoPMI")->trigger();
    Form().Item("RedoPMI")->trigger();
    EXPECT_EQ(editor.Lines().Text(), "x\r\n");
    EXPECT_FALSE(Form().IsEnabled("RedoPMI"));
    EXPECT_FALSE(Form().IsEnabled("RedoMI"));
}

TEST_F(MainFormTest, ClickingTheEditorGivesItTheFocus) {
    // The focus starts elsewhere, so only the click can have brought it to the editor.
    FocusTabs();
    QTest::mouseClick(Form().EditorView(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    EXPECT_TRUE(Form().EditorHasFocus());
}

}  // namespace
}  // namespace tovu::testing
