// The frame as the window opens: caption, panes, title bar, labels and the editor's place.
#include "MainFormFixture.h"

#include "BrowserPane.h"
#include "FramePanel.h"
#include "StatusLine.h"

#include <QAccessible>

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QWindow>

namespace tovu::testing {
namespace {

TEST_F(MainFormTest, OpensMaximizedWithTheProgramsCaption) {
    EXPECT_TRUE(Form().isMaximized());
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Редактор HTML-файлов"));
    EXPECT_EQ(Form().WindowMode(), 2);
    EXPECT_EQ(Form().ViewState(), 3);
}

// The three panes must cover the client area without gap or overlap. With a width of 1001 the
// editor takes 1001 / 2 = 500 pixels from 0, the splitter 3 from 500, and the browser pane the
// remaining 498 from 503. The browser's width is computed by subtraction, so the odd pixel goes to
// it.
TEST_F(MainFormTest, PanesSitLeftToRightWithTheEditorAtHalfTheWidth) {
    const int w = FindPart<QWidget>(Form(), "ClientArea")->width();
    EXPECT_EQ(FindPart<QWidget>(Form(), "EditorPane")->geometry(),
              QRect(0, 0, w / 2, FindPart<QWidget>(Form(), "ClientArea")->height()));
    // The remembered width has to match the real one from the start, before the splitter has been
    // moved.
    EXPECT_EQ(Form().Modes().SavedEditorWidth(), w / 2);
    EXPECT_TRUE(FindPart<QWidget>(Form(), "Splitter")->isVisible());
    EXPECT_EQ(FindPart<QWidget>(Form(), "Splitter")->geometry(),
              QRect(w / 2, 0, 3, FindPart<QWidget>(Form(), "ClientArea")->height()));
    EXPECT_EQ(FindPart<QWidget>(Form(), "Splitter")->cursor().shape(), Qt::SplitHCursor);
    EXPECT_EQ(FindPart<TBrowserPane>(Form(), "BrowserPane")->geometry(),
              QRect(w / 2 + 3, 0, w - w / 2 - 3, FindPart<QWidget>(Form(), "ClientArea")->height()));
}

// isAncestorOf accepts any depth of nesting, so these checks fix which part contains which and
// leave room for widgets in between.
TEST_F(MainFormTest, EditorPaneHoldsTheTabsTheEditorAndTheStatusLabels) {
    EXPECT_TRUE(FindPart<QWidget>(Form(), "EditorPane")->isAncestorOf(FindPart<QWidget>(Form(), "TabControl")));
    EXPECT_TRUE(FindPart<QWidget>(Form(), "TabControl")->isAncestorOf(FindPart<QTabBar>(Form(), "Tabs")));
    EXPECT_TRUE(FindPart<QWidget>(Form(), "TabControl")->isAncestorOf(Form().EditorView()));
    EXPECT_TRUE(FindPart<QWidget>(Form(), "TabControl")->isAncestorOf(FindPart<TStatusLine>(Form(), "StatusLine")));
    // QRect::bottom() is top + height - 1, so a line flush with the lower edge of a parent 400
    // pixels high ends at 399; hence the - 1.
    EXPECT_EQ(FindPart<TStatusLine>(Form(), "StatusLine")->geometry().bottom(),
              FindPart<QWidget>(Form(), "TabControl")->height() - 1)
        << "along the bottom";
    EXPECT_TRUE(FindPart<TStatusLine>(Form(), "StatusLine")->isAncestorOf(FindPart<QLabel>(Form(), "isChangedLbl")));
    EXPECT_TRUE(FindPart<TStatusLine>(Form(), "StatusLine")->isAncestorOf(FindPart<QLabel>(Form(), "strPosLbl")));
    // A null and an empty QString compare equal, so this asks only that no mark is shown.
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString());
    EXPECT_EQ(FindPart<QLabel>(Form(), "strPosLbl")->text(), QStringLiteral("Строка: 1    Позиция: 1"));
    EXPECT_EQ(QApplication::focusWidget(), Form().EditorView()) << "the editor has the focus at start";
    EXPECT_EQ(Form().EditorView()->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(MainFormTest, BrowserPaneHasANavyTitleBarAWhiteBoldTitleAndAPlainStatusBar) {
    EXPECT_TRUE(FindPart<TBrowserPane>(Form(), "BrowserPane")->isAncestorOf(FindPart<QWidget>(Form(), "TitleBar")));
    EXPECT_EQ(FindPart<QWidget>(Form(), "TitleBar")->height(), 19);
    EXPECT_EQ(FindPart<QWidget>(Form(), "TitleBar")->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_TRUE(FindPart<QWidget>(Form(), "TitleBar")->isAncestorOf(FindPart<QLabel>(Form(), "TitleLabel")));
    EXPECT_TRUE(FindPart<QLabel>(Form(), "TitleLabel")->font().bold());
    EXPECT_EQ(FindPart<QLabel>(Form(), "TitleLabel")->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The title fills the bar but for a small margin at each end, whatever the pane's width and
    // however long the title is.
    FindPart<QLabel>(Form(), "TitleLabel")->setText(QString(300, u'Ж'));
    // A plain label asks for room for its whole text, and 300 bold letters would then keep the
    // pane from getting narrow. With 4 pixels of margin at each end, a hint below 20 leaves the
    // title less than 12, so its length can't be counted in.
    EXPECT_LT(FindPart<QWidget>(Form(), "TitleBar")->minimumSizeHint().width(), 20);
    // The bar is tried at the pane's own width and at 200, where the label must run from x = 4 and
    // be 192 wide. The height is kept, as only the width is in question.
    for (const int width : {FindPart<TBrowserPane>(Form(), "BrowserPane")->width(), 200}) {
        FindPart<QWidget>(Form(), "TitleBar")->resize(width, FindPart<QWidget>(Form(), "TitleBar")->height());
        EXPECT_EQ(FindPart<QLabel>(Form(), "TitleLabel")->geometry(),
                  FindPart<QWidget>(Form(), "TitleBar")->rect().adjusted(4, 0, -4, 0))
            << width;
    }
    EXPECT_TRUE(
        FindPart<TBrowserPane>(Form(), "BrowserPane")->isAncestorOf(FindPart<QStatusBar>(Form(), "PageStatusBar")));
    // The grip would offer to resize the window from a bar that belongs to one pane.
    EXPECT_FALSE(FindPart<QStatusBar>(Form(), "PageStatusBar")->isSizeGripEnabled());
    EXPECT_GT(FindPart<QStatusBar>(Form(), "PageStatusBar")->y(), FindPart<QWidget>(Form(), "TitleBar")->y());
}

// What a screen reader finds where the frame shows no caption of its own.
TEST_F(MainFormTest, TheFramesPartsHaveSpokenNames) {
    // Gives the role and the name that assistive tools are told. A widget without an accessible
    // interface yields NoRole and an empty name, so the comparison fails instead of dereferencing
    // null.
    const auto spoken = [](QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face != nullptr ? std::pair(face->role(), face->text(QAccessible::Name))
                               : std::pair(QAccessible::NoRole, QString());
    };
    EXPECT_EQ(spoken(FindPart<TStatusLine>(Form(), "StatusLine")),
              std::pair(QAccessible::StatusBar, QStringLiteral("Строка состояния")));
    EXPECT_EQ(spoken(FindPart<QLabel>(Form(), "strPosLbl")).second, QStringLiteral("Строка: 1    Позиция: 1"));
    EXPECT_EQ(spoken(FindPart<QLabel>(Form(), "isChangedLbl")).second, QString()) << "no mark, nothing to read";
    // The label goes on showing the bare "*", while its spoken name is a separate text that has to
    // be set along with it.
    FindPart<TStatusLine>(Form(), "StatusLine")->ShowModifiedMark(QStringLiteral("*"));
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*"));
    EXPECT_EQ(spoken(FindPart<QLabel>(Form(), "isChangedLbl")).second, QStringLiteral("Изменён"))
        << "the mark read as a word";
    // Clearing the mark must clear the word too, or a reader would go on announcing a change after
    // it's gone.
    FindPart<TStatusLine>(Form(), "StatusLine")->ShowModifiedMark({});
    EXPECT_EQ(spoken(FindPart<QLabel>(Form(), "isChangedLbl")).second, QString());

    EXPECT_EQ(spoken(FindPart<QWidget>(Form(), "TitleBar")).second, QStringLiteral("Заголовок страницы"));
    // The bar has a fixed name, while the label inside it is read as whatever title it shows at
    // the moment.
    FindPart<QLabel>(Form(), "TitleLabel")->setText(QStringLiteral("Моя страница"));
    EXPECT_EQ(spoken(FindPart<QLabel>(Form(), "TitleLabel")).second, QStringLiteral("Моя страница"));
    // The browser's status bar is read as the message it shows.
    FindPart<QStatusBar>(Form(), "PageStatusBar")->showMessage(QStringLiteral("Готово"));
    EXPECT_EQ(spoken(FindPart<QStatusBar>(Form(), "PageStatusBar")),
              std::pair(QAccessible::StatusBar, QStringLiteral("Готово")));
    // The name is taken by the message, so the words that say which bar this is go into the
    // description.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(FindPart<QStatusBar>(Form(), "PageStatusBar"))
                  ->text(QAccessible::Description),
              QStringLiteral("Строка состояния браузера"));
    EXPECT_EQ(spoken(FindPart<QToolBar>(Form(), "ToolBar")),
              std::pair(QAccessible::ToolBar, QStringLiteral("Панель инструментов")));
    EXPECT_EQ(spoken(Form().EditorView()).second, QStringLiteral("Текст документа"));
}

TEST_F(MainFormTest, WebViewIsMadeOnlyWhenFirstNeeded) {
    EXPECT_FALSE(Form().HasWebView());
    // findChild searches all levels below the pane by object name, so this looks for the widget
    // itself and doesn't rely on HasWebView alone.
    EXPECT_EQ(FindPart<TBrowserPane>(Form(), "BrowserPane")->findChild<QWidget*>(QStringLiteral("IE")), nullptr);
}

// With no document there is no file name to report, and the caption is the bare program title with
// nothing added to it.
TEST_F(MainFormTest, AWindowWithoutDocumentsIsCaptionedAsTheEditor) {
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Редактор HTML-файлов"));
    EXPECT_EQ(Form().PageFileName(), "");
    EXPECT_FALSE(Form().IsUtf8());
}

}  // namespace
}  // namespace tovu::testing
