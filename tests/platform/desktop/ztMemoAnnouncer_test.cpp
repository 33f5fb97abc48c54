// What the editor widget tells a screen reader as the user works, on a desktop whose screen reader
// listens: typing, Backspace, a paste, Enter, typing over a selection, a selection, the caret into
// virtual space and off it again, undo, and the switch to another document.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>

#include <memory>

#include "AccessibleRecorder.h"
#include "WidgetFixture.h"
#include "ztCustomMemo.h"
#include "ztMemoWidget.h"
#include "ztTextDocument.h"

using namespace zt;

namespace {

class MemoAnnouncer : public test::TWidgetFixture {
protected:
    void SetUp() override {
        // The toolkit hears from the accessibility bus after the application starts.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, tovu::test::kWindowWaitMs))
            << "no screen reader listens on this desktop";
        TWidgetFixture::SetUp();
        recorder_ = std::make_unique<tovu::test::TAccessibleRecorder>(*view_);
    }
    void TearDown() override {
        recorder_.reset();
        TWidgetFixture::TearDown();
    }
    // The document loaded, the caret at (col, line), and what that told forgotten.
    void Open(const std::vector<std::string>& lines, bool utf8, int col = 0, int line = 0) {
        memo_.Document().IsUtf8 = utf8;
        Load(lines, col, line);
        (void)Heard();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(view_, key, mods); }
    void Type(const char* utf8) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8(utf8));
        QApplication::sendEvent(view_, &press);
    }
    [[nodiscard]] QStringList Heard() { return recorder_->Take(); }

    std::unique_ptr<tovu::test::TAccessibleRecorder> recorder_;
};

TEST_F(MemoAnnouncer, TypingBackspaceAndEnterTellTheTextAndTheCaret) {
    Open({"<p>Привет</p>", "x"}, true, 11, 0);  // after «<p>Прив»
    Type("е");
    EXPECT_EQ(Heard(), (QStringList{"insert 7 «е»", "caret 8"}));
    Type("😀");
    EXPECT_EQ(Heard(), (QStringList{"insert 8 «😀»", "caret 9"})) << "an emoji is one character";
    // Backspace steps back first, then takes the character it stepped over.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(Heard(), (QStringList{"caret 8", "remove 8 «😀»"}));
    Press(Qt::Key_Delete);
    EXPECT_EQ(Heard(), (QStringList{"remove 8 «е»"})) << "the caret stays where it was";
    // Enter puts the rest of the line on a line of its own: a line break came, nothing went.
    Press(Qt::Key_Return);
    EXPECT_EQ(Heard(), (QStringList{"insert 8 «\n»", "caret 9"}));
    memo_.Undo();
    EXPECT_EQ(Heard(), (QStringList{"remove 8 «\n»", "caret 8"}));
}

TEST_F(MemoAnnouncer, APasteAndTypingOverASelectionTellWhatWentAndWhatCame) {
    memo_.DelErase = true;           // as the main window's editor has it
    Open({"один два"}, true, 4, 0);  // after «од»
    QGuiApplication::clipboard()->setText(QString::fromUtf8("ин\nтри "));
    Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Heard(), (QStringList{"insert 2 «ин\nтри »", "caret 9"}));
    Press(Qt::Key_Right, Qt::ShiftModifier);
    Press(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Heard(), (QStringList{"selection 9 10", "caret 10", "selection 9 11", "caret 11"}));
    Type("у");
    // The selection goes first, the caret to its start, then the letter comes.
    EXPECT_EQ(Heard(), (QStringList{"remove 9 «ин»", "selection -1 -1", "caret 9", "insert 9 «у»", "caret 10"}));
}

// The caret rules put blanks into a line when the caret goes past its end, and take them away
// when the caret leaves the line: both are changes of the text and are told as such.
TEST_F(MemoAnnouncer, VirtualSpaceIsToldAsTheBlanksItAdds) {
    Open({"ab", "c"}, false, 2, 0);
    Press(Qt::Key_Right);
    EXPECT_EQ(Heard(), (QStringList{"insert 2 « »", "caret 3"}));
    Press(Qt::Key_Down);
    EXPECT_EQ(Heard(), (QStringList{"remove 2 « »", "insert 4 «  »", "caret 6"}));
}

// Another document shown: its caret and selection are told afresh, and the widget's new name.
TEST_F(MemoAnnouncer, ASwitchToAnotherDocumentTellsWhereItsCaretAndSelectionStand) {
    memo_.DelErase = true;
    Open({"first"}, false, 2, 0);
    const TViewState first = memo_.ViewState();
    TztTextDocument other;
    other.Reset(std::vector<std::string>{"one", "second"});
    TViewState state;
    state.Caret = {2, 1};
    state.Selection = {{0, 1}, {2, 1}, {2, 1}};
    memo_.SetDocument(&other, state);
    view_->setAccessibleName(QStringLiteral("Текст документа: other.html"));
    EXPECT_EQ(Heard(), (QStringList{"selection 4 6", "caret 6", "name «Текст документа: other.html»"}));
    Type("x");
    EXPECT_EQ(Heard(), (QStringList{"remove 4 «se»", "selection -1 -1", "caret 4", "insert 4 «x»", "caret 5"}))
        << "the new document's text is told";
    memo_.SetDocument(nullptr, first);
    EXPECT_EQ(Heard(), (QStringList{"caret 2"})) << "back at the first document's caret";
}

}  // namespace
