// The editor's events in the window: status line, modified mark, Cut/Copy and Undo/Redo enabling.
#include "MainFormFixture.h"

#include "ztSyntaxMemo.h"

#include <QAction>
#include <QLabel>

namespace tovu::testing {
namespace {

// Drives the main window's editor through direct calls, key presses and triggered actions, then
// checks what the window shows in reply. Caret moves must reach the status label, while selection
// and undo history must switch the matching commands on and off. The commands in turn must change
// the editor's text and bring the focus back to it. The helper below compares a list of named
// commands with one expected state.
void ExpectEnabled(TMainForm& form, std::initializer_list<const char*> names, bool enabled) {
    for (const char* name : names) {
        // Both the form's own answer and the state of the action itself must match, so the two
        // cannot drift apart unnoticed.
        EXPECT_EQ(form.IsEnabled(name), enabled) << name;
        EXPECT_EQ(form.Item(name)->isEnabled(), enabled) << name;
    }
}

constexpr std::initializer_list<const char*> kCutCopy = {"CutMI", "CutPMI", "CutBtn", "CopyMI", "CopyPMI", "CopyBtn"};

TEST_F(MainFormTest, StatusLineFollowsTheCaretOneBased) {
    zt::TztCustomMemo& editor = Form().Editor();
    editor.SetLines(std::vector<std::string>{"first", "second", "third line"});
    editor.MoveBy(4, 2, zt::TShiftState::None);
    EXPECT_EQ(FindPart<QLabel>(Form(), "strPosLbl")->text(), QStringLiteral("Строка: 3    Позиция: 5"));
    editor.TextHome(zt::TShiftState::None);
    EXPECT_EQ(FindPart<QLabel>(Form(), "strPosLbl")->text(), QStringLiteral("Строка: 1    Позиция: 1"));
    // Code that moves the caret without a motion refreshes the line itself.
    editor.MoveCaret(2, 1);
    Form().EditorMoveCursor();
    EXPECT_EQ(FindPart<QLabel>(Form(), "strPosLbl")->text(), QStringLiteral("Строка: 2    Позиция: 3"));
}

// Whether an edit marks the document is the documents' to say (they know when a text is being
// loaded); the window shows what it is told.
TEST_F(MainFormTest, TheModifiedMarkShowsWhatTheDocumentsSay) {
    Form().Editor().InsertChar('a');
    // The edit alone leaves the mark empty; only ShowModified changes it.
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString());
    Form().ShowModified(true);
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*"));
    Form().ShowModified(false);
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString());
}

TEST_F(MainFormTest, CutAndCopyFollowTheSelection) {
    zt::TztCustomMemo& editor = Form().Editor();
    editor.SetLines(std::vector<std::string>{"Привет"});
    ExpectEnabled(Form(), kCutCopy, false);
    editor.MoveBy(3, 0, zt::TShiftState::Shift);
    ExpectEnabled(Form(), kCutCopy, true);
    // The same distance back without Shift drops the selection, so both commands go off again.
    editor.MoveBy(-3, 0, zt::TShiftState::None);
    ExpectEnabled(Form(), kCutCopy, false);
}

TEST_F(MainFormTest, UndoAndRedoFollowTheHistory) {
    zt::TztCustomMemo& editor = Form().Editor();
    ExpectEnabled(Form(), {"UndoMI", "UndoPMI", "UndoBtn", "RedoMI", "RedoBtn"}, false);
    editor.InsertChar('x');
    ExpectEnabled(Form(), {"UndoMI", "UndoPMI", "UndoBtn"}, true);
    ExpectEnabled(Form(), {"RedoMI", "RedoBtn"}, false);

    FocusEditor();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor.Lines().Get(0), "");
    // The single typed character is the whole history, so one undo uses it up and leaves one step
    // to redo.
    ExpectEnabled(Form(), {"UndoMI", "UndoPMI", "UndoBtn"}, false);
    ExpectEnabled(Form(), {"RedoMI", "RedoBtn"}, true);

    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor.Lines().Get(0), "x");
    ExpectEnabled(Form(), {"RedoMI", "RedoBtn"}, false);
}

TEST_F(MainFormTest, EditCommandsActOnTheEditorAndGiveItTheFocus) {
    zt::TztCustomMemo& editor = Form().Editor();
    editor.SetLines(std::vector<std::string>{"abc"});
    editor.MoveBy(2, 0, zt::TShiftState::Shift);
    Form().Item("CopyBtn")->trigger();
    // Moving without Shift drops the selection of "ab", so the paste adds to the end of "abc"
    // instead of replacing the selected text.
    editor.LineEnd(zt::TShiftState::None);
    Form().PasteBtnClick();
    EXPECT_EQ(editor.Lines().Get(0), "abcab");

    editor.LineHome(zt::TShiftState::None);
    // Selects only the first "a", so the cut turns "abcab" into "bcab".
    editor.MoveBy(1, 0, zt::TShiftState::Shift);
    Form().Item("CutMI")->trigger();
    EXPECT_EQ(editor.Lines().Get(0), "bcab");

    // The focus is moved away first; otherwise the check after Undo would pass even if the command
    // left the focus alone.
    FocusTabs();
    Form().Item("UndoBtn")->trigger();
    EXPECT_EQ(editor.Lines().Get(0), "abcab");
    EXPECT_TRUE(Form().EditorHasFocus());
    // Undo has just returned the focus to the editor, so it must be taken away again before Redo
    // is tested.
    FocusTabs();
    Form().Item("RedoBtn")->trigger();
    EXPECT_EQ(editor.Lines().Get(0), "bcab");
    EXPECT_TRUE(Form().EditorHasFocus());
}

}  // namespace
}  // namespace tovu::testing
