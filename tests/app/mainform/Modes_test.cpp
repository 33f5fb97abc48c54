// The window modes driven by the keys, the buttons, the splitter and the browser's title bar.
#include "MainFormFixture.h"

#include "BrowserPane.h"
#include "FramePanel.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

namespace tovu::testing {
namespace {

// Drives the window between its three layouts and checks each as a whole. A test changes the mode
// by a key, a button's action, a mouse event or a direct call, then ExpectLayout compares the mode
// numbers, the three buttons and the panes' geometry. The layouts met here are both panes (mode 2,
// view 3), the editor alone (1, 1) and the page alone (1, 2). Widths are worked out from the
// client area's present width, so the tests hold for any screen.
constexpr int S = TWindowModes::SplitterWidth;

// Sends a whole drag: press, one move, release. Each event is handled before sendEvent returns, so
// the new layout can be checked at once. A negative dx narrows the editor.
void DragSplitter(TSplitterBar& bar, int dx) {
    const QPointF local(1, 10);
    const QPointF global = bar.mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &press);
    // As in Qt's own moves, no button caused the event, while the left one is reported as held.
    QMouseEvent move(QEvent::MouseMove, local + QPointF(dx, 0), global + QPointF(dx, 0), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&bar, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, local + QPointF(dx, 0), global + QPointF(dx, 0), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &release);
}

void DoubleClick(QWidget& widget) { QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5)); }

struct TLayout {
    int WindowMode;
    int ViewState;
    bool Win1;
    bool Win2;
    bool Go;
};

class ModesTest : public MainFormTest {
protected:
    // Checks a layout given the width the editor should have, 0 when it is hidden; the browser's
    // place follows from that.
    void ExpectLayout(const TLayout& e, int editorWidth) {
        EXPECT_EQ(Form().WindowMode(), e.WindowMode);
        EXPECT_EQ(Form().ViewState(), e.ViewState);
        EXPECT_EQ(Form().Item("Win1Btn")->isChecked(), e.Win1);
        EXPECT_EQ(Form().Item("Win2Btn")->isChecked(), e.Win2);
        EXPECT_EQ(Form().Item("GoBtn")->isChecked(), e.Go);
        // A hidden widget still reports a width, so a hidden pane is counted as 0 here.
        EXPECT_EQ(
            FindPart<QWidget>(Form(), "EditorPane")->isVisible() ? FindPart<QWidget>(Form(), "EditorPane")->width() : 0,
            editorWidth);
        EXPECT_EQ(FindPart<QWidget>(Form(), "Splitter")->isVisible(), e.WindowMode == 2);
        // The splitter takes room only in mode 2. With the editor alone at W() - S the browser
        // starts there and is S wide; with the page alone it starts at 0 and is W() wide.
        const int browserLeft = editorWidth + (e.WindowMode == 2 ? S : 0);
        EXPECT_EQ(FindPart<TBrowserPane>(Form(), "BrowserPane")->x(), browserLeft);
        EXPECT_EQ(FindPart<TBrowserPane>(Form(), "BrowserPane")->width(), W() - browserLeft);
    }
    int W() { return FindPart<QWidget>(Form(), "ClientArea")->width(); }
};

TEST_F(ModesTest, F5ThePreviewToggleAndF4BringBackTheDraggedWidth) {
    DragSplitter(*FindPart<TSplitterBar>(Form(), "Splitter"), -70);
    // The panes start at half the client area, rounded down: a width of 1001 gives 500, and 430
    // after the drag.
    const int dragged = W() / 2 - 70;
    ExpectLayout({2, 3, false, true, false}, dragged);

    Press(Qt::Key_F5);
    ExpectLayout({1, 1, true, false, false}, W() - S);
    Form().TogglePane();
    ExpectLayout({1, 2, true, false, true}, 0);
    Form().TogglePane();
    ExpectLayout({1, 1, true, false, false}, W() - S);
    EXPECT_EQ(QApplication::focusWidget(), Form().EditorView()) << "back to the editor, the editor has the focus";
    Press(Qt::Key_F4);
    ExpectLayout({2, 3, false, true, false}, dragged);
}

TEST_F(ModesTest, ViewButtonsSwitchAndAPressedButtonStaysDown) {
    Form().Item("Win1Btn")->trigger();
    ExpectLayout({1, 1, true, false, false}, W() - S);
    // A second trigger must not lift the button or change the view, though a click on a checkable
    // action can clear its check.
    Form().Item("Win1Btn")->trigger();
    ExpectLayout({1, 1, true, false, false}, W() - S);
    Form().Item("Win2Btn")->trigger();
    ExpectLayout({2, 3, false, true, false}, W() / 2);
    Form().Item("Win2Btn")->trigger();
    ExpectLayout({2, 3, false, true, false}, W() / 2);
}

TEST_F(ModesTest, BrowserButtonStaysUpUntilThePreviewPutsItDown) {
    // Nothing connected to the preview yet: the button follows the view, not the click.
    Form().Item("GoBtn")->trigger();
    ExpectLayout({2, 3, false, true, false}, W() / 2);

    // The handler may capture this, since TearDown destroys the window while the test object still
    // exists.
    Form().ConnectHandler("GoBtnClick", [this](QObject*) { Form().TogglePane(); });
    Press(Qt::Key_F5);
    Form().Item("GoBtn")->trigger();
    ExpectLayout({1, 2, true, false, true}, 0);
    Press(Qt::Key_F9);
    ExpectLayout({1, 1, true, false, false}, W() - S);
}

TEST_F(ModesTest, DoubleClickOnTheTitleShowsThePageAloneAndAgainBothPanes) {
    Form().ConnectHandler("GoBtnClick", [this](QObject* sender) {
        Runs.push_back({"GoBtnClick", sender->objectName().toStdString()});
        Form().TogglePane();
    });
    DoubleClick(*FindPart<QWidget>(Form(), "TitleBar"));
    ExpectLayout({1, 2, true, false, true}, 0);
    EXPECT_EQ(Runs, (std::vector<TRun>{{"GoBtnClick", "TitleBar"}}));

    DoubleClick(*FindPart<QLabel>(Form(), "TitleLabel"));
    ExpectLayout({2, 3, false, true, false}, W() / 2);
    // The first double click ran the handler once; the second restored both panes without it, so
    // the count is still 1.
    EXPECT_EQ(Runs.size(), 1u) << "returning to both panes shows no page";

    DoubleClick(*FindPart<QLabel>(Form(), "TitleLabel"));
    ExpectLayout({1, 2, true, false, true}, 0);
}

TEST_F(ModesTest, StoredOnePaneModeOpensWithTheEditorAlone) {
    Form().RestoreWindowMode(1);
    ExpectLayout({1, 1, true, false, false}, W() - S);
    Press(Qt::Key_F4);
    // Nothing was dragged, so F4 falls back to half the width.
    ExpectLayout({2, 3, false, true, false}, W() / 2);
}

TEST_F(ModesTest, ResizingTheWindowKeepsTheLayout) {
    Form().showNormal();
    Form().resize(700, 500);
    // Lets the pending events run, so that the panes are laid out for the new size before they are
    // measured.
    QTest::qWait(0);
    // The width saved in the maximized window may not fit the smaller one. A saved 800 in a client
    // area of 700 gives 700 - S, which leaves the splitter its room.
    ExpectLayout({2, 3, false, true, false}, std::min(Form().Modes().SavedEditorWidth(), W() - S));
    Press(Qt::Key_F5);
    Form().resize(600, 400);
    QTest::qWait(0);
    ExpectLayout({1, 1, true, false, false}, W() - S);
}

TEST_F(ModesTest, FunctionKeysActWithAModifierAndInAnyControl) {
    FocusTabs();
    Press(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(Form().WindowMode(), 1);
    // The key is sent inside the program, so the window system does not take Alt+F4 as a request
    // to close.
    Press(Qt::Key_F4, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(Form().WindowMode(), 2);
}

}  // namespace
}  // namespace tovu::testing
