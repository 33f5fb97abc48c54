// Documents in the running window: the file on the command line, typing and saving, tabs, the
// untitled page, the recent files, the tab menu and the warning about replaced characters.
#include "DocumentsFixture.h"

#include "Utf16.h"

#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"
#include "ztUndoList.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include <filesystem>

namespace tovu::testing {
namespace {

using zt::TMsgAnswer;
using Kind = test::TDialogScript::TKind;

// "Привет" and "Мир" in Windows-1251 and in UTF-8.
const std::string kPrivet1251 = "\xCF\xF0\xE8\xE2\xE5\xF2";
const std::string kMir1251 = "\xCC\xE8\xF0";
const std::string kPrivetUtf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
const std::string kMirUtf8 = "\xD0\x9C\xD0\xB8\xD1\x80";

std::string Utf8(const QString& text) { return text.toStdString(); }

TEST_F(DocumentsTest, FileOnTheCommandLineIsTypedIntoAndSavedByCtrlSAndF2InItsCodePage) {
    const std::string path = WriteFile("page.html", "<p>" + kPrivet1251 + "</p>\r\n<br>\r\n");
    // Given without its extension: "page" must find page.html in the working folder.
    Start({"page"});

    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"page.html"}));
    EXPECT_EQ(Utf8(Form().windowTitle()), "Web-страница: " + path);
    EXPECT_EQ(Utf8(FindPart<QLabel>(Form(), "strPosLbl")->text()), "Строка: 1    Позиция: 1");
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString());
    EXPECT_TRUE(Form().EditorHasFocus()) << "the shown window gives the editor the focus";

    Type(QStringLiteral("Мир "));
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*"));
    EXPECT_TRUE(FileMan().Modified());
    // The label counts from 1: four typed characters move the position from 1 to 5.
    EXPECT_EQ(Utf8(FindPart<QLabel>(Form(), "strPosLbl")->text()), "Строка: 1    Позиция: 5");

    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(path), kMir1251 + " <p>" + kPrivet1251 + "</p>\r\n<br>\r\n");
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString());
    EXPECT_FALSE(FileMan().Modified());

    Press(Qt::Key_Down);
    Press(Qt::Key_End);
    Type(QStringLiteral("\nконец"));
    Press(Qt::Key_F2);
    // The caret was at the end of the "<br>" line, so the typed break starts a third line there,
    // and the code page bytes of the word are followed by that line's own CRLF.
    EXPECT_EQ(ReadFile(path), kMir1251 + " <p>" + kPrivet1251 + "</p>\r\n<br>\r\n\xEA\xEE\xED\xE5\xF6\r\n");
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString());
    EXPECT_EQ(Script.Shown().size(), 0u) << "a titled document is saved without a dialog";
}

TEST_F(DocumentsTest, Utf8FileWithLfBreaksIsSavedAsUtf8WithLfBreaks) {
    const std::string path = WriteFile("utf.html", "<p>" + kPrivetUtf8 + "</p>\n<i>x</i>\n");
    Start({path});

    // The editor's text has CRLF although the file has LF: the kind of break belongs to the
    // document and is put back on saving.
    EXPECT_EQ(EditorText(), "<p>" + kPrivetUtf8 + "</p>\r\n<i>x</i>\r\n") << "the editor holds the UTF-8 as it is";
    EXPECT_EQ(Utf8(Form().windowTitle()), "Web-страница: " + path + " (UTF-8)");
    EXPECT_TRUE(Form().IsUtf8());

    FocusEditor();
    Type(QStringLiteral("Мир"));
    Press(Qt::Key_F2);
    EXPECT_EQ(ReadFile(path), kMirUtf8 + "<p>" + kPrivetUtf8 + "</p>\n<i>x</i>\n");

    Press(Qt::Key_End);
    Type(QStringLiteral("\n"));
    Press(Qt::Key_S, Qt::ControlModifier);
    const std::string bytes = ReadFile(path);
    // The whole file is searched, so the break just typed is covered as well as those that were
    // read.
    EXPECT_EQ(bytes.find('\r'), std::string::npos) << "no CR in an LF file";
    // A byte-order mark would take up exactly these three bytes; the typed word must begin the
    // file instead.
    EXPECT_EQ(bytes.substr(0, 3), kMirUtf8.substr(0, 3)) << "no byte-order mark";
}

TEST_F(DocumentsTest, AUtf8PageKeepsEveryCharacterAndTypedOnesGoInAsUtf8) {
    const std::string page =
        "<title>Цены 😀</title>\n<p>100 ₽</p>\n<style>.price::after{content:\" ₽\"}</style>\n"
        "<script>alert(\"→ 🇷🇺 е\u0301\");</script>\n";
    const std::string path = WriteFile("prices.html", page);
    Start({path});
    EXPECT_TRUE(Form().IsUtf8());
    EXPECT_TRUE(EditorText().starts_with("<title>Цены 😀</title>\r\n<p>100 ₽</p>\r\n"));
    // Saving without an edit writes the same bytes: no character becomes a reference.
    FocusEditor();
    Press(Qt::Key_S, Qt::ControlModifier);
    // Compared byte for byte, which also covers the letter with a combining accent and the flag
    // made of two code points.
    EXPECT_EQ(ReadFile(path), page);
    // Typed after "100 ": the rouble sign and an emoji, as UTF-8.
    Form().Editor().MoveCaret(7, 1);
    // Leaves nothing selected, so the typed text is inserted and replaces nothing.
    Form().Editor().ResetSelection();
    Type(QString::fromUtf8("₽🎉"));
    Press(Qt::Key_F2);
    EXPECT_NE(ReadFile(path).find("<p>100 ₽🎉₽</p>"), std::string::npos);
    EXPECT_EQ(ReadFile(path).find("&#"), std::string::npos);
}

TEST_F(DocumentsTest, APageDeclaringUtf8WithAStrayByteOpensAsUtf8AndSaysSo) {
    // The byte E0 would begin a sequence of three in UTF-8, but a space follows it, so it is one
    // invalid byte in a page that is otherwise valid UTF-8 and declares itself so.
    const std::string page = "<meta charset=\"utf-8\"><title>Учебная страница</title>\n<p>Привет, мир \xE0 и все</p>\n";
    const std::string path = WriteFile("stray.html", page);
    Start({path});
    EXPECT_TRUE(Form().IsUtf8());
    // The label also holds the caret's position, so the count is searched for within it.
    EXPECT_NE(Utf8(FindPart<QLabel>(Form(), "strPosLbl")->text()).find("Байтов не в UTF-8: 1"), std::string::npos);
    FocusEditor();
    Form().Editor().MoveCaret(0, 1);
    Form().Editor().ResetSelection();
    Type(QString::fromUtf8("Ж"));
    Press(Qt::Key_F2);
    // The letter in UTF-8, the stray byte written back as it was.
    EXPECT_EQ(ReadFile(path),
              "<meta charset=\"utf-8\"><title>Учебная страница</title>\nЖ<p>Привет, мир \xE0 и все</p>\n");
}

TEST_F(DocumentsTest, PlainAsciiPageThatDeclaresUtf8TakesCyrillicInUtf8) {
    // Only a page of plain ASCII follows its declaration; one without stays in the code page.
    const std::string head = "<html><head><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\r\n";
    // All of this file is ASCII, so its bytes read the same in both encodings and the declaration
    // alone decides. The expected bytes below then show the choice: two for each typed letter
    // here, one for each in the plain page.
    const std::string declared = WriteFile("declared.html", head + "<p></p>\r\n");
    const std::string plain = WriteFile("plain.html", "<p></p>\r\n");
    Start({declared});
    EXPECT_TRUE(Form().IsUtf8());
    EXPECT_EQ(Utf8(Form().windowTitle()), "Web-страница: " + declared + " (UTF-8)");
    FocusEditor();
    Press(Qt::Key_Down);
    Type(QStringLiteral("Мир"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(declared), head + kMirUtf8 + "<p></p>\r\n");

    // A second window within the same test. It opens the plain page in the code page, although the
    // document before it was UTF-8.
    Start({plain});
    EXPECT_FALSE(Form().IsUtf8());
    EXPECT_EQ(Utf8(Form().windowTitle()), "Web-страница: " + plain);
    FocusEditor();
    Type(QStringLiteral("Мир"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(plain), kMir1251 + "<p></p>\r\n");
}

TEST_F(DocumentsTest, CaptionNamesTheDocumentAndShowsBracketedStarsAsWritten) {
    // Qt takes "[*]" in a window title as the place for its modified mark, so a folder of this
    // name would vanish from the caption unless it is escaped.
    std::filesystem::create_directory(PathOf("[*]"));
    const std::string path = WriteFile("[*]/a.html", kPrivetUtf8 + "\n");
    Start({path});
    EXPECT_EQ(Form().PageFileName(), path);
    EXPECT_TRUE(Form().IsUtf8());
    // Asked of the native window, whose title is the text after Qt has dealt with the placeholder;
    // the widget's own windowTitle would give the text as it was set.
    EXPECT_EQ(Utf8(Form().windowHandle()->title()), "Web-страница: " + path + " (UTF-8)");

    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Form().PageFileName(), "");
    // A new page takes nothing over from the UTF-8 document that was current before it.
    EXPECT_FALSE(Form().IsUtf8());
    EXPECT_EQ(Utf8(Form().windowTitle()), "Редактор HTML-файлов");
}

TEST_F(DocumentsTest, CommandLineArgumentsAtStart) {
    WriteFile("page.html", "one\r\n");
    std::filesystem::create_directories(PathOf("sub"));
    WriteFile("sub/b.htm", "two\r\n");
    // One start of the program: its arguments, the tabs that must result, the text of the current
    // document, and whether a box reports a file that could not be opened.
    struct TCase {
        std::vector<std::string> Arguments;
        std::vector<std::string> Tabs;
        std::string Text;
        bool OpenError;
    };
    // "page" and "page.html" name one file, so together they give one tab. A missing file costs an
    // error box but does not stop the files after it, and when nothing could be opened an untitled
    // page appears, whose text is a single empty line, "\r\n".
    const TCase cases[] = {
        {{}, {"Страница1.html"}, "\r\n", false},
        {{"page"}, {"page.html"}, "one\r\n", false},
        // Each file in a tab of its own, in their order; the last is current.
        {{"page.html", "sub/b.htm"}, {"page.html", "b.htm"}, "two\r\n", false},
        {{"sub/b.htm", "page"}, {"b.htm", "page.html"}, "one\r\n", false},
        {{"page", "page.html"}, {"page.html"}, "one\r\n", false},
        {{"page.html", "missing", "sub/b.htm"}, {"page.html", "b.htm"}, "two\r\n", true},
        {{"sub/b.htm"}, {"b.htm"}, "two\r\n", false},
        {{"./sub/../page.html"}, {"page.html"}, "one\r\n", false},
        {{"missing"}, {"Страница1.html"}, "\r\n", true},
    };
    for (const TCase& c : cases) {
        // The box comes up while Start is running, so its answer has to be in the script before
        // the call.
        if (c.OpenError) Script.Error();
        Start(c.Arguments);
        const std::string shown = c.Arguments.empty() ? "(none)" : c.Arguments.front();
        EXPECT_EQ(TabCaptions(), c.Tabs) << shown;
        EXPECT_EQ(EditorText(), c.Text) << shown;
        if (c.OpenError) {
            ASSERT_FALSE(Script.Shown().empty());
            // The name in the message is the completed one: "missing" was looked for as
            // missing.html in the working folder.
            EXPECT_EQ(Script.Shown().back().Message, "Не удалось открыть файл '" + PathOf("missing.html") + "'");
        }
        Stop();
    }
}

// A tab shows "*" while its document has changes not saved, current or not; saving takes it off.
TEST_F(DocumentsTest, EachTabShowsWhetherItsDocumentHasChanges) {
    const std::string a = WriteFile("a.html", "a\r\n");
    const std::string b = WriteFile("b.html", "b\r\n");
    Start({"a.html"});
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.html"}));
    FocusEditor();
    Type(QStringLiteral("1"));
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.html*"}));
    Script.Open(b);
    Press(Qt::Key_O, Qt::ControlModifier);
    // Opening b makes it current, and a keeps its mark while in the background.
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.html*", "b.html"}));
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.html", "b.html"}));
    FocusEditor();
    Type(QStringLiteral("2"));
    ClickTab(0);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.html*", "b.html*"}));
    Press(Qt::Key_S, Qt::ControlModifier);
    // Saving acts on the current document alone: a was current, so b keeps its star.
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.html", "b.html*"}));
    // A new page is unchanged until typed into; its Save As names the tab anew, the mark gone.
    Press(Qt::Key_N, Qt::ControlModifier);
    FocusEditor();
    Type(QStringLiteral("3"));
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.html", "b.html*", "Страница1.html*"}));
    Script.Save(PathOf("c.html"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(TabTexts(), (std::vector<std::string>{"a.html", "b.html*", "c.html"}));
}

// Each tab closes by its own button or the middle button, asking about its own document as
// Ctrl+W does: the tab is entered first.
TEST_F(DocumentsTest, ATabClosesByItsButtonOrTheMiddleButton) {
    // Each file holds its own name as text, so the editor's content shows which document is
    // current.
    for (const char* name : {"a.html", "b.html", "c.html"}) WriteFile(name, std::string(name) + "\r\n");
    Start({"a.html", "b.html", "c.html"});
    QTabBar* bar = FindPart<QTabBar>(Form(), "Tabs");
    ASSERT_TRUE(bar->tabsClosable());
    // Only b gets a change, and then c is made current, so the button clicked below belongs to a
    // changed document in the background.
    ClickTab(1);
    FocusEditor();
    Type(QStringLiteral("1"));
    ClickTab(2);

    // b's close button: b is entered and asked about; Cancel keeps it, current now.
    QWidget* button = bar->tabButton(1, QTabBar::RightSide);
    ASSERT_NE(button, nullptr);
    // The number of dialogs so far. Growth by one means a question was asked; an unchanged number
    // later means none was.
    const std::size_t shown = Script.Shown().size();
    Script.Question(zt::TMsgAnswer::Cancel);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(Script.Shown().size(), shown + 1);
    EXPECT_EQ(Script.Shown().back().Message, "Текст Web-страницы ''b.html'' не был записан на диск. Записать?");
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.html", "b.html", "c.html"}));
    // Cancel keeps b open, but it stays current: the user is not taken back to c.
    EXPECT_EQ(bar->currentIndex(), 1);

    // The middle button on a: an unchanged document closes without a question, and b, where the
    // user was, stays current.
    QTest::mouseClick(bar, Qt::MiddleButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"b.html", "c.html"}));
    EXPECT_EQ(Script.Shown().size(), shown + 1);
    // Index 0 is still b: with a gone, the tabs after it moved down by one.
    EXPECT_EQ(bar->currentIndex(), 0);
    EXPECT_EQ(FileMan().FileName(), PathOf("b.html"));
    EXPECT_EQ(EditorText(), "1b.html\r\n");

    // The middle button on the current b, answered No: its changes go with it.
    Script.Question(zt::TMsgAnswer::No);
    // Tab 0 is b now, so this click closes the current and changed document.
    QTest::mouseClick(bar, Qt::MiddleButton, {}, bar->tabRect(0).center());
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"c.html"}));
    // The typed "1" never reached the disk, since the answer was No.
    EXPECT_EQ(ReadFile(PathOf("b.html")), "b.html\r\n");
    // The last tab closed leaves a new page, as Ctrl+W does.
    QTest::mouseClick(bar->tabButton(0, QTabBar::RightSide), Qt::LeftButton);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Страница1.html"}));
}

TEST_F(DocumentsTest, SwitchingTabsRestoresTextCaretModifiedMarkAndUndo) {
    const std::string a = WriteFile("a.html", "<p>a</p>\r\n");
    const std::string b = WriteFile("b.html", "<p>b</p>\r\nsecond\r\n");
    Start({"a.html"});
    FocusEditor();
    // Leaves a with two typed characters, the caret at column 2 and the modified mark, all of
    // which must come back below.
    Type(QStringLiteral("xy"));

    Script.Open(b);
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.html", "b.html"}));
    EXPECT_EQ(FindPart<QTabBar>(Form(), "Tabs")->currentIndex(), 1);
    EXPECT_EQ(EditorText(), "<p>b</p>\r\nsecond\r\n");
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString());
    FocusEditor();
    Press(Qt::Key_Down);
    Press(Qt::Key_End);
    Type(QStringLiteral("!"));
    Press(Qt::Key_Left, Qt::ShiftModifier);

    ClickTab(0);
    EXPECT_EQ(FindPart<QTabBar>(Form(), "Tabs")->currentIndex(), 0);
    EXPECT_EQ(EditorText(), "xy<p>a</p>\r\n");
    EXPECT_EQ(Form().Editor().CaretLine(), 0);
    EXPECT_EQ(Form().Editor().CaretCol(), 2);
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*"));
    EXPECT_EQ(Utf8(Form().windowTitle()), "Web-страница: " + a);
    EXPECT_EQ(FileMan().FileName(), a);
    FocusEditor();
    while (Form().Editor().CanUndo()) Press(Qt::Key_Z, Qt::ControlModifier);
    // Undoing as far as the history goes must end at a's text as loaded; steps made in b do not
    // belong to it.
    EXPECT_EQ(EditorText(), "<p>a</p>\r\n") << "a's history undoes a's typing";

    ClickTab(1);
    EXPECT_EQ(EditorText(), "<p>b</p>\r\nsecond!\r\n");
    EXPECT_EQ(Form().Editor().CaretLine(), 1);
    EXPECT_EQ(Form().Editor().CaretCol(), 6);
    EXPECT_EQ(Form().Editor().SelRange(), (zt::TTextRange{{6, 1}, {7, 1}})) << "the selection is kept";
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*"));
    EXPECT_EQ(Utf8(Form().windowTitle()), "Web-страница: " + b);
    ASSERT_TRUE(Form().Editor().CanUndo());
    FocusEditor();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(EditorText(), "<p>b</p>\r\nsecond\r\n");
    // One undo emptied the history, so neither loading the file nor switching tabs left a step of
    // its own.
    EXPECT_FALSE(Form().Editor().CanUndo()) << "b's history held only b's typing";
    EXPECT_TRUE(Form().IsEnabled("RedoMI"));
}

// A screen reader names the editor after the document it shows, as its tab does.
TEST_F(DocumentsTest, TheEditorIsNamedAfterTheCurrentDocument) {
    // The ampersand marks a mnemonic in Qt's labels; in the accessible name it must appear once,
    // as in the file's name.
    WriteFile("a&b.html", "a\r\n");
    Start({"a&b.html"});
    // Asks the accessibility interface anew at each call, so what is compared is the name a screen
    // reader would get at that moment.
    const auto name = [this] {
        return Utf8(QAccessible::queryAccessibleInterface(Form().EditorView())->text(QAccessible::Name));
    };
    EXPECT_EQ(name(), "Текст документа: a&b.html");
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(name(), "Текст документа: Страница1.html");
    ClickTab(0);
    EXPECT_EQ(name(), "Текст документа: a&b.html");
    ClickTab(1);
    FocusEditor();
    Type(QStringLiteral("<p>"));
    Script.Save(PathOf("mine"));
    Press(Qt::Key_F2);
    // Save As changes the name of the document that is already current, so the editor's name has
    // to follow without a switch of tabs.
    EXPECT_EQ(name(), "Текст документа: mine.html");
    Press(Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(name(), "Текст документа: a&b.html");
}

TEST_F(DocumentsTest, OpeningAFileReplacesTheUntouchedUntitledPageButNotAnEditedOne) {
    const std::string a = WriteFile("a.html", "a\r\n");
    const std::string b = WriteFile("b.html", "b\r\n");
    Start();
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Страница1.html"}));
    EXPECT_EQ(Utf8(Form().windowTitle()), "Редактор HTML-файлов");

    Script.Open(a);
    Press(Qt::Key_F3);
    // The untitled page was never typed into, so the opened file takes its place rather than a
    // second tab.
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.html"}));
    EXPECT_EQ(Script.Shown().back().Dialog.Title, "Загрузка Web-страницы");

    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.html", "Страница1.html"}));
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QString()) << "making the page is no edit";
    EXPECT_FALSE(FileMan().Modified());
    FocusEditor();
    Type(QStringLiteral("<b>"));
    Script.Open(b);
    Form().Item("OpenBtn")->trigger();
    // This time the untitled page has changes, so it stays and the file gets a tab of its own.
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.html", "Страница1.html", "b.html"}));
}

TEST_F(DocumentsTest, AltF3ClosesTheCurrentTabAndTheLastOneLeavesANewPage) {
    WriteFile("a.html", "a\r\n");
    Start({"a.html"});
    Press(Qt::Key_N, Qt::ControlModifier);
    Press(Qt::Key_N, Qt::ControlModifier);
    // Untitled pages open at the same time get different numbers.
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.html", "Страница1.html", "Страница2.html"}));

    Press(Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"a.html", "Страница1.html"}));
    ClickTab(0);
    Press(Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Страница1.html"}));
    Press(Qt::Key_W, Qt::ControlModifier);
    // The name is the same as before because the number 1 is free again once the old page is
    // closed.
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"Страница1.html"})) << "a new page in place of the last";
    EXPECT_EQ(Utf8(Form().windowTitle()), "Редактор HTML-файлов");
}

TEST_F(DocumentsTest, SavingAnUntitledPageAsksForANameWithoutItsExtensionAndAddsHtml) {
    Start();
    FocusEditor();
    Type(QStringLiteral("<p>"));
    // No name stands for Cancel in the file dialog.
    Script.Save(std::nullopt);
    Press(Qt::Key_F2);
    // Guards the index in the two checks below, and shows that the save brought up one dialog and
    // nothing else.
    ASSERT_EQ(Script.Shown().size(), 1u);
    EXPECT_EQ(Script.Shown()[0].Dialog.FileName, "Страница1");
    EXPECT_EQ(Script.Shown()[0].Dialog.Title, "Сохранение веб-страницы");
    // After Cancel the document has no name and is still marked as changed, so the save that
    // follows asks again.
    EXPECT_TRUE(FileMan().FileName().empty());
    EXPECT_EQ(FindPart<QLabel>(Form(), "isChangedLbl")->text(), QStringLiteral("*"));

    Script.Save(PathOf("mine"));
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(PathOf("mine.html")), "<p>\r\n");
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"mine.html"}));
    EXPECT_EQ(Utf8(Form().windowTitle()), "Web-страница: " + PathOf("mine.html"));
    EXPECT_EQ(Utf8(Form().Caption("FileName1")), "&1 " + PathOf("mine.html")) << "a save goes into the history";
}

TEST_F(DocumentsTest, RecentFilesFollowOpensAndAClickOpensOrReportsAMissingFile) {
    std::vector<std::string> paths;
    for (const char* name : {"1.html", "2.html", "3.html", "4.html", "5.html", "6.html"})
        paths.push_back(WriteFile(name, std::string(name) + "\r\n"));
    Start();
    // With no recent files yet, the separator that belongs to them is hidden too.
    EXPECT_FALSE(Form().Item("FileSep")->isVisible());
    for (const std::string& path : paths) {
        Script.Open(path);
        Press(Qt::Key_O, Qt::ControlModifier);
    }
    const char* items[] = {"FileName1", "FileNam2", "FileName3", "FileName4", "FileName5"};
    // Six files were opened and five slots exist, newest first: slot 0 shows paths[5], slot 4
    // shows paths[1], and the first file opened has dropped out.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_TRUE(Form().Item(items[slot])->isVisible()) << items[slot];
        EXPECT_EQ(Utf8(Form().Item(items[slot])->text()), "&" + std::to_string(slot + 1) + " " + paths[5 - slot]);
    }
    EXPECT_TRUE(Form().Item("FileSep")->isVisible());

    // Slot 3 holds 4.html, which is open: its tab becomes current and it moves to the top.
    ClickTab(0);
    Form().Item("FileName3")->trigger();
    // Tab 3 is 4.html: the first file replaced the untitled page, so tab numbers match the indices
    // in paths.
    EXPECT_EQ(FindPart<QTabBar>(Form(), "Tabs")->currentIndex(), 3);
    EXPECT_EQ(Utf8(Form().windowTitle()), "Web-страница: " + paths[3]);
    // The history was 6, 5, 4, 3, 2. Choosing 4.html moves it to the front and leaves the others
    // in their order, which gives 4, 6, 5, 3, 2.
    const std::vector<std::string> order = {paths[3], paths[5], paths[4], paths[2], paths[1]};
    EXPECT_EQ(Form().Settings().History.Paths(), order);

    // After that move the fourth entry is 3.html. Its tab is still open, yet with the file gone
    // from the disk the click must report it missing.
    std::filesystem::remove(paths[2]);
    Script.Error();
    Form().Item("FileName4")->trigger();
    ASSERT_FALSE(Script.Shown().empty());
    EXPECT_EQ(Script.Shown().back().Message, "Не удалось найти файл ''" + paths[2] + "''.");
    EXPECT_EQ(Form().Settings().History.Paths(), order) << "the entry stays";
}

TEST_F(DocumentsTest, AmpersandsInARecentPathShowAsWritten) {
    const std::string path = WriteFile("a&b.html", "x\r\n");
    Start({path});
    // The ampersand before the digit makes it the mnemonic; the one in the path is doubled so that
    // the menu shows it as a character.
    EXPECT_EQ(Utf8(Form().Item("FileName1")->text()), "&1 " + PathOf("a&&b.html"));
    // The doubling is for the menu text alone: the history keeps the path as it is, with its
    // entries counted from 1.
    EXPECT_EQ(Form().Settings().History.Path(1), path);
}

TEST_F(DocumentsTest, RightButtonOnTheTabStripOpensTheTabMenu) {
    Start();
    QTabBar* bar = FindPart<QTabBar>(Form(), "Tabs");
    // A left click at the same point comes first, to show that the menu belongs to the right
    // button.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(0).center());
    EXPECT_FALSE(FindPart<QMenu>(Form(), "TabPopupMenu")->isVisible());
    QTest::mouseClick(bar, Qt::RightButton, Qt::NoModifier, bar->tabRect(0).center());
    EXPECT_TRUE(FindPart<QMenu>(Form(), "TabPopupMenu")->isVisible());
    const QPoint at = bar->mapToGlobal(bar->tabRect(0).center());
    // Up to two pixels of difference are allowed, adding the horizontal and the vertical distance.
    EXPECT_LE((FindPart<QMenu>(Form(), "TabPopupMenu")->pos() - at).manhattanLength(), 2) << "at the pointer";
    // Closes the popup, so it is not left open when the window is taken down.
    FindPart<QMenu>(Form(), "TabPopupMenu")->hide();
}

TEST_F(DocumentsTest, AUtf16FileWithCharactersTheCodePageLacksOpensWithEveryOneAndNoWarning) {
    // Characters outside Windows-1251 in a UTF-16 file that is neither a page nor a style sheet,
    // and in a page: each is held as itself, nothing is replaced, nothing to warn about.
    const auto utf16 = [](const std::u16string& text) {
        // FF FE is the byte-order mark of little-endian UTF-16. The helper builds both the files
        // and the bytes expected after saving.
        return "\xFF\xFE" + utf8::WideToUtf16(text, utf8::Utf16Order::LittleEndian);
    };
    const std::string path = WriteFile("notes.txt", utf16(u"\u042F \U0001F600 \u4E2D\n"));
    Start({path});
    EXPECT_TRUE(Script.Shown().empty());
    // The three characters are a letter the code page has, an emoji that takes two UTF-16 units,
    // and a Chinese character that takes one.
    EXPECT_EQ(EditorText(), "Я 😀 中\r\n");

    const std::string page = WriteFile("page.html", utf16(u"\U0001F600\n"));
    Script.Open(page);
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(EditorText(), "😀\r\n");
    // The script keeps the dialogs of the whole test, so this total also covers the first file.
    EXPECT_EQ(Script.Shown().size(), 1u) << "only the open dialog";
    // Typed into it, an emoji is written as itself, in UTF-16.
    Type(QStringLiteral("🎉"));
    Press(Qt::Key_S, Qt::ControlModifier);
    // The new emoji stands before the old one, as the caret was at the start, and the break is a
    // bare LF again.
    EXPECT_EQ(ReadFile(page), utf16(u"\U0001F389\U0001F600\n"));
}

TEST_F(DocumentsTest, NewTemplatePageAndTheCssTabSavedWhenLeft) {
    const std::string css = WriteFile("style.css", "p{}\r\n");
    Start({"style.css"});
    FocusEditor();
    Type(QStringLiteral("b{}"));
    Form().Item("NewHTTMI")->trigger();
    EXPECT_EQ(TabCaptions(), (std::vector<std::string>{"style.css", "Страница1.htt"}));
    // No answer was put in the script: leaving the tab writes the changed style sheet without a
    // question.
    EXPECT_EQ(ReadFile(css), "b{}p{}\r\n") << "a style sheet is saved when its tab is left";
    EXPECT_EQ(Documents().Controller().NewPageKind, TNewPageKind::Htt);
}

TEST_F(DocumentsTest, NewPagesFollowTheEncodingSetting) {
    Start();
    // Changed in the running window, after the first page was made, so the setting must be read
    // when the next page is created.
    Form().Settings().NewFileEncoding = "UTF8";
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Form().IsUtf8());
    EXPECT_EQ(Utf8(Form().windowTitle()), "Редактор HTML-файлов (UTF-8)");
    FocusEditor();
    Type(QStringLiteral("Я"));
    Script.Save(PathOf("u.html"));
    Press(Qt::Key_F2);
    // One letter in two bytes and the line break; no byte-order mark comes before them.
    EXPECT_EQ(ReadFile(PathOf("u.html")), "\xD0\xAF\r\n");
}

TEST_F(DocumentsTest, ACharacterTheCodePageLacksIsTypedAsTheDocumentsKindWritesIt) {
    struct TCase {
        const char* File;  // nullptr: an untitled page
        std::string Typed;
    };
    // The character is U+4E2D, which is 20013 in decimal. Pages and templates write it as a
    // decimal reference, style sheets as a hexadecimal escape of six digits, and plain text has no
    // such notation, so a question mark stands in.
    const TCase cases[] = {
        {nullptr, "&#20013;"},
        {"page.htm", "&#20013;"},
        {"tpl.htt", "&#20013;"},
        // The escape swallows one white-space character after it, so a blank follows.
        {"style.css", "\\004E2D "},
        {"notes.txt", "?"},
    };
    for (const TCase& c : cases) {
        // An empty file declares no encoding, so the document stays in the code page, where this
        // character does not exist.
        if (c.File != nullptr) WriteFile(c.File, "");
        Start(c.File != nullptr ? std::vector<std::string>{c.File} : std::vector<std::string>{});
        FocusEditor();
        Type(QStringLiteral("中"));
        EXPECT_EQ(EditorText(), c.Typed + "\r\n") << (c.File != nullptr ? c.File : "untitled");
        // Closed without saving, as the user would: nothing is left to offer at the next start.
        Script.Question(TMsgAnswer::No);
        // The answer No put in the script above lets the close go through. If the window stayed
        // open, the next round would begin from a wrong state, so the test stops here.
        ASSERT_TRUE(Close());
        Stop();
    }
}

}  // namespace
}  // namespace tovu::testing
