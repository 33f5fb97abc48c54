// The completion in the window, driven by real keys: the lists after "<", in a start tag and in
// CSS, what choosing puts in, "</", and the keys that are not for the list.
#include "CompletionList.h"
#include "DocumentsFixture.h"
#include "FormCompletion.h"
#include "utf8.h"
#include "ztSyntaxMemo.h"

#include <QTest>

namespace tovu::testing {
namespace {

class CompletionTest : public DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        Start();
        FocusEditor();
    }

    // The caret's line with "|" where the caret stands, in UTF-8.
    std::string CaretLine() {
        const zt::TztSyntaxMemo& editor = Form().Editor();
        std::string line(editor.Lines()[editor.CaretLine()]);
        line.insert(static_cast<std::size_t>(std::min<int>(editor.CaretCol(), static_cast<int>(line.size()))), "|");
        return Form().IsUtf8() ? line : utf8::CodePageToUtf8(line);
    }

    std::string Text() { return Form().IsUtf8() ? EditorText() : utf8::CodePageToUtf8(EditorText()); }

    std::vector<std::string> Offered(std::size_t first = 5) {
        std::vector<std::string> out;
        for (const authoring::TCompletionItem& item : Completion().Items()) {
            if (out.size() == first) break;
            out.push_back(item.Text);
        }
        return out;
    }
};

TEST_F(CompletionTest, AnElementChosenWithEnterGetsItsEndTagWithTheCaretBetween) {
    Type(QStringLiteral("<"));
    ASSERT_TRUE(Completion().ListShown());
    EXPECT_TRUE(Completion().List().isVisible());
    EXPECT_GT(Completion().Items().size(), 100u);
    Type(QStringLiteral("stro"));
    ASSERT_TRUE(Completion().ListShown());
    EXPECT_EQ(Offered(), std::vector<std::string>{"strong"});
    Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_FALSE(Completion().ListShown());
    EXPECT_EQ(CaretLine(), "<strong>|</strong>");
    EXPECT_EQ(Form().Editor().Lines().Count(), 1) << "Enter went to the list, not into the text";
    // The completion is one step of the history: undone, the typed name is back.
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CaretLine(), "<stro|");
}

TEST_F(CompletionTest, TheListShowsEachItemsMeaningAndTabAcceptsTheOneChosen) {
    Type(QStringLiteral("<h"));
    ASSERT_TRUE(Completion().ListShown());
    const std::vector<std::string> offered = Offered(3);
    ASSERT_EQ(offered, (std::vector<std::string>{"h1", "h2", "h3"}));
    EXPECT_EQ(Completion().Items()[0].Caption, "заголовок документа");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Up);
    Press(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    EXPECT_EQ(CaretLine(), "<h2>|</h2>");
}

TEST_F(CompletionTest, AnEndTagClosesTheInnermostOpenElement) {
    Type(QStringLiteral("<div>\n<p>Привет, мир"));
    Press(Qt::Key_Escape);
    Type(QStringLiteral("</"));
    EXPECT_EQ(CaretLine(), "<p>Привет, мир</p>|");
    Type(QStringLiteral("\n</"));
    EXPECT_EQ(CaretLine(), "</div>|");
}

TEST_F(CompletionTest, EscapeClosesTheListAndTheNextEnterBreaksTheLine) {
    Type(QStringLiteral("<di"));
    ASSERT_TRUE(Completion().ListShown());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(Completion().ListShown());
    EXPECT_EQ(CaretLine(), "<di|");
    Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(Form().Editor().Lines().Count(), 2);
    EXPECT_EQ(Form().Editor().Lines()[0], std::string_view("<di"));
}

TEST_F(CompletionTest, TypingOnIgnoresTheListAndOtherKeysReachTheEditor) {
    // The end tag typed out in full goes over what "</" put in.
    Type(QStringLiteral("<b>жирный</b> и <i"));
    ASSERT_TRUE(Completion().ListShown());
    EXPECT_EQ(Text(), "<b>жирный</b> и <i\r\n");
    // A key that is not for the list moves the caret out of the word, and the list goes.
    Press(Qt::Key_Left);
    Press(Qt::Key_Left);
    EXPECT_FALSE(Completion().ListShown());
    EXPECT_EQ(CaretLine(), "<b>жирный</b> и |<i");
}

TEST_F(CompletionTest, AttributesInAStartTagAndValuesBetweenTheQuotes) {
    Type(QStringLiteral("<img "));
    ASSERT_TRUE(Completion().ListShown());
    EXPECT_EQ(Completion().Items().front().Text, "alt");
    // Obsolete attributes are not offered.
    Type(QStringLiteral("ali"));
    EXPECT_EQ(Offered(1), std::vector<std::string>{"autocapitalize"});
    Press(Qt::Key_Escape);
    Type(QStringLiteral("> <a tar"));
    EXPECT_EQ(Offered(1), std::vector<std::string>{"target"});
    Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(CaretLine(), "<img ali> <a target=\"|\"");
    // The values of the value list follow between the quotes.
    ASSERT_TRUE(Completion().ListShown());
    EXPECT_EQ(Offered(), (std::vector<std::string>{"_blank", "_parent", "_top"}));
    Type(QStringLiteral("to"));
    Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(CaretLine(), "<img ali> <a target=\"_top|\"");
    EXPECT_FALSE(Completion().ListShown());
}

TEST_F(CompletionTest, PropertiesAndValuesInAStyleSheet) {
    WriteFile("style.css", "");
    Start({"style.css"});
    FocusEditor();
    Type(QStringLiteral("p { col"));
    ASSERT_TRUE(Completion().ListShown());
    EXPECT_EQ(Completion().Items().front().Text, "color");
    EXPECT_EQ(Completion().Items().front().Caption, "цвет символов");
    Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(CaretLine(), "p { color: |;");
    ASSERT_TRUE(Completion().ListShown());
    Type(QStringLiteral("nav"));
    EXPECT_EQ(Offered(), (std::vector<std::string>{"navajowhite", "navy"}));
    Type(QStringLiteral("y"));
    Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(CaretLine(), "p { color: navy|;");
}

TEST_F(CompletionTest, InAUtf8PageTheListStandsUnderTheWordsFirstCharacter) {
    WriteFile("page.html", "<meta charset=\"utf-8\">\n\n");
    Start({"page.html"});
    ASSERT_TRUE(Form().IsUtf8());
    FocusEditor();
    Press(Qt::Key_End, Qt::ControlModifier);
    Type(QStringLiteral("Привет 👋 <"));
    ASSERT_TRUE(Completion().ListShown());
    // Right after "<" the word's first cell is the caret's: after letters of two bytes each and
    // an emoji of four bytes and two cells.
    const QRect caret = Form().EditorView()->CaretRect();
    ASSERT_FALSE(caret.isEmpty());
    const QPoint cell = Form().EditorView()->mapTo(&Form(), caret.topLeft());
    EXPECT_EQ(Completion().List().geometry().left(), cell.x());
    EXPECT_GT(Completion().List().geometry().top(), cell.y());
    Type(QStringLiteral("em"));
    Press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(CaretLine(), "Привет 👋 <em>|</em>");
}

TEST_F(CompletionTest, TheSettingTurnsTheCompletionOff) {
    Form().Settings().Completion = false;
    Form().NotifySettingsChanged();
    Type(QStringLiteral("<p>x</"));
    EXPECT_FALSE(Completion().ListShown());
    EXPECT_EQ(CaretLine(), "<p>x</|");
}

}  // namespace
}  // namespace tovu::testing
