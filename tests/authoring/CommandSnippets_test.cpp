// What each authoring command inserts: the snippet composed from a menu item's caption and the
// selection, put into an editor with InsertSnippet, compared as the lines and the caret after.
#include "CommandSnippets.h"
#include "MenuTree.h"

#include "ztCustomMemo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace authoring {
namespace {

using Lines = std::vector<std::string>;
using zt::TCaretPos;

// Short names keep the rows of the tables below narrow. Only the attribute rows name a follow-up;
// a row that leaves the field out expects kNone.
constexpr auto kNone = TFollowUp::None;
constexpr auto kColour = TFollowUp::Colour;
constexpr auto kPicture = TFollowUp::PicturePath;

// An item of the menu table, or a caption of the test's own for the handler.
struct TItem {
    // The key into the menu table, and also the switch between the two kinds of item: Resolve
    // takes an empty Name to mean that Handler and the captions are given here. The views own
    // nothing; the rows fill them from string literals, which live as long as the program.
    std::string_view Name;
    std::string_view Handler;
    std::string_view Caption;
    std::string_view ParentCaption;
};

// Leaves the handler and both captions empty, since Resolve reads them from the menu table. The
// row is thereby tested against the caption the menu really shows.
[[nodiscard]] TItem FromTable(std::string_view name) { return {name, {}, {}, {}}; }

// Leaves Name empty, which sends Resolve past the table. It serves captions chosen to reach an
// edge of the cutting, such as a tag without its closing bracket.
[[nodiscard]] TItem Custom(std::string_view handler, std::string_view caption, std::string_view parent = {}) {
    return {{}, handler, caption, parent};
}

// One row of the tables. Rows are filled by position, so a new field belongs at the end with a
// default, as FollowUp has, or each row must change.
struct TCase {
    const char* What;
    TItem Item;
    // The whole text before the command, one string per line. An empty document is written as one
    // empty line.
    Lines Before;
    // The selection runs from Anchor to Caret; none when they are equal.
    TCaretPos Anchor;
    // Positions are column first, then line, both from zero: {4, 1} is column 4 of the second
    // line.
    TCaretPos Caret;
    // Written without blanks at line ends, because the editor's lines are trimmed before they are
    // compared.
    Lines After;
    // Compared with the caret as the editor has it, so it may lie beyond the end of its line in
    // After. In "block tag at the end of an indented line" the caret is {4, 1} while that line is
    // written as "".
    TCaretPos CaretAfter;
    TFollowUp FollowUp = kNone;
};

// What ComposeSnippet needs of an item, in one form for both kinds, so that the test body does not
// care where the captions came from.
struct TComposed {
    std::string Handler;
    TItemCaptions Captions;
};

[[nodiscard]] TComposed Resolve(const TItem& item) {
    // The item's own handler and captions are used as they stand, with no look into the menu
    // table.
    if (item.Name.empty()) return {std::string(item.Handler), {item.Caption, item.ParentCaption}};
    const TMenuItem* entry = FindMenuItem(item.Name);
    // A misspelt name in a row fails here with the name in the message, before the null entry
    // would be dereferenced below.
    if (entry == nullptr) throw std::invalid_argument("no menu item " + std::string(item.Name));
    // An item need not have a parent that can be found; the parent caption is then an empty view.
    const TMenuItem* parent = FindMenuItem(entry->Parent);
    return {std::string(entry->Handler), {entry->Caption, parent != nullptr ? parent->Caption : std::string_view()}};
}

// The lines without the blanks the caret rules leave at line ends; they go when the caret leaves.
[[nodiscard]] Lines TrimmedLines(const zt::TztCustomMemo& editor) {
    Lines lines;
    for (int i = 0; i < editor.Lines().Count(); ++i) {
        std::string line = editor.Lines()[i];
        // Keeps everything up to the last character that is not a blank: in "ab  " that is index
        // 1, so erasing starts at 2. For a line of blanks the search gives npos, and npos + 1
        // wraps to 0, which clears the line.
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Selects the way a user would, by moving the caret. ResetSelection has to stand between the two
// moves, as it makes the anchor the place the caret has reached; ExtendSelection then stretches
// the selection to the new caret. Equal positions leave nothing selected.
void Select(zt::TztCustomMemo& editor, TCaretPos anchor, TCaretPos caret) {
    editor.MoveCaret(anchor.Col, anchor.Line);
    editor.ResetSelection();
    editor.SetCaretLine(caret.Line);
    editor.SetCaretCol(caret.Col);
    editor.ExtendSelection();
}

// Holds no state. The three suites below share the one test body and differ just in their rows.
class CommandSnippetTest : public ::testing::TestWithParam<TCase> {};

TEST_P(CommandSnippetTest, InsertsTheComposedSnippet) {
    const TCase& c = GetParam();
    const TComposed item = Resolve(c.Item);
    // Each row gets a fresh editor, so no text, selection or undo step passes from one row to the
    // next.
    zt::TztCustomMemo editor;
    editor.SetLines(c.Before);
    Select(editor, c.Anchor, c.Caret);

    // The selected text is read before anything is inserted, because the insertion replaces the
    // selection. A selection that has to survive must therefore be part of the snippet: B1 over
    // "Hello" gives "<b>Hello</b>", while the CSS property color3 over "abc" drops it.
    const std::optional<TSnippet> snippet = ComposeSnippet(item.Handler, item.Captions, editor.GetSelText());
    if (snippet) editor.InsertSnippet(snippet->Text);

    EXPECT_EQ(TrimmedLines(editor), c.After);
    EXPECT_EQ(editor.Caret(), c.CaretAfter);
    // A command that composes nothing has no follow-up either, so its rows compare kNone with
    // kNone.
    EXPECT_EQ(snippet ? snippet->FollowUp : kNone, c.FollowUp);
    if (!snippet) {
        // Two truth values are compared: the selected text must be empty exactly when the row had
        // no selection. With "ab" selected from {0, 0} to {2, 0}, both are false.
        EXPECT_EQ(editor.GetSelText().empty(), c.Anchor == c.Caret)
            << "a command that inserts nothing keeps the selection";
    }
}

// Ends right after the opening quote of the address, as kScript does. Their lengths, 45 and 36,
// are the caret columns expected in the rows that have no selection.
const std::string kLink = R"(<link rel="stylesheet" type="text/css" href=")";
const std::string kScript = R"(<script type="text/javascript" src=")";

// The caret's place depends on the selection. Without one it stands between the tags: "a<b>" ends
// at column 4. Around "Hello" it goes after the closing tag, 4 + 3 + 5 + 4 = 16, but for a list
// item before it, 4 + 5 = 9. In "block tag around two lines" the caret line "  two" is indented by
// 2, so the first line gets 2 blanks from the template's break and keeps its own 2, giving "
// one". The tag is put in small letters, whatever the caption has.
INSTANTIATE_TEST_SUITE_P(
    Tags, CommandSnippetTest,
    ::testing::Values(
        TCase{"inline tag around the selection",
              FromTable("B1"),
              {"say Hello now"},
              {4, 0},
              {9, 0},
              {"say <b>Hello</b> now"},
              {16, 0}},
        TCase{"inline tag, caret between the tags", FromTable("B1"), {"ab"}, {1, 0}, {1, 0}, {"a<b></b>b"}, {4, 0}},
        TCase{"heading", FromTable("H11"), {""}, {0, 0}, {0, 0}, {"<h1></h1>"}, {4, 0}},
        TCase{"block tag at the end of an indented line",
              FromTable("P1"),
              {"    text"},
              {8, 0},
              {8, 0},
              {"    text<p>", "", "    </p>"},
              {4, 1}},
        // The template's own breaks take the caret line's indentation; the selection's own
        // break (CR LF) takes none, so its second line keeps exactly its blanks.
        TCase{"block tag around two lines",
              FromTable("P1"),
              {"  one", "  two", "three"},
              {0, 0},
              {5, 1},
              {"<p>", "    one", "  two", "  </p>", "three"},
              {6, 3}},
        TCase{"script block",
              FromTable("SCRIPTJavascript1"),
              {""},
              {0, 0},
              {0, 0},
              {"<script>", "", "</script>"},
              {0, 1}},
        TCase{"link without an address around the selection",
              FromTable("A1"),
              {"Hello"},
              {0, 0},
              {5, 0},
              {R"(<a href="">Hello</a>)"},
              {9, 0}},
        TCase{"link without an address", FromTable("A1"), {""}, {0, 0}, {0, 0}, {R"(<a href=""></a>)"}, {9, 0}},
        TCase{"list item", FromTable("LI1"), {""}, {0, 0}, {0, 0}, {"<li></li>"}, {4, 0}},
        TCase{"list item around the selection, caret before the closing tag",
              FromTable("LI1"),
              {"Hello"},
              {0, 0},
              {5, 0},
              {"<li>Hello</li>"},
              {9, 0}},
        TCase{"definition term", FromTable("DT1"), {""}, {0, 0}, {0, 0}, {"<dt></dt>"}, {4, 0}},
        TCase{"line break ends the line", FromTable("BR_MI"), {"  ab"}, {4, 0}, {4, 0}, {"  ab<br />", ""}, {2, 1}},
        TCase{"line break before the selection",
              FromTable("BR_MI"),
              {"  ab cd"},
              {5, 0},
              {7, 0},
              {"  ab <br />cd", ""},
              {2, 1}},
        TCase{"style sheet link", FromTable("LINKCSS1"), {""}, {0, 0}, {0, 0}, {kLink + R"(" />)"}, {45, 0}},
        TCase{"style sheet link with the selected address",
              FromTable("LINKCSS1"),
              {"  a.css"},
              {2, 0},
              {7, 0},
              {"  " + kLink + R"(a.css" />)", ""},
              {2, 1}},
        TCase{"script file", FromTable("SCRIPT1"), {""}, {0, 0}, {0, 0}, {kScript + R"("></script>)"}, {36, 0}},
        TCase{"script file with the selected address",
              FromTable("SCRIPT1"),
              {"a.js"},
              {0, 0},
              {4, 0},
              {kScript + R"(a.js"></script>)", ""},
              {0, 1}},
        TCase{"frame", FromTable("FRAME1"), {""}, {0, 0}, {0, 0}, {R"(<frame src="">)"}, {12, 0}},
        TCase{"frame with the selected address",
              FromTable("FRAME1"),
              {"a.htm"},
              {0, 0},
              {5, 0},
              {R"(<frame src="a.htm">)"},
              {19, 0}},
        TCase{"a tag caption without the closing bracket",
              Custom("PairedTagInLineClick", "<BLINK"),
              {""},
              {0, 0},
              {0, 0},
              {"<blink></blink>"},
              {7, 0}},
        TCase{"a caption with no tag inserts nothing",
              Custom("PairedTagClick", "<> - ничего"),
              {"ab"},
              {0, 0},
              {2, 0},
              {"ab"},
              {2, 0}}));

// An attribute brings its own leading blank: at column 5 of "<body>", " bgcolor=\"" adds 10 and
// the caret stands at 15, between the quotes. A row with a blank already before the selection
// therefore ends up with two. A selected value fills the quotes, moves the caret behind them and
// leaves no dialog to open, so that BGCOLOR2 row expects kNone. The context menu handler inserts
// the bare value, as the quotes are already in the text.
INSTANTIATE_TEST_SUITE_P(
    Attributes, CommandSnippetTest,
    ::testing::Values(
        TCase{"colour attribute: caret between the quotes, colour dialog",
              FromTable("BGCOLOR1"),
              {"<body>"},
              {5, 0},
              {5, 0},
              {R"(<body bgcolor="">)"},
              {15, 0},
              kColour},
        TCase{"text colour", FromTable("TEXT1"), {"<body>"}, {5, 0}, {5, 0}, {R"(<body text="">)"}, {12, 0}, kColour},
        TCase{
            "link colours", FromTable("VLINK1"), {"<body>"}, {5, 0}, {5, 0}, {R"(<body vlink="">)"}, {13, 0}, kColour},
        TCase{"font colour", FromTable("COLOR2"), {"<font>"}, {5, 0}, {5, 0}, {R"(<font color="">)"}, {13, 0}, kColour},
        TCase{"background picture dialog",
              FromTable("BACKGROUND3"),
              {"<td>"},
              {3, 0},
              {3, 0},
              {R"(<td background="">)"},
              {16, 0},
              kPicture},
        TCase{"plain attribute",
              FromTable("CELLPADDING1"),
              {"<table>"},
              {6, 0},
              {6, 0},
              {R"(<table cellpadding="">)"},
              {20, 0}},
        TCase{"the selection is the value, caret after the quote, no dialog",
              FromTable("BGCOLOR2"),
              {"<table red>"},
              {7, 0},
              {10, 0},
              {R"(<table  bgcolor="red">)"},
              {21, 0}},
        TCase{"attribute without value",
              FromTable("NORESIZE1"),
              {"<frame>"},
              {6, 0},
              {6, 0},
              {"<frame noresize>"},
              {15, 0}},
        TCase{"attribute without value before the selection",
              FromTable("NORESIZE1"),
              {"<frame x>"},
              {7, 0},
              {8, 0},
              {"<frame  noresizex>"},
              {16, 0}},
        TCase{"a caption without a blank",
              Custom("AttributeClick", "NOWRAP"),
              {"<td>"},
              {3, 0},
              {3, 0},
              {R"(<td nowrap="">)"},
              {12, 0}},
        TCase{"ID", FromTable("ID1"), {"<p>"}, {2, 0}, {2, 0}, {R"(<p id="" >)"}, {7, 0}},
        TCase{"CLASS around the selection",
              FromTable("CLASS1"),
              {"<p note>"},
              {3, 0},
              {7, 0},
              {R"(<p  class="note" >)"},
              {17, 0}},
        TCase{"an ID caption without an equals sign inserts nothing",
              Custom("IDClassClick", "ID - идентификатор"),
              {"<p>"},
              {2, 0},
              {2, 0},
              {"<p>"},
              {2, 0}},
        TCase{"value submenu item",
              FromTable("right6"),
              {"<table>"},
              {6, 0},
              {6, 0},
              {R"(<table align="right">)"},
              {20, 0}},
        TCase{"frame name: caret between empty quotes",
              FromTable("TARGET1"),
              {"<a>"},
              {2, 0},
              {2, 0},
              {R"(<a target="">)"},
              {11, 0}},
        TCase{"value after the equals sign",
              FromTable("SIZE13"),
              {"<font>"},
              {5, 0},
              {5, 0},
              {R"(<font size="3">)"},
              {14, 0}},
        TCase{"value with a description", FromTable("N111"), {"<ol>"}, {3, 0}, {3, 0}, {R"(<ol type="1">)"}, {12, 0}},
        TCase{"value submenu item replaces the selection",
              FromTable("blank1"),
              {"<a x>"},
              {3, 0},
              {4, 0},
              {R"(<a  target="_blank">)"},
              {19, 0}},
        TCase{"context menu value",
              Custom("List10MIClick", "I - заглавные римские"),
              {R"(<ol type="">)"},
              {10, 0},
              {10, 0},
              {R"(<ol type="I">)"},
              {11, 0}},
        TCase{"context menu value replaces the selection",
              Custom("List10MIClick", "middle"),
              {R"(<img align="top">)"},
              {12, 0},
              {15, 0},
              {R"(<img align="middle">)"},
              {18, 0}}));

INSTANTIATE_TEST_SUITE_P(
    EntitiesAndCss, CommandSnippetTest,
    ::testing::Values(
        TCase{"entity before the selection, which stays",
              FromTable("copy1"),
              {"2024"},
              {0, 0},
              {4, 0},
              {"&copy;2024"},
              {10, 0}},
        TCase{"entity", FromTable("nbsp1"), {"ab"}, {1, 0}, {1, 0}, {"a&nbsp;b"}, {7, 0}},
        TCase{"an entity caption without a blank inserts nothing",
              Custom("nbsp1Click", "&amp;"),
              {"ab"},
              {0, 0},
              {2, 0},
              {"ab"},
              {2, 0}},
        TCase{"property, caret before the semicolon",
              FromTable("textindent1"),
              {"  "},
              {2, 0},
              {2, 0},
              {"  text-indent: ;"},
              {15, 0}},
        TCase{"property of a submenu", FromTable("bordertop1"), {""}, {0, 0}, {0, 0}, {"border-top: ;"}, {12, 0}},
        TCase{
            "property replaces the selection", FromTable("color3"), {"  abc"}, {2, 0}, {5, 0}, {"  color: ;"}, {9, 0}},
        TCase{"property with a value and a deeper line",
              FromTable("italic1"),
              {"  "},
              {2, 0},
              {2, 0},
              {"  font-style: italic;", ""},
              {4, 1}},
        TCase{"value replaces the selection",
              FromTable("ArialHelveticasansserif1"),
              {"x"},
              {0, 0},
              {1, 0},
              {"font-family: Arial, Helvetica, sans-serif;", ""},
              {2, 1}},
        TCase{"link state rule; the text after the caret continues below",
              FromTable("ahover1"),
              {"  x"},
              {2, 0},
              {2, 0},
              {"  a:hover {", "", "  }", "  x"},
              {4, 1}},
        TCase{"link state rule replaces the selection",
              FromTable("avisited1"),
              {"sel"},
              {0, 0},
              {3, 0},
              {"a:visited {", "", "}", ""},
              {2, 1}}));

// Every item of the menus whose handler composes a snippet has a caption the handler can cut
// its part out of: no authoring item is dead.
TEST(CommandSnippets, EveryAuthoringItemOfTheMenusInsertsSomething) {
    const std::span<const THandlerName> handlers = SnippetHandlers();
    int items = 0;
    for (const TMenuItem& item : MenuItems()) {
        // Menu items whose handler is not in the list do something other than insert a snippet and
        // are passed over.
        if (std::none_of(handlers.begin(), handlers.end(), [&](THandlerName h) { return h.View() == item.Handler; }))
            continue;
        ++items;
        const TMenuItem* parent = FindMenuItem(item.Parent);
        // Pairs the captions by the same rule as Resolve: an empty view when no parent is found.
        const TItemCaptions captions{item.Caption, parent != nullptr ? parent->Caption : std::string_view()};
        // Handlers compose differently with and without a selection, so each item has to give a
        // snippet both ways.
        for (const std::string_view selection : {std::string_view(), std::string_view("x")}) {
            const std::optional<TSnippet> snippet = ComposeSnippet(item.Handler, captions, selection);
            // An assertion that stops the test, since the next line dereferences the snippet.
            ASSERT_TRUE(snippet.has_value()) << item.Name;
            // The '\a' marks where the caret goes. A snippet may do without it, but two marks
            // would leave the caret's place undecided.
            EXPECT_LE(std::count(snippet->Text.begin(), snippet->Text.end(), '\a'), 1) << item.Name;
        }
    }
    // Without this count the test would pass with nothing checked if no menu item matched a
    // handler.
    EXPECT_GT(items, 0);
}

TEST(CommandSnippets, AHandlerThatComposesNothingInsertsNothing) {
    // The caption holds a proper tag and there is a selection, so the refusal can come from the
    // handler's name alone.
    EXPECT_FALSE(ComposeSnippet("GoBtnClick", {"<B> - жирный", {}}, "x").has_value());
}

}  // namespace
}  // namespace authoring
