// Authoring in whole documents: the new pages that start from a skeleton, and snippets saved in
// the document's own encoding.
#include "DocumentsFixture.h"

#include "ztSyntaxMemo.h"

#include <QAction>
#include <QLabel>

namespace tovu::testing {
namespace {

using Lines = std::vector<std::string>;

// "Без названия" in Windows-1251.
const std::string kUntitled1251 = "\xC1\xE5\xE7 \xED\xE0\xE7\xE2\xE0\xED\xE8\xFF";

class AuthoredDocumentsTest : public DocumentsTest {
protected:
    [[nodiscard]] Lines EditorLines() {
        Lines lines;
        const zt::TztMemoStrings& store = Form().Editor().Lines();
        for (int i = 0; i < store.Count(); ++i) lines.push_back(store[i]);
        return lines;
    }
};

TEST_F(AuthoredDocumentsTest, TheNewPageCommandsStartFromTheirSkeletonAndCountAsEdited) {
    struct TCase {
        const char* Item;
        const char* Tab;
        Lines Text;
        // Column first, then line, both from zero. In the frameset case {16, 4} is just behind the
        // opening quote of cols, as `<frameset cols="` is 16 characters long.
        zt::TCaretPos Caret;
    };
    const TCase cases[] = {
        {"NewNormalMI",
         "Страница1.html",
         {"<html>", "<head>", "<title>" + kUntitled1251 + "</title>", "</head>", "<body>", "", "</body>", "</html>"},
         {0, 5}},
        {"NewFrameMI",
         "Страница1.html",
         {"<html>", "<head>", "<title>" + kUntitled1251 + "</title>", "</head>", R"(<frameset cols="*,*">)",
          R"(  <frame src="">)", R"(  <frame src="">)", "</frameset>", "</html>"},
         {16, 4}},
        // The caret in virtual space fills its line with a blank for as long as it stays there.
        {"NewCSSFileMI", "Страница1.css", {"... {", " ", "}"}, {1, 1}},
    };
    // The window is started and stopped for each case, because a skeleton counts as edited: in a
    // shared window the second command would find no untouched page to reuse and would add a tab.
    for (const TCase& c : cases) {
        Start();
        EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString())
            << "the empty page of the start is no edit";
        Form().Item(c.Item)->trigger();
        // One tab is left, and its caption follows the kind of page: the style sheet turns the
        // reused page into a .css one.
        EXPECT_EQ(TabCaptions(), (std::vector<std::string>{c.Tab})) << c.Item << ": the untouched page is reused";
        EXPECT_EQ(EditorLines(), c.Text) << c.Item;
        EXPECT_EQ(Form().Editor().Caret(), c.Caret) << c.Item;
        EXPECT_TRUE(Form().Editor().SelectionEmpty()) << c.Item;
        EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*")) << c.Item;
        EXPECT_TRUE(FileMan().Modified()) << c.Item;
        // The page is modified although its history is empty, so the modified mark can't be
        // derived from whether there is something to undo. Undo must not lead back from the
        // skeleton to a blank page.
        EXPECT_FALSE(Form().Editor().CanUndo()) << c.Item << ": the skeleton is where the document starts";
        Stop();
    }
}

TEST_F(AuthoredDocumentsTest, ATemplateOpensANewTabBesideAnEditedPageAndTheEmptyPageStaysUnedited) {
    Start();
    FocusEditor();
    // The typed tag makes the first page an edited one, which the template must leave alone by
    // going to a second tab.
    Type(QStringLiteral("<p>"));
    Form().Item("NewNormalMI")->trigger();
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Страница1.html", "Страница2.html"}));
    EXPECT_EQ(Form().Editor().Caret(), (zt::TCaretPos{0, 5}));

    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Страница1.html", "Страница2.html", "Страница3.html"}));
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString());
    EXPECT_FALSE(FileMan().Modified());

    // Tabs count from zero, so this is "Страница2.html", the skeleton. Its mark has to come back
    // with it after the unedited third page cleared the label.
    ClickTab(1);
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*"));
    // Closing the skeleton asks about it like any edited page.
    Script.Question(zt::TMsgAnswer::No);
    // The answer is scripted before the key is pressed, since the question comes up while the key
    // is being handled. The remaining tabs keep their names: the third page is not renumbered to
    // fill the gap.
    Press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(Script.Shown().size(), 1U);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Страница1.html", "Страница3.html"}));
}

TEST_F(AuthoredDocumentsTest, SnippetsAreSavedInTheDocumentsOwnEncoding) {
    struct TCase {
        const char* What;
        std::string Before;
        std::string After;
        int WordEnd;  // the end of the word "Привет": a position is a byte of the document's text
    };
    const TCase cases[] = {
        {"UTF-8", "<p>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</p>\r\n",
         "<p><b>\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</b></p>\r\n", 15},
        {"Windows-1251", "<p>\xCF\xF0\xE8\xE2\xE5\xF2</p>\r\n", "<p><b>\xCF\xF0\xE8\xE2\xE5\xF2</b></p>\r\n", 9},
    };
    for (const TCase& c : cases) {
        // Both cases write the same file name, so the bytes alone tell the two encodings apart.
        // The file has to exist before Start, which is given its name to open.
        const std::string path = WriteFile("page.html", c.Before);
        Start({"page.html"});
        // Selected backwards, from the end of the word to column 3 behind `<p>`. The six letters
        // take 12 bytes in UTF-8 and 6 in Windows-1251, hence the ends 15 and 9.
        SelectText(Form().Editor(), {c.WordEnd, 0}, {3, 0});
        FocusEditor();
        Press(Qt::Key_B, Qt::ControlModifier);
        Press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(ReadFile(path), c.After) << c.What;
        Stop();
    }
}

TEST_F(AuthoredDocumentsTest, ANewUtf8PageKeepsItsSkeletonsRussianTitleInUtf8) {
    Start();
    // Set after the start page was made, so the command has to read the setting when it runs and
    // can't take over the encoding of the page it reuses.
    Form().Settings().NewFileEncoding = "UTF8";
    Form().Item("NewNormalMI")->trigger();
    // The dialog's answer has no extension, yet the file is read back as new.html: saving adds it.
    Script.Save(PathOf("new"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(PathOf("new.html")),
              "<html>\r\n<head>\r\n<title>Без названия</title>\r\n</head>\r\n<body>\r\n\r\n</body>\r\n</html>\r\n");
}

}  // namespace
}  // namespace tovu::testing
