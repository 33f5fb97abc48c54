// Blanks the caret rules put on a line are not text: replacing a selection leaves none behind, and
// the text as saved leaves out those that stand only because the caret is in virtual space.
#include <gtest/gtest.h>

#include <functional>

#include "MemoFixture.h"
#include "TestHost.h"

using namespace zt;
using zt::test::LinesOf;
using Lines = std::vector<std::string>;

namespace {

// Shift+Right from (col, line) n times.
void Select(TztCustomMemo& m, int col, int line, int n) {
    m.MoveCaret(col, line);
    m.ResetSelection();
    for (int k = 0; k < n; ++k) m.MoveBy(1, 0, TShiftState::Shift);
}

}  // namespace

TEST(PaddingLeftBehind, ReplacingASelectionLeavesNoBlanksNobodyTyped) {
    struct Case {
        const char* name;
        Lines text;
        TCaretPos anchor, end;
        std::string typed;  // typed character by character
        const char* snippet;
        Lines expected;
    };
    const Case cases[] = {
        {"typing over part of a line", {"abcdef"}, {1, 0}, {4, 0}, "X", nullptr, {"aXef"}},
        {"typing over a selection made leftwards", {"abcdef"}, {4, 0}, {1, 0}, "X", nullptr, {"aXef"}},
        {"typing over lines", {"abcdef", "gh"}, {1, 0}, {2, 1}, "X", nullptr, {"aX"}},
        {"a snippet over lines", {"abcdef", "ghij", "k"}, {2, 0}, {1, 1}, "", "<b>\a</b>", {"ab<b></b>hij", "k"}},
        {"a snippet breaking lines", {"  abcdef"}, {4, 0}, {7, 0}, "", "<p>\r\a\r</p>", {"  ab<p>", "  ", "  </p>f"}},
        {"pasting lines", {"abcdef"}, {2, 0}, {5, 0}, "", nullptr, {"abx", "yf"}},
    };
    for (const Case& c : cases) {
        test::TestHost host;
        host.clipboard = "x\r\ny";
        TztCustomMemo m;
        m.SetHost(&host);
        m.DelErase = true;
        test::Load(m, c.text, c.anchor.Col, c.anchor.Line);
        m.SetCaretLine(c.end.Line);
        m.SetCaretCol(c.end.Col);
        m.ExtendSelection();
        if (c.snippet)
            m.InsertSnippet(c.snippet);
        else if (!c.typed.empty())
            for (char ch : c.typed) m.KeyPress(ch);
        else
            m.PasteFromClipboard();
        EXPECT_EQ(LinesOf(m), c.expected) << c.name;
        EXPECT_EQ(m.TextWithoutPadding(), m.Lines().Text()) << c.name;
    }
}

TEST(PaddingLeftBehind, SavedTextLeavesOutWhatStandsOnlyForTheCaret) {
    TztCustomMemo m;
    test::Load(m, {"abc", "own  "});
    m.MoveCaret(6, 0);                  // a click beyond the end
    EXPECT_EQ(m.Lines()[0], "abc   ");  // the caret rule pads the line at once
    EXPECT_EQ(m.TextWithoutPadding(), "abc\r\nown  \r\n");
    m.MoveCaret(7, 1);  // a line's own trailing blanks are kept, the padding after them is not
    EXPECT_EQ(m.Lines()[1], "own    ");
    EXPECT_EQ(m.TextWithoutPadding(), "abc\r\nown  \r\n");
    m.KeyPress('x');  // text typed in virtual space makes the blanks before it the line's own
    EXPECT_EQ(m.TextWithoutPadding(), "abc\r\nown    x\r\n");
    m.MoveCaret(10, 0);
    m.Backspace();  // a blank of the padding taken away: the rest is still padding
    EXPECT_EQ(m.Lines()[0], "abc      ");
    EXPECT_EQ(m.TextWithoutPadding(), "abc\r\nown    x\r\n");
    m.MoveCaret(6, 0);
    m.KeyPress(' ');  // a blank typed at the end counts as typed, up to where it went
    m.MoveBy(1, 0, TShiftState::None);
    EXPECT_EQ(m.TextWithoutPadding(), "abc    \r\nown    x\r\n");
    m.MoveCaret(0, 1);  // leaving the line takes its blanks back, as the caret rules say
    EXPECT_EQ(m.Lines().Text(), "abc\r\nown    x\r\n");
}

TEST(PaddingLeftBehind, TheSelectionExampleSavesWithoutATrailingBlank) {
    TztCustomMemo m;
    m.DelErase = true;
    test::Load(m, {"abcdef"});
    Select(m, 1, 0, 3);
    EXPECT_EQ(m.GetSelText(), "bcd");
    m.KeyPress('X');
    EXPECT_EQ(m.TextWithoutPadding(), "aXef\r\n");
    EXPECT_EQ(m.Lines().Text(), "aXef\r\n");
    m.Undo();
    m.Undo();
    EXPECT_EQ(m.Lines()[0], "abcdef");
}

// What went into the padding and is taken back again, by Backspace or by Undo, leaves the blanks
// before it padding, as they were: the line saves as it did before.
TEST(PaddingLeftBehind, TakingBackWhatWentIntoThePaddingLeavesItPaddingAgain) {
    struct Case {
        const char* name;
        std::function<void(TztCustomMemo&)> act;
        const char* saved;
    };
    const Case cases[] = {
        {"a snippet, then Undo",
         [](TztCustomMemo& m) {
             m.InsertSnippet("<b>\a</b>");
             m.Undo();
         },
         "abc\r\n"},
        {"a letter, then Backspace",
         [](TztCustomMemo& m) {
             m.KeyPress('Q');
             m.KeyPress('\b');
         },
         "abc\r\n"},
        {"a letter, then Undo",
         [](TztCustomMemo& m) {
             m.KeyPress('Q');
             m.Undo();
         },
         "abc\r\n"},
        {"a block, then Undo",
         [](TztCustomMemo& m) {
             m.InsertText("xy");
             m.Undo();
         },
         "abc\r\n"},
        {"two letters further and further right, both undone",
         [](TztCustomMemo& m) {
             m.KeyPress('Q');
             m.MoveCaret(10, 0);
             m.KeyPress('R');
             m.Undo();
             m.Undo();
         },
         "abc\r\n"},
        {"one of two letters taken back",
         [](TztCustomMemo& m) {
             m.KeyPress('Q');
             m.MoveCaret(10, 0);
             m.KeyPress('R');
             m.KeyPress('\b');
         },
         "abc   Q\r\n"},
        {"blanks typed at the line's end stay typed",
         [](TztCustomMemo& m) {
             m.MoveCaret(3, 0);
             m.KeyPress(' ');
             m.KeyPress(' ');
             m.KeyPress('Q');
             m.KeyPress('\b');
         },
         "abc  \r\n"},
    };
    for (const Case& c : cases) {
        TztCustomMemo m;
        test::Load(m, {"abc"});
        m.MoveCaret(6, 0);  // beyond the line's end
        m.ResetSelection();
        c.act(m);
        EXPECT_EQ(m.TextWithoutPadding(), c.saved) << c.name;
    }
}
