// The editor's context menu offers the values of the attribute at the caret: filled each time it
// opens, by the mouse or the keyboard, and a chosen value goes in at the caret.
#include "MainFormFixture.h"

#include "ztSyntaxMemo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

namespace tovu::testing {
namespace {

// Drives the editor's context menu on a real main form. A test places text and caret with Show,
// opens PopupMenu1 by a mouse request, a click on the native window or a key, and reads the result
// back from the form's own menu items. Show comes before the opening, because the values are
// looked up for the caret as the menu comes up. The slots are a fixed set of items, so visibility
// alone tells which of them are on offer. Between two openings the menu is hidden, since its being
// visible is the proof that an opening worked.
class ValueListTest : public MainFormTest {
protected:
    // This also runs after an ASSERT has ended a test early, with the menu perhaps still up. The
    // menu is hidden before the base class cleans up, while Form() can still be asked for it.
    void TearDown() override {
        FindPart<QMenu>(Form(), "PopupMenu1")->hide();
        MainFormTest::TearDown();
    }

    // Both numbers count from 0, and MoveCaret takes them the other way round, column first.
    // Column 24 of <img src="a.gif" align=""> has 24 characters before it, the opening quote being
    // the last, so the caret stands between the quotes.
    void Show(const std::vector<std::string>& lines, int line, int col) {
        zt::TztSyntaxMemo& editor = Form().Editor();
        editor.SetLines(lines);
        editor.MoveCaret(col, line);
        editor.ResetSelection();
        FocusEditor();
    }

    // The captions of the visible value slots, and whether their separator shows.
    [[nodiscard]] QStringList ShownValues() {
        QStringList values;
        // A hidden slot is passed over whatever its caption says, so a caption left from an
        // earlier opening cannot be taken for an offer.
        for (int slot = 0; slot < TFormAuthoring::ValueSlotCount; ++slot) {
            const QAction* item = Form().Item(TFormAuthoring::ValueSlotName(slot));
            if (item->isVisible()) values << item->text();
        }
        // The separator is reported as a last "-", so an empty list means neither a value nor a
        // separator is showing.
        if (Form().Item("ListBreak")->isVisible()) values << QStringLiteral("-");
        return values;
    }

    // Only the menu request is sent, with no button press before it. The tests count on the caret
    // staying where Show put it, not moving to the point (30, 20).
    void OpenByMouse() {
        QWidget* view = Form().EditorView();
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(30, 20), view->mapToGlobal(QPoint(30, 20)));
        QApplication::sendEvent(view, &click);
        ASSERT_TRUE(FindPart<QMenu>(Form(), "PopupMenu1")->isVisible());
    }
};

TEST_F(ValueListTest, TheValuesOfTheAttributeAtTheCaretAreOfferedAboveTheSeparator) {
    struct TCase {
        const char* What;
        std::vector<std::string> Lines;
        int Line;
        int Col;
        QStringList Expected;
    };
    // Each column stands just after an opening quote, except in "a value already begun": there 12
    // is behind the "le", and nothing is offered. In "caret at the end of the line" no closing
    // quote follows column 12, which gives nothing either.
    const TCase cases[] = {
        {"picture", {R"(<img src="a.gif" align="">)"}, 0, 24, {"left", "right", "top", "bottom", "middle", "-"}},
        {"paragraph, any case", {R"(<P ALIGN="">)"}, 0, 10, {"left", "center", "right", "justify", "-"}},
        {"numbered list",
         {R"(<ol type="">)"},
         0,
         10,
         {"1 - арабские цифры", "A - заглавные буквы", "a - строчные буквы", "I - заглавные римские",
          "i - строчные римские", "-"}},
        {"a tag spread over lines", {"<table", R"(   align="">)"}, 1, 10, {"left", "center", "right", "-"}},
        {"caret at the end of the line", {R"(<img align=")"}, 0, 12, {}},
        {"a blank before the quote", {R"(<p align = "">)"}, 0, 12, {}},
        {"a value already begun", {R"(<p align="le">)"}, 0, 12, {}},
        {"an attribute the table does not know", {R"(<table border="">)"}, 0, 15, {}},
    };
    // One form serves all the cases in turn, so the empty ones at the end also show that slots
    // filled by the earlier ones are hidden again.
    for (const TCase& c : cases) {
        Show(c.Lines, c.Line, c.Col);
        OpenByMouse();
        EXPECT_EQ(ShownValues(), c.Expected) << c.What;
        FindPart<QMenu>(Form(), "PopupMenu1")->hide();
    }
}

TEST_F(ValueListTest, AChosenValueGoesInAtTheCaretWithoutItsDescription) {
    Show({R"(<img src="a.gif" align="">)"}, 0, 24);
    OpenByMouse();
    // Slots count from 0, so 4 is "middle", the fifth value for a picture. Its six letters go in
    // at column 24 and leave the caret at 30.
    Form().Item(TFormAuthoring::ValueSlotName(4))->trigger();
    EXPECT_EQ(Form().Editor().Lines()[0], R"(<img src="a.gif" align="middle">)");
    EXPECT_EQ(Form().Editor().Caret(), (zt::TCaretPos{30, 0})) << "before the closing quote";

    // Triggering an item from code does not close the menu, so it is hidden here before the second
    // opening is checked.
    FindPart<QMenu>(Form(), "PopupMenu1")->hide();
    Show({R"(<ol type="">)"}, 0, 10);
    OpenByMouse();
    // Slot 3 has the caption "I - заглавные римские"; just the "I" before the dash reaches the
    // text.
    Form().Item(TFormAuthoring::ValueSlotName(3))->trigger();
    EXPECT_EQ(Form().Editor().Lines()[0], R"(<ol type="I">)");
}

// A right click puts the caret where it was made before the menu looks for an attribute; a value
// chosen between quotes that hold one takes its place, in one step of the history.
TEST_F(ValueListTest, ARightClickOffersTheValuesThereAndAChosenOneReplacesTheValueStanding) {
    // The caret starts at the end of the third line, far from any tag, so values can be offered
    // only if the click itself moves it.
    Show({R"(<p align="center">)", "", "text"}, 2, 4);
    zt::TztSyntaxMemo& editor = Form().Editor();
    // Half a cell is added each way to keep the point clear of the borders with neighbouring
    // cells. With a CharWidth of 8, column 10 would give 84 from the left edge of the text, inside
    // the cell from 80 to 87.
    const auto cellCentre = [&](int col, int line) {
        const zt::TRect area = editor.TextRect();
        return QPoint(area.Left + col * editor.CharWidth + editor.CharWidth / 2,
                      area.Top + line * editor.LineHeight + editor.LineHeight / 2);
    };
    // Through the window, as the platform delivers a click: the press, then the menu's request.
    QWidget* view = Form().EditorView();
    // The click goes to the native window, which counts from its own corner, so the point is first
    // mapped from the view to the window.
    const auto rightClick = [view](QPoint at) {
        QTest::mouseClick(view->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          view->mapTo(view->window(), at));
    };
    // Column 10 is between the opening quote and the "c" of "center". A value already standing
    // does not prevent the offer when the caret is right at its start.
    rightClick(cellCentre(10, 0));
    ASSERT_TRUE(FindPart<QMenu>(Form(), "PopupMenu1")->isVisible());
    EXPECT_EQ(editor.Caret(), (zt::TCaretPos{10, 0}));
    EXPECT_EQ(ShownValues(), (QStringList{"left", "center", "right", "justify", "-"}));
    // Slot 2 is "right". It replaces "center" from column 10 on, and its five letters put the
    // caret at 15.
    Form().Item(TFormAuthoring::ValueSlotName(2))->trigger();
    EXPECT_EQ(editor.Lines()[0], R"(<p align="right">)");
    EXPECT_EQ(editor.Caret(), (zt::TCaretPos{15, 0})) << "before the closing quote";
    Form().UndoBtnClick();
    EXPECT_EQ(editor.Lines()[0], R"(<p align="center">)");

    // Over the empty space after a line there is no attribute to offer values for.
    FindPart<QMenu>(Form(), "PopupMenu1")->hide();
    // The line has 18 characters, so column 25 lies beyond its end; the caret still goes to 25 and
    // is not drawn back to 18.
    rightClick(cellCentre(25, 0));
    ASSERT_TRUE(FindPart<QMenu>(Form(), "PopupMenu1")->isVisible());
    EXPECT_EQ(editor.Caret(), (zt::TCaretPos{25, 0}));
    EXPECT_EQ(ShownValues(), QStringList());
}

TEST_F(ValueListTest, ThePasteItemsAreRefreshedOnEveryOpening) {
    // The clipboard gets text so that there is something to paste, and both items are switched off
    // by hand. If they are enabled afterwards, the opening must have done it.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    Form().SetEnabled("PastePMI", false);
    Form().SetEnabled("PasteMI", false);
    Show({"plain text"}, 0, 3);
    OpenByMouse();
    EXPECT_TRUE(Form().IsEnabled("PastePMI"));
    EXPECT_TRUE(Form().IsEnabled("PasteMI"));
    EXPECT_EQ(ShownValues(), QStringList());
}

TEST_F(ValueListTest, TheKeyboardOpensTheMenuAtTheCaret) {
    Show({"", R"(    <td valign="">)"}, 1, 16);
    // The expected place is the lower left corner of the caret's rectangle, in screen coordinates.
    // It is worked out once, because the caret stays at the same spot through all three openings.
    const QRect caret = Form().EditorView()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint expected = Form().EditorView()->mapToGlobal(caret.bottomLeft());
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        // Focus is given back on each round, so that the key goes to the editor and not to
        // whatever held focus after the last menu.
        FocusEditor();
        Press(key, modifiers);
        ASSERT_TRUE(FindPart<QMenu>(Form(), "PopupMenu1")->isVisible()) << key;
        EXPECT_EQ(FindPart<QMenu>(Form(), "PopupMenu1")->pos(), expected) << key;
        EXPECT_EQ(ShownValues(), (QStringList{"top", "middle", "bottom", "-"})) << key;
        FindPart<QMenu>(Form(), "PopupMenu1")->hide();
    }
    // The platform's own request from the keyboard opens it there too.
    FocusEditor();
    // The request names the view's corner, not the caret. The menu appearing at the expected point
    // shows that a keyboard request is placed by the caret and the event's own position is
    // ignored.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(0, 0),
                              Form().EditorView()->mapToGlobal(QPoint(0, 0)));
    QApplication::sendEvent(Form().EditorView(), &request);
    ASSERT_TRUE(FindPart<QMenu>(Form(), "PopupMenu1")->isVisible());
    EXPECT_EQ(FindPart<QMenu>(Form(), "PopupMenu1")->pos(), expected);
    EXPECT_EQ(Form().Editor().Lines()[1], R"(    <td valign="">)") << "the keys typed nothing";
}

}  // namespace
}  // namespace tovu::testing
