// The authoring commands in the window: menu items and their shortcuts insert into the editor,
// each in one step of the history, and the dialogs that fill an empty value follow by name.
#include "MainFormFixture.h"

#include "ztSyntaxMemo.h"

#include <QAction>

namespace tovu::testing {
namespace {

using Lines = std::vector<std::string>;

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kAlt = Qt::AltModifier;

// "Привет" in Windows-1251, the editor's code page.
const std::string kHello = "\xcf\xf0\xe8\xe2\xe5\xf2";

class AuthoringTest : public MainFormTest {
protected:
    // The text in the editor with the selection from anchor to caret, the editor focused.
    void Show(const Lines& lines, zt::TCaretPos anchor, zt::TCaretPos caret) {
        zt::TztSyntaxMemo& editor = Form().Editor();
        editor.SetLines(lines);
        SelectText(editor, anchor, caret);
        // Drops whatever history the setup left, so that the command under test is the first step
        // to undo. The undo test relies on this when it expects nothing more to undo after one
        // step.
        editor.ClearUndo();
        FocusEditor();
    }

    // Gives the lines without trailing blanks, because a caret standing past a line's end pads
    // that line. After P1 the caret is at {4, 1} on a blank line, which the table can thus list as
    // "".
    [[nodiscard]] Lines Text() {
        Lines lines;
        const zt::TztMemoStrings& store = Form().Editor().Lines();
        for (int i = 0; i < store.Count(); ++i) {
            std::string line = store[i];
            // On a line of blanks alone nothing is found, and npos + 1 wraps to 0, so the whole
            // line is erased. Tabs are not blanks here and stay.
            line.erase(line.find_last_not_of(' ') + 1);
            lines.push_back(std::move(line));
        }
        return lines;
    }

    [[nodiscard]] zt::TCaretPos Caret() { return Form().Editor().Caret(); }
};

TEST_F(AuthoringTest, MenuItemsInsertAtTheCaretAndAroundTheSelection) {
    struct TCase {
        const char* Item;
        Lines Before;
        zt::TCaretPos Anchor;
        zt::TCaretPos Caret;
        Lines After;
        // Where the caret lands depends on the command. B1 around a selection puts it behind the
        // closing tag: "say <b>" is 7, the word 6 and "</b>" 4, which makes 17. LI1 stops before
        // the closing tag: 4 + 6 = 10. With nothing selected STRONG1 stays between the tags, at 8.
        // A tab counts as one position, so the second B1 case ends at 3 + 3 + 4 = 10.
        zt::TCaretPos CaretAfter;
    };
    const TCase cases[] = {
        {"B1", {"say " + kHello + " now"}, {4, 0}, {10, 0}, {"say <b>" + kHello + "</b> now"}, {17, 0}},
        // A tab of the selection stays where it stood.
        {"B1", {"a\tb"}, {0, 0}, {3, 0}, {"<b>a\tb</b>"}, {10, 0}},
        {"P1", {"    text"}, {8, 0}, {8, 0}, {"    text<p>", "", "    </p>"}, {4, 1}},
        {"STRONG1", {""}, {0, 0}, {0, 0}, {"<strong></strong>"}, {8, 0}},
        {"LI1", {kHello}, {0, 0}, {6, 0}, {"<li>" + kHello + "</li>"}, {10, 0}},
        {"WIDTH1", {"<img>"}, {4, 0}, {4, 0}, {R"(<img width="">)"}, {12, 0}},
        {"copy1", {"2024"}, {0, 0}, {4, 0}, {"&copy;2024"}, {10, 0}},
        {"CLASS1", {"<p>"}, {2, 0}, {2, 0}, {R"(<p class="" >)"}, {10, 0}},
        {"width4", {"  "}, {2, 0}, {2, 0}, {"  width: ;"}, {9, 0}},
        {"bold1", {"  "}, {2, 0}, {2, 0}, {"  font-weight: bold;", ""}, {4, 1}},
        {"aactive1", {""}, {0, 0}, {0, 0}, {"a:active {", "", "}", ""}, {2, 1}},
        {"center4", {"<table>"}, {6, 0}, {6, 0}, {R"(<table align="center">)"}, {21, 0}},
        {"TARGET1", {"<a>"}, {2, 0}, {2, 0}, {R"(<a target="">)"}, {11, 0}},
    };
    // The cases share one window. Show replaces the text, the selection and the history each time,
    // so their order doesn't matter.
    for (const TCase& c : cases) {
        Show(c.Before, c.Anchor, c.Caret);
        Form().Item(c.Item)->trigger();
        EXPECT_EQ(Text(), c.After) << c.Item;
        EXPECT_EQ(Caret(), c.CaretAfter) << c.Item;
        EXPECT_TRUE(Form().EditorHasFocus()) << c.Item;
    }
    EXPECT_TRUE(dialogs_.Errors.empty());
}

TEST_F(AuthoringTest, ShortcutsFollowTheDispatchRule) {
    struct TCase {
        const char* What;
        // An int and not Qt::Key, since the Russian layout case passes the code of a Cyrillic
        // letter. That case also fills in the text and the native key, and the command must still
        // be found as Ctrl+B.
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QString Text;
        quint32 NativeVirtualKey;
        Lines After;
        // The text and the selection the key finds.
        Lines Before{""};
        // Cases that leave out the last three fields press their key on a single empty line with
        // the caret at {0, 0}. The Alt+P case sets them to select three whole lines, up to the end
        // of "}".
        zt::TCaretPos Anchor{};
        zt::TCaretPos CaretAt{};
    };
    const TCase cases[] = {
        {"Ctrl+Alt+S is the style block, not the strong emphasis",
         Qt::Key_S,
         kCtrl | kAlt,
         {},
         0,
         {"<style>", "", "</style>"}},
        {"the hidden centre item", Qt::Key_C, kShift | kCtrl, {}, 0, {"<center></center>"}},
        {"Ctrl+B with a Russian layout", 0x418, kCtrl, QStringLiteral("и"), 0x6c9, {"<b></b>"}},
        {"Ctrl+A is an empty link", Qt::Key_A, kCtrl, {}, 0, {R"(<a href=""></a>)"}},
        {"Ctrl+Enter breaks the line", Qt::Key_Return, kCtrl, {}, 0, {"<br />", ""}},
        {"Ctrl+Space", Qt::Key_Space, kCtrl, {}, 0, {"&nbsp;"}},
        {"Alt+Minus", Qt::Key_Minus, kAlt, {}, 0, {"&ndash;"}},
        {"Alt+I", Qt::Key_I, kAlt, {}, 0, {R"( id="")"}},
        {"Alt+P around lines that hold tabs",
         Qt::Key_P,
         kAlt,
         {},
         0,
         {"<pre>", "function f() {", "\treturn 1;", "}", "</pre>"},
         {"function f() {", "\treturn 1;", "}"},
         {0, 0},
         {1, 2}},
    };
    for (const TCase& c : cases) {
        Show(c.Before, c.Anchor, c.CaretAt);
        Press(c.Key, c.Modifiers, c.Text, c.NativeVirtualKey);
        EXPECT_EQ(Text(), c.After) << c.What;
    }
}

TEST_F(AuthoringTest, OneUndoTakesTheWholeCommandAndGivesTheSelectionBack) {
    Show({"  one", "  two"}, {0, 0}, {5, 1});
    Press(Qt::Key_P, kCtrl);
    // The first line moves in by two blanks, the second stays as it was, and the closing tag takes
    // the first line's old indent of two.
    EXPECT_EQ(Text(), (Lines{"<p>", "    one", "  two", "  </p>"}));
    EXPECT_TRUE(Form().IsEnabled("UndoPMI"));

    Press(Qt::Key_Z, kCtrl);
    EXPECT_EQ(Text(), (Lines{"  one", "  two"}));
    // One undo empties the history, which shows that the tags, the line breaks and the indent were
    // recorded as a single step.
    EXPECT_FALSE(Form().IsEnabled("UndoMI")) << "nothing else to undo";
    Press(Qt::Key_Z, kShift | kCtrl);
    EXPECT_EQ(Text(), (Lines{"<p>", "    one", "  two", "  </p>"}));
}

TEST_F(AuthoringTest, AnEmptyColourOrPictureValueIsFilledByTheDialogThatFollows) {
    // From here on Runs holds the calls of these two handlers, each as the handler's name and the
    // item that led to it.
    Record({"ColorBtnClick", "InsertPicturePath"});
    struct TCase {
        const char* Item;
        std::vector<TRun> Expected;
    };
    // Colour attributes lead to the colour dialog and a background to the picture dialog. HEIGHT3
    // and NORESIZE1 must run neither.
    const TCase cases[] = {
        {"BGCOLOR1", {{"ColorBtnClick", "BGCOLOR1"}}},
        {"ALINK1", {{"ColorBtnClick", "ALINK1"}}},
        {"COLOR2", {{"ColorBtnClick", "COLOR2"}}},
        {"BACKGROUND2", {{"InsertPicturePath", "BACKGROUND2"}}},
        {"HEIGHT3", {}},
        {"NORESIZE1", {}},
    };
    for (const TCase& c : cases) {
        // Runs outlives a case because the window is shared, so an earlier call would otherwise be
        // counted again.
        Runs.clear();
        Show({"<body>"}, {5, 0}, {5, 0});
        Form().Item(c.Item)->trigger();
        EXPECT_EQ(Runs, c.Expected) << c.Item;
    }
    // The value taken from the selection is kept: no dialog.
    Runs.clear();
    // Columns 6 to 9 hold "red", which becomes the attribute's value. The two blanks in the result
    // are the one that stood before the word and the one the command puts before the attribute.
    Show({"<body red>"}, {6, 0}, {9, 0});
    Form().Item("BGCOLOR1")->trigger();
    EXPECT_EQ(Text(), (Lines{R"(<body  bgcolor="red">)"}));
    EXPECT_TRUE(Runs.empty());
}

TEST_F(AuthoringTest, WithoutTheDialogsTheEmptyValueWaitsWithTheCaretInIt) {
    // An empty handler takes the colour dialog away. The command must then finish without an error
    // message and leave the value for the user to type.
    Form().ConnectHandler("ColorBtnClick", {});
    Show({"<body>"}, {5, 0}, {5, 0});
    Form().Item("TEXT1")->trigger();
    EXPECT_EQ(Text(), (Lines{R"(<body text="">)"}));
    // `<body text="` is 12 characters long, so the caret stands between the two quotes.
    EXPECT_EQ(Caret(), (zt::TCaretPos{12, 0}));
    EXPECT_TRUE(dialogs_.Errors.empty());
}

}  // namespace
}  // namespace tovu::testing
