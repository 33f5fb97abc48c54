// The page check in the window: hints shown when a page opens and after a pause in typing, in the
// text, the gutter and the status line, F8 and Shift+F8, the underline's tooltip and a tag's
// meaning, the framed pair of tags, «Преобразовать в UTF-8», the setting, and a large page.
#include "DocumentsFixture.h"
#include "EditorGutter.h"
#include "FormHints.h"
#include "QtWait.h"
#include "utf8.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

namespace tovu::testing {
namespace {

using TLayer = zt::TztCustomMemo::TMarkLayer;

// A UTF-8 page with an unclosed <b> on its fifth line (index 4) and a picture without alt on its
// sixth.
constexpr const char* kPage =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Страница</title></head>\n<body>\n"
    "<div>\n<p>Привет, <b>мир</p>\n<img src=\"кот.jpg\">\n</div>\n</body></html>\n";

class HintsTest : public DocumentsTest {
protected:
    void Open(const std::string& name, const std::string& bytes) {
        WriteFile(name, bytes);
        Start({name});
        FocusEditor();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Hints().Checked(); }, test::kWindowWaitMs));
    }

    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        for (const authoring::TPageHint& hint : Hints().Hints())
            keys.push_back(std::string(authoring::HintKey(hint.Kind)));
        return keys;
    }

    std::vector<zt::TTextMark> Underlines() { return Form().Editor().Marks(TLayer::Hints).All(); }

    // The caret put at (col, line), as a click puts it, the window told.
    void MoveTo(int col, int line) {
        Form().Editor().MoveCaret(col, line);
        Form().EditorMoveCursor();
    }

    // The tooltip the editor shows with the mouse in the middle of cell (cell, line).
    QString TipAt(int cell, int line) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, test::kWindowWaitMs));
        zt::TztSyntaxMemo& editor = Form().Editor();
        const zt::TRect r = editor.CellRect(cell - editor.LeftCol, line - editor.TopLine);
        const QPoint at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QWidget* view = Form().EditorView();
        QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
        QCoreApplication::sendEvent(view, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    std::string CaretAt() {
        return std::to_string(Form().Editor().CaretLine()) + ":" + std::to_string(Form().Editor().CaretCol());
    }
};

TEST_F(HintsTest, AnOpenedPageShowsItsHintsInTheTextTheGutterAndTheStatusLine) {
    Open("page.html", kPage);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"unclosed-tag", "missing-alt"}));
    // "<p>Привет, " is 17 bytes: the underline is on "<b", the next one on "<img".
    EXPECT_EQ(Underlines(), (std::vector<zt::TTextMark>{{4, 17, 19, zt::TMarkKind::Underline, 0},
                                                        {5, 0, 4, zt::TMarkKind::Underline, 1}}));
    EXPECT_EQ(Form().Gutter().MarkedLines(), (std::vector<int>{4, 5}));
    EXPECT_TRUE(Form().Gutter().MarksShown());
    EXPECT_EQ(FindPart<QLabel>(Form(), "hintLbl")->text(), QString());
    MoveTo(0, 4);
    EXPECT_EQ(FindPart<QLabel>(Form(), "hintLbl")->text(),
              QStringLiteral("Тег <b> открыт в строке 5, но не закрыт до </p>"));
    MoveTo(0, 6);
    EXPECT_EQ(FindPart<QLabel>(Form(), "hintLbl")->text(), QString());
}

TEST_F(HintsTest, APageIsCheckedWhenTheLearnerPausesNeverOnTheKeystroke) {
    Open("page.html", kPage);
    MoveTo(15, 4);  // after "<p>Привет"
    Type(QStringLiteral("<u>"));
    // Typed: the old hints moved with the text, and the check waits.
    EXPECT_FALSE(Hints().Checked());
    EXPECT_TRUE(Hints().CheckPending());
    EXPECT_EQ(Underlines().front().From, 20) << "the underline on <b> moved three bytes on";
    ASSERT_TRUE(QTest::qWaitFor([this] { return Hints().Checked(); }, test::kWindowWaitMs));
    EXPECT_EQ(Keys(), (std::vector<std::string>{"unclosed-tag", "unclosed-tag", "missing-alt"}));
    EXPECT_EQ(Underlines().front().From, 15) << "the new <u>";
}

TEST_F(HintsTest, F8AndShiftF8GoToTheNextAndThePreviousHint) {
    Open("page.html", kPage);
    MoveTo(0, 0);
    Press(Qt::Key_F8);
    EXPECT_EQ(CaretAt(), "4:17");
    EXPECT_EQ(FindPart<QLabel>(Form(), "hintLbl")->text(),
              QStringLiteral("Тег <b> открыт в строке 5, но не закрыт до </p>"));
    Press(Qt::Key_F8);
    EXPECT_EQ(CaretAt(), "5:0");
    EXPECT_EQ(FindPart<QLabel>(Form(), "hintLbl")->text(),
              QStringLiteral("У рисунка нет атрибута alt: его прочтёт тот, кто не видит рисунка"));
    Press(Qt::Key_F8);
    EXPECT_EQ(CaretAt(), "4:17") << "round to the first";
    Press(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(CaretAt(), "5:0") << "round to the last";
    Press(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(CaretAt(), "4:17");
}

TEST_F(HintsTest, TheMouseOverAnUnderlineShowsItsHintAndOverATagItsMeaning) {
    Open("page.html", kPage);
    // "<p>Привет, " is 11 cells: "<b" is cells 11 and 12.
    EXPECT_EQ(TipAt(11, 4), QStringLiteral("Тег <b> открыт в строке 5, но не закрыт до </p>"));
    EXPECT_EQ(TipAt(1, 4), QStringLiteral("<p> — новый абзац"));
    EXPECT_EQ(TipAt(2, 6), QStringLiteral("<div> — блок"));
    EXPECT_EQ(TipAt(5, 4), QString()) << "over text nothing";
}

TEST_F(HintsTest, TheTagAtTheCaretAndItsPartnerAreFramed) {
    Open("page.html", kPage);
    MoveTo(2, 3);  // in "<div>"
    QCoreApplication::processEvents();
    EXPECT_EQ(Form().Editor().Marks(TLayer::Pairs).All(),
              (std::vector<zt::TTextMark>{{3, 1, 4, zt::TMarkKind::Frame}, {6, 2, 5, zt::TMarkKind::Frame}}));
    MoveTo(3, 6);  // in "</div>"
    QCoreApplication::processEvents();
    EXPECT_EQ(Form().Editor().Marks(TLayer::Pairs).All().size(), 2u);
    // An unclosed tag has no partner: only its hint underlines it.
    MoveTo(18, 4);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form().Editor().Marks(TLayer::Pairs).Empty());
    MoveTo(5, 4);  // in text
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form().Editor().Marks(TLayer::Pairs).Empty());
}

TEST_F(HintsTest, AWindows1251PageIsConvertedToUtf8InOneStepOfTheHistory) {
    const std::string page = utf8::Utf8ToCodePage(
        "<html>\n<head>\n<title>Старая страница</title>\n</head>\n<body>\n<p>Привет</p>\n</body>\n</html>\n");
    Open("old.html", page);
    ASSERT_FALSE(Form().IsUtf8());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"missing-doctype", "missing-charset"}));
    Form().Item("ToUtf8MI")->trigger();
    EXPECT_TRUE(Form().IsUtf8());
    EXPECT_TRUE(Form().windowTitle().endsWith(QStringLiteral(" (UTF-8)"))) << Form().windowTitle().toStdString();
    EXPECT_EQ(EditorText(),
              "<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n<title>Старая страница</title>\r\n</head>\r\n<body>\r\n"
              "<p>Привет</p>\r\n</body>\r\n</html>\r\n");
    EXPECT_EQ(CaretAt(), "2:0");
    EXPECT_EQ(Keys(), std::vector<std::string>{"missing-doctype"});
    // One step back gives the Windows-1251 page, and one step on the UTF-8 one again.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(Form().IsUtf8());
    EXPECT_EQ(EditorText(), utf8::Utf8ToCodePage("<html>\r\n<head>\r\n<title>Старая страница</title>\r\n</head>\r\n"
                                                 "<body>\r\n<p>Привет</p>\r\n</body>\r\n</html>\r\n"));
    Press(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(Form().IsUtf8());
    // Saved, the page is UTF-8 with its line breaks as they were.
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(PathOf("old.html")),
              "<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Старая страница</title>\n</head>\n<body>\n"
              "<p>Привет</p>\n</body>\n</html>\n");
}

TEST_F(HintsTest, TheSettingTurnsTheHintsOff) {
    Open("page.html", kPage);
    ASSERT_FALSE(Underlines().empty());
    Form().Settings().Hints = false;
    Form().NotifySettingsChanged();
    EXPECT_TRUE(Underlines().empty());
    EXPECT_FALSE(Form().Gutter().MarksShown());
    Type(QStringLiteral("x"));
    EXPECT_FALSE(Hints().CheckPending());
    Press(Qt::Key_F8);
    EXPECT_TRUE(Underlines().empty());
}

TEST_F(HintsTest, ALargePageIsCheckedOnlyWhenAsked) {
    std::string page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>t</title></head><body>\n";
    while (page.size() <= TFormHints::kCheckWhileTypingBytes) page += "<p>Абзац <b>текста</b>.</p>\n";
    page += "<img src=\"a.png\">\n</body></html>\n";
    WriteFile("large.html", page);
    Start({"large.html"});
    FocusEditor();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Hints().Checked());
    EXPECT_FALSE(Hints().CheckPending());
    Form().Item("CheckPageMI")->trigger();
    EXPECT_TRUE(Hints().Checked());
    EXPECT_EQ(Keys(), std::vector<std::string>{"missing-alt"});
}

}  // namespace
}  // namespace tovu::testing
