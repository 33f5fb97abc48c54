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

TEST_F(MainFormTest, PanesSitLeftToRightWithTheEditorAtHalfTheWidth) {
    const int w = Form().Panel1->width();
    EXPECT_EQ(Form().Panel2->geometry(), QRect(0, 0, w / 2, Form().Panel1->height()));
    EXPECT_EQ(Form().SavedEditorWidth(), w / 2);
    EXPECT_TRUE(Form().Splitter1->isVisible());
    EXPECT_EQ(Form().Splitter1->geometry(), QRect(w / 2, 0, 3, Form().Panel1->height()));
    EXPECT_EQ(Form().Splitter1->cursor().shape(), Qt::SplitHCursor);
    EXPECT_EQ(Form().IEPanel->geometry(), QRect(w / 2 + 3, 0, w - w / 2 - 3, Form().Panel1->height()));
}

TEST_F(MainFormTest, EditorPaneHoldsTheTabsTheEditorAndTheStatusLabels) {
    EXPECT_TRUE(Form().Panel2->isAncestorOf(Form().TabControl));
    EXPECT_TRUE(Form().TabControl->isAncestorOf(Form().Tabs));
    EXPECT_TRUE(Form().TabControl->isAncestorOf(Form().EditorView()));
    EXPECT_TRUE(Form().TabControl->isAncestorOf(Form().Panel4));
    EXPECT_EQ(Form().Panel4->geometry().bottom(), Form().TabControl->height() - 1) << "along the bottom";
    EXPECT_TRUE(Form().Panel4->isAncestorOf(Form().isChangedLbl));
    EXPECT_TRUE(Form().Panel4->isAncestorOf(Form().strPosLbl));
    EXPECT_EQ(Form().isChangedLbl->text(), QString());
    EXPECT_EQ(Form().strPosLbl->text(), QStringLiteral("Строка: 1    Позиция: 1"));
    EXPECT_EQ(QApplication::focusWidget(), Form().EditorView()) << "the editor has the focus at start";
    EXPECT_EQ(Form().EditorView()->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(MainFormTest, BrowserPaneHasANavyTitleBarAWhiteBoldTitleAndAPlainStatusBar) {
    EXPECT_TRUE(Form().IEPanel->isAncestorOf(Form().Panel));
    EXPECT_EQ(Form().Panel->height(), 19);
    EXPECT_EQ(Form().Panel->palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_TRUE(Form().Panel->isAncestorOf(Form().TitleLabel));
    EXPECT_TRUE(Form().TitleLabel->font().bold());
    EXPECT_EQ(Form().TitleLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
    // The title fills the bar but for a small margin at each end, whatever the pane's width and
    // however long the title is.
    Form().TitleLabel->setText(QString(300, u'Ж'));
    EXPECT_LT(Form().Panel->minimumSizeHint().width(), 20);
    for (const int width : {Form().IEPanel->width(), 200}) {
        Form().Panel->resize(width, Form().Panel->height());
        EXPECT_EQ(Form().TitleLabel->geometry(), Form().Panel->rect().adjusted(4, 0, -4, 0)) << width;
    }
    EXPECT_TRUE(Form().IEPanel->isAncestorOf(Form().StatusBar1));
    EXPECT_FALSE(Form().StatusBar1->isSizeGripEnabled());
    EXPECT_GT(Form().StatusBar1->y(), Form().Panel->y());
}

// What a screen reader finds where the frame shows no caption of its own.
TEST_F(MainFormTest, TheFramesPartsHaveSpokenNames) {
    const auto spoken = [](QWidget* widget) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face != nullptr ? std::pair(face->role(), face->text(QAccessible::Name))
                               : std::pair(QAccessible::NoRole, QString());
    };
    EXPECT_EQ(spoken(Form().Panel4), std::pair(QAccessible::StatusBar, QStringLiteral("Строка состояния")));
    EXPECT_EQ(spoken(Form().strPosLbl).second, QStringLiteral("Строка: 1    Позиция: 1"));
    EXPECT_EQ(spoken(Form().isChangedLbl).second, QString()) << "no mark, nothing to read";
    Form().Panel4->ShowModifiedMark(QStringLiteral("*"));
    EXPECT_EQ(Form().isChangedLbl->text(), QStringLiteral("*"));
    EXPECT_EQ(spoken(Form().isChangedLbl).second, QStringLiteral("Изменён")) << "the mark read as a word";
    Form().Panel4->ShowModifiedMark({});
    EXPECT_EQ(spoken(Form().isChangedLbl).second, QString());

    EXPECT_EQ(spoken(Form().Panel).second, QStringLiteral("Заголовок страницы"));
    Form().TitleLabel->setText(QStringLiteral("Моя страница"));
    EXPECT_EQ(spoken(Form().TitleLabel).second, QStringLiteral("Моя страница"));
    // The browser's status bar is read as the message it shows.
    Form().StatusBar1->showMessage(QStringLiteral("Готово"));
    EXPECT_EQ(spoken(Form().StatusBar1), std::pair(QAccessible::StatusBar, QStringLiteral("Готово")));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Form().StatusBar1)->text(QAccessible::Description),
              QStringLiteral("Строка состояния браузера"));
    EXPECT_EQ(spoken(Form().Bar), std::pair(QAccessible::ToolBar, QStringLiteral("Панель инструментов")));
    EXPECT_EQ(spoken(Form().EditorView()).second, QStringLiteral("Текст документа"));
}

TEST_F(MainFormTest, WebViewIsMadeOnlyWhenFirstNeeded) {
    EXPECT_FALSE(Form().HasWebView());
    EXPECT_EQ(Form().IEPanel->findChild<QWidget*>(QStringLiteral("IE")), nullptr);
}

TEST_F(MainFormTest, AWindowWithoutDocumentsIsCaptionedAsTheEditor) {
    EXPECT_EQ(Form().windowTitle(), QStringLiteral("Редактор HTML-файлов"));
    EXPECT_EQ(Form().PageFileName(), "");
    EXPECT_FALSE(Form().IsUtf8());
}

}  // namespace
}  // namespace tovu::testing
