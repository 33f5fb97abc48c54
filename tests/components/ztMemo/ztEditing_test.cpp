// Editing operations and caret motions of the control.
#include <gtest/gtest.h>

#include <random>

#include "MemoFixture.h"
#include "TestHost.h"
#include "ztTextUtil.h"

using namespace zt;
using zt::test::EventCounter;
using zt::test::LinesOf;
using zt::test::Load;
using Lines = std::vector<std::string>;

// Checks how edits and caret motions change the text, caret, selection and undo history of the
// control. The tests load lines with a caret position, act through keys or direct calls, then
// compare the complete lines and the caret, so stray or missing blanks show up. Two rules recur:
// the caret may stand past the end of a line, and trailing blanks are trimmed when it leaves.
// Selections are built by moving the caret and then extending from the anchor that the load left
// behind. The last test compares the selection delete with a slower line-by-line model on random
// texts.
TEST(Typing, TabStopsAtMultiplesOfTabSize) {
    struct Case {
        int col, expectedCol;
        std::string line;
    };
    // The caret goes to the next multiple of 4, never staying where it is: from 5 it reaches 8,
    // and from 4, already a stop, it also reaches 8. The empty line is filled with blanks up to
    // the new column, including those before the old caret.
    const Case cases[] = {{0, 4, "    "}, {3, 4, "    "}, {4, 8, "        "}, {5, 8, "        "}};
    for (const Case& c : cases) {
        TztCustomMemo m;
        Load(m, {""}, c.col, 0);
        m.InsertChar('\t');
        EXPECT_EQ(m.CaretCol(), c.expectedCol) << c.col;
        EXPECT_EQ(m.Lines()[0], c.line) << c.col;
    }
}

TEST(Typing, LetterInVirtualSpaceLandsAtTheCaret) {
    TztCustomMemo m;
    Load(m, {"abc"}, 5, 0);
    EventCounter ev(m);
    m.InsertChar('x');
    EXPECT_EQ(m.Lines()[0], "abc  x");
    EXPECT_EQ(m.Caret(), (TCaretPos{6, 0}));
    // Filling columns 3 and 4 with blanks and inserting the letter count as one change for the
    // listener.
    EXPECT_EQ(ev.change, 1);
}

TEST(Enter, SplitsWithAutoIndent) {
    struct Case {
        bool autoIndent;
        std::string line;
        int col;
        Lines expected;
        TCaretPos caret;
    };
    // With auto-indent the new line starts with the blanks that lead the old one, and the caret
    // stands after them: four blanks in the first row give column 4. Without it the tail moves
    // over bare and the caret is at 0.
    const Case cases[] = {
        {true, "    abc", 6, {"    ab", "    c"}, {4, 1}},
        {false, "    abc", 6, {"    ab", "c"}, {0, 1}},
        {true, "ab   cd  ", 2, {"ab", "cd"}, {0, 1}},  // blanks after the caret and trailing ones go
        {true, "ab   ", 2, {"ab", ""}, {0, 1}},
        {true, "  ab  ", 4, {"  ab", "  "}, {2, 1}},  // the head is trimmed when the caret leaves it
    };
    for (const Case& c : cases) {
        TztCustomMemo m;
        m.AutoIndent = c.autoIndent;
        Load(m, {c.line}, c.col, 0);
        m.NewLine();
        EXPECT_EQ(LinesOf(m), c.expected) << c.line;
        EXPECT_EQ(m.Caret(), c.caret) << c.line;
    }
}

TEST(DeleteAndBackspace, DeleteInTrailingBlanksJoinsAndBackspaceRemovesABlank) {
    TztCustomMemo m;
    Load(m, {"ab   ", "cd"}, 3, 0);
    // Only blanks follow the caret, so this counts as the end of the line. The head is kept up to
    // column 3, "ab ", and "cd" is joined to it.
    m.ExecuteKey(TKey::Delete, TShiftState::None);
    EXPECT_EQ(LinesOf(m), (Lines{"ab cd"}));

    Load(m, {"ab   ", "cd"}, 3, 0);
    m.Backspace();
    EXPECT_EQ(LinesOf(m), (Lines{"ab  ", "cd"}));
    EXPECT_EQ(m.Caret(), (TCaretPos{2, 0}));
}

TEST(DeleteAndBackspace, JoinsAtLineStartAndEnd) {
    TztCustomMemo m;
    Load(m, {"a", "b", "cc  ", "dd  "}, 0, 3);
    m.Backspace();  // joins line 3 to the end of line 2 as it stands
    EXPECT_EQ(LinesOf(m), (Lines{"a", "b", "cc  dd"}));
    EXPECT_EQ(m.Caret(), (TCaretPos{4, 2}));

    Load(m, {"ab", "cd"}, 0, 0);
    m.Backspace();  // at the start of the text: nothing
    m.TextEnd(TShiftState::None);
    m.ExecuteKey(TKey::Delete, TShiftState::None);  // at the end of the last line: nothing
    EXPECT_EQ(LinesOf(m), (Lines{"ab", "cd"}));
    // Keys that do nothing must not leave an undo step behind. The edit made before the second
    // load must not be undoable either.
    EXPECT_FALSE(m.CanUndo());
}

TEST(DeleteAndBackspace, ReadOnlyRefusesDeleteButOwnerCallsRun) {
    TztCustomMemo m;
    Load(m, {"abc"}, 1, 0);
    m.ReadOnly = true;
    m.ExecuteKey(TKey::Delete, TShiftState::None);
    // The refusal holds for the direct call as well as for the key, unlike InsertChar below.
    m.DeleteChar();
    EXPECT_EQ(m.Lines()[0], "abc");
    m.InsertChar('x');  // the owner's calls are carried out
    EXPECT_EQ(m.Lines()[0], "axbc");
}

TEST(DeleteWordLeft, RemovesTheBreakAndTheWordOrOnlyTheBreak) {
    TztCustomMemo m;
    Load(m, {"one two", "three"}, 0, 1);
    // At column 0 the break goes together with the word before it, "two". In the second half the
    // line above ends in a delimiter, so just the break is removed and the tag survives.
    m.ExecuteKey(TCtrlChar::CtrlBackspace);
    EXPECT_EQ(LinesOf(m), (Lines{"one three"}));

    Load(m, {"<b>", "three"}, 0, 1);
    m.ExecuteKey(TCtrlChar::CtrlBackspace);
    EXPECT_EQ(LinesOf(m), (Lines{"<b>three"}));
}

TEST(WordMotions, StopAtEveryChangeOfClass) {
    TztCustomMemo m;
    Load(m, {"ab, cd"});
    std::vector<int> stops;
    for (int k = 0; k < 4; ++k) {
        m.MoveBy(1, 0, TShiftState::Ctrl);
        stops.push_back(m.CaretCol());
    }
    // A comma and the blank behind it are passed in one step, from 2 to 4. After the line end at 6
    // there is no next line to wrap to, so the fourth step goes one column into virtual space.
    EXPECT_EQ(stops, (std::vector<int>{2, 4, 6, 7}));
    Load(m, {"ab, cd"}, 4, 0);
    m.MoveBy(-1, 0, TShiftState::Ctrl);
    EXPECT_EQ(m.CaretCol(), 2);
    m.MoveBy(-1, 0, TShiftState::Ctrl);
    EXPECT_EQ(m.CaretCol(), 0);
    m.MoveBy(0, 1, TShiftState::Ctrl);  // Ctrl+Down moves nothing
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
}

TEST(WordMotions, RightWrapsToTheNextLineAndLeftToThePrevious) {
    TztCustomMemo m;
    Load(m, {"ab", "cd"}, 2, 0);
    m.WordRight();
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 1}));
    // Going left from a line start does not pause at the end of the line above: it lands at once
    // on the start of that line's last word.
    m.WordLeft();
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
}

TEST(WordMotions, RightFromInsideTheLastWordStopsAtTheLineEndBeforeWrapping) {
    struct Case {
        std::vector<std::string> lines;
        TCaretPos from;
        std::vector<TCaretPos> stops;
    };
    // The stop at the line end is separate from the wrap: "word" from 0 stops at 4 first and
    // reaches the next line with the second step.
    const Case cases[] = {
        {{"ab cd", "ef"}, {3, 0}, {{5, 0}, {0, 1}, {2, 1}}},
        {{"ab cd", "ef"}, {4, 0}, {{5, 0}, {0, 1}}},
        {{"word", "next"}, {0, 0}, {{4, 0}, {0, 1}}},
        {{"a <b>", "x"}, {3, 0}, {{4, 0}, {5, 0}, {0, 1}}},  // the line ends in a delimiter
        {{"ab  ", "cd"}, {1, 0}, {{2, 0}, {0, 1}}},          // trailing blanks do not count
    };
    for (const Case& c : cases) {
        TztCustomMemo m;
        Load(m, c.lines, c.from.Col, c.from.Line);
        std::vector<TCaretPos> stops;
        for (std::size_t k = 0; k < c.stops.size(); ++k) {
            m.MoveBy(1, 0, TShiftState::Ctrl);
            stops.push_back(m.Caret());
        }
        EXPECT_EQ(stops, c.stops) << c.lines[0] << " from " << c.from.Col;
    }
}

TEST(ExtendRule, ShiftGrowsFromTheAnchorUntilTheCaretIsMovedElsewhere) {
    TztCustomMemo m;
    Load(m, {"abcdefgh"}, 1, 0);
    for (int k = 0; k < 3; ++k) m.MoveBy(1, 0, TShiftState::Shift);
    EXPECT_EQ(m.GetSelText(), "bcd");
    m.MoveCaret(6, 0);  // the caret alone moved: the selection state no longer follows it
    m.MoveBy(1, 0, TShiftState::Shift);
    // The anchor jumped to the new caret column, 7, rather than staying at 1 or taking the 6 from
    // before the motion.
    EXPECT_EQ(m.AnchorCol(), 7);
    EXPECT_EQ(m.GetSelText(), "");  // the motion started afresh and collapsed at the caret
    m.MoveBy(1, 0, TShiftState::Shift);
    EXPECT_EQ(m.GetSelText(), "h");
    m.MoveCaret(2, 0);  // a click: caret placed, selection reset there
    // Without this reset the next Shift motion would collapse at the caret, as it did above,
    // instead of growing from column 2.
    m.ResetSelection();
    m.MoveBy(1, 0, TShiftState::Shift);
    EXPECT_EQ(m.GetSelText(), "c");
}

TEST(LineEndMotion, PlainEndTrimsShiftEndStaysInVirtualSpace) {
    TztCustomMemo m;
    Load(m, {"abcde   "}, 1, 0);
    EventCounter ev(m);
    m.ExecuteKey(TKey::End, TShiftState::None);
    EXPECT_EQ(m.CaretCol(), 5);
    EXPECT_EQ(m.Lines()[0], "abcde");
    // Trimming blanks as a result of a motion is not reported as a change.
    EXPECT_EQ(ev.change, 0);

    Load(m, {"abcde"}, 10, 0);
    // The caret is already beyond the text, and Shift+End does not pull it back to 5. The anchor
    // therefore stays at 10 for the motion that follows.
    m.ExecuteKey(TKey::End, TShiftState::Shift);
    EXPECT_EQ(m.CaretCol(), 10);
    m.ExecuteKey(TKey::Home, TShiftState::Ctrl | TShiftState::Shift);
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
    EXPECT_EQ(m.AnchorCol(), 10);
}

TEST(CtrlY, RemovesLinesAndPlacesTheCaret) {
    TztCustomMemo m;
    Load(m, {"only"}, 2, 0);
    m.ExecuteKey(TCtrlChar::CtrlY);
    // The text keeps at least one line, so removing the only one leaves it empty.
    EXPECT_EQ(LinesOf(m), (Lines{""}));

    Load(m, {std::string(25, 'a'), "12345678", "x"}, 20, 0);
    m.ExecuteKey(TCtrlChar::CtrlY);
    EXPECT_EQ(LinesOf(m), (Lines{"12345678", "x"}));
    // Column 20 does not exist on the line that moved up, so the caret is held to its length, 8.
    EXPECT_EQ(m.Caret(), (TCaretPos{8, 0}));
    EXPECT_TRUE(m.SelectionEmpty());

    Load(m, {"a", "b", "c"}, 0, 2);
    m.ExecuteKey(TCtrlChar::CtrlY);
    // No line moves up when the last one is removed, so the caret goes to the line above.
    EXPECT_EQ(m.CaretLine(), 1);
}

TEST(DeleteSelectionOp, AnchorInVirtualSpacePadsTheJoin) {
    TztCustomMemo m;
    Load(m, {"abcde", "xyzuvw"}, 7, 0);  // padding to 7 is trimmed when the caret leaves
    m.MoveCaret(2, 1);
    m.SetSelection({7, 0}, {2, 1});
    // The blanks up to column 7 must be gone here, or the deletion would not have to supply them
    // itself.
    ASSERT_EQ(m.Lines()[0], "abcde");
    m.DeleteSelection(true);
    // The start lies two columns past "abcde", so two blanks are added before the rest of the
    // second line from column 2, "zuvw".
    EXPECT_EQ(LinesOf(m), (Lines{"abcde  zuvw"}));
    EXPECT_EQ(m.Caret(), (TCaretPos{7, 0}));
}

TEST(InsertTextOp, PiecesBecomeLinesAndTheCaretEndsAfterTheLast) {
    TztCustomMemo m;
    Load(m, {"abcdef"}, 3, 0);
    m.InsertText("X\r\nY\r\nZ");
    // The first piece joins the text before the caret, the last one goes in front of the text
    // after it, and pieces between them become lines of their own.
    EXPECT_EQ(LinesOf(m), (Lines{"abcX", "Y", "Zdef"}));
    EXPECT_EQ(m.Caret(), (TCaretPos{1, 2}));
    m.InsertText("a\nb");  // a lone LF is an ordinary character here
    EXPECT_EQ(m.Lines()[2], "Za\nbdef");
}

TEST(Snippets, CaretMarkIndentAndBreakKinds) {
    struct Case {
        const char* name;
        std::string line;
        int col;
        std::string snippet;
        Lines expected;
        TCaretPos caret;
    };
    // \a marks where the caret ends up and is not inserted; without it the caret stands after the
    // inserted text. In the tab case the text before the mark is a, tab, b, c, which gives column
    // 4.
    const Case cases[] = {
        {"caret between tags", "", 0, "<b>\a</b>", {"<b></b>"}, {3, 0}},
        {"lone CR indents", "  x", 3, "<p>\r</p>", {"  x<p>", "  </p>"}, {6, 1}},
        // No blanks of its own, and none padded on the way: the caret never stands at column 3 there.
        {"CR LF keeps its own blanks", "  x", 3, "a\r\n\ab", {"  xa", "b"}, {0, 1}},
        {"control characters dropped, tabs kept", "", 0, "a\tb\nc\x01\a\ad", {"a\tbcd"}, {4, 0}},
        {"all removed inserts nothing", "keep", 2, "\a\x1b\n", {"keep"}, {2, 0}},
    };
    for (const Case& c : cases) {
        TztCustomMemo m;
        Load(m, {c.line}, c.col, 0);
        m.InsertSnippet(c.snippet);
        EXPECT_EQ(LinesOf(m), c.expected) << c.name;
        EXPECT_EQ(m.Caret(), c.caret) << c.name;
    }
}

TEST(Snippets, ReplaceTheSelection) {
    TztCustomMemo m;
    Load(m, {"say hello now"}, 4, 0);
    m.SetCaretCol(9);
    m.ExtendSelection();
    // The argument is built before the call, so the selected text is read before the snippet
    // replaces it.
    m.InsertSnippet("<b>" + m.GetSelText() + "</b>");
    // The caret column before the deletion pads the line for a moment; only blanks are added.
    EXPECT_EQ(zt::TrimRight(m.Lines()[0]), "say <b>hello</b> now");
    // Start column 4 plus 3 for the opening tag, 5 for the word and 4 for the closing tag.
    EXPECT_EQ(m.CaretCol(), 16);
}

TEST(LineOperations, AddInsertDeleteAreEditsWithUndo) {
    TztCustomMemo m;
    Load(m, {"a", "c"});
    m.InsertLine(1, "b");
    EXPECT_EQ(LinesOf(m), (Lines{"a", "b", "c"}));
    m.DeleteLine(0, true);
    EXPECT_EQ(LinesOf(m), (Lines{"b", "c"}));
    EXPECT_EQ(m.AddLine("d"), 2);
    EXPECT_EQ(LinesOf(m), (Lines{"b", "c", "d"}));
    m.Undo();  // the added line goes with its text
    EXPECT_EQ(LinesOf(m), (Lines{"b", "c"}));
    // Each of the three operations is a single undo step: after the added line come the deletion
    // and then the insertion.
    m.Undo();
    m.Undo();
    EXPECT_EQ(LinesOf(m), (Lines{"a", "c"}));

    Load(m, {""});
    // The index is far past the end, yet the text takes the place of the empty line instead of
    // following it.
    m.InsertLine(5, "x");  // into a single empty line
    EXPECT_EQ(LinesOf(m), (Lines{"x"}));
    EXPECT_EQ(m.AddLine("y"), 1);
    EXPECT_EQ(LinesOf(m), (Lines{"x", "y"}));
}

TEST(Clipboard, CopyCutPasteWithoutAWindow) {
    TztCustomMemo m;
    Load(m, {"abc def"}, 0, 0);
    m.PasteFromClipboard();  // nothing on the clipboard yet
    EXPECT_EQ(m.Lines()[0], "abc def");
    m.ExecuteKey(TCtrlChar::CtrlC);  // empty selection: empty text
    m.PasteFromClipboard();
    EXPECT_EQ(m.Lines()[0], "abc def");

    m.SetCaretCol(3);
    m.ExtendSelection();
    m.ExecuteKey(TCtrlChar::CtrlX);
    EXPECT_EQ(m.Lines()[0], " def");
    m.TextEnd(TShiftState::None);
    m.ExecuteKey(TCtrlChar::CtrlV);
    EXPECT_EQ(m.Lines()[0], " defabc");
}

TEST(Clipboard, ThroughTheHostPasteNormalisesBreaksAndStopsAtNul) {
    zt::test::TestHost host;
    TztCustomMemo m;
    m.SetHost(&host);
    Load(m, {"<>"}, 1, 0);
    // The explicit length of 16 carries the text past the embedded NUL; built from the literal
    // alone, the string would end there.
    host.clipboard = std::string("a\nb\rc\n\rd\0ignored", 16);
    m.PasteFromClipboard();
    // LF followed by CR is two breaks, not one, hence the empty line between "c" and "d".
    EXPECT_EQ(LinesOf(m), (Lines{"<a", "b", "c", "", "d>"}));
    EXPECT_EQ(m.Caret(), (TCaretPos{1, 4}));

    m.SetSelection({0, 1}, {1, 2});
    m.CopyToClipboard();
    EXPECT_EQ(host.clipboard, "b\r\nc");
    m.ResetSelection();
    m.CopyToClipboard();
    EXPECT_EQ(host.clipboard, "");  // an empty selection puts an empty text
}

TEST(Snippets, FocusRefusedIsIgnored) {
    zt::test::TestHost host;
    host.refuseFocus = true;
    TztCustomMemo m;
    m.SetHost(&host);
    Load(m, {""});
    m.InsertSnippet("<br>");
    EXPECT_EQ(m.Lines()[0], "<br>");
    // Focus is asked for once, and the refusal neither stops the insertion nor causes another
    // request.
    EXPECT_EQ(host.focusRequests, 1);
}

TEST(ReadOnlyKeys, ShiftInsertPastesOnlyWhenWritableCtrlInsertCopies) {
    TztCustomMemo m;
    Load(m, {"abc"}, 0, 0);
    m.SetCaretCol(3);
    m.ExtendSelection();
    m.ExecuteKey(TKey::Insert, TShiftState::Ctrl);  // copy
    m.ReadOnly = true;
    m.ResetSelection();
    m.ExecuteKey(TKey::Insert, TShiftState::Shift);
    EXPECT_EQ(m.Lines()[0], "abc");
    m.ReadOnly = false;
    m.ExecuteKey(TKey::Insert, TShiftState::Shift);
    EXPECT_EQ(m.Lines()[0], "abcabc");
}

TEST(DelEraseOption, DeleteRemovesTheSelectionFirst) {
    TztCustomMemo m;
    m.DelErase = true;
    Load(m, {"abcdef"}, 1, 0);
    m.SetCaretCol(3);
    m.ExtendSelection();
    m.ExecuteKey(TKey::Delete, TShiftState::None);
    // The key removes the selected "bc" and nothing more; the "d" behind it stays.
    EXPECT_EQ(m.Lines()[0], "adef");
    m.DelErase = false;
    m.SetCaretCol(2);
    m.ExtendSelection();
    m.ExecuteKey(TKey::Delete, TShiftState::None);  // without DelErase: one character at the caret
    // The selected "d" is left alone and the "e" after the caret goes.
    EXPECT_EQ(m.Lines()[0], "adf");
}

namespace {

// Deleting a selection as the line-by-line removal does it, through the public operations; the
// control removes the lines in one step and must leave exactly the same text and caret.
void DeleteSelectionLineByLine(TztCustomMemo& m) {
    int c1 = m.AnchorCol(), l1 = m.AnchorLine(), c2 = m.SelEndCol(), l2 = m.SelEndLine();
    // The ends may come in either order. What follows relies on the first pair being the earlier
    // one, for the join as well as for the loop that deletes downwards.
    TztCustomMemo::NormalizeRange(c1, l1, c2, l2);
    const std::string first = m.Lines()[l1];
    const std::string head = first.substr(0, std::min<std::size_t>(first.size(), c1));
    // The lengths are compared as int before subtracting, since the unsigned difference would wrap
    // for a start inside the line. Column 7 on a line of 5 gives two blanks.
    const std::string pad(c1 > static_cast<int>(first.size()) ? c1 - first.size() : 0, ' ');
    const std::string last = m.Lines()[l2];
    // substr throws when its start is past the end, so an end column in virtual space contributes
    // an empty tail. Both lines are copied before the first edit, because the edits below change
    // them.
    const std::string joined = head + pad + (c2 < static_cast<int>(last.size()) ? last.substr(c2) : std::string());
    const TCaretPos lineEnd{static_cast<int>(first.size()), l1};
    m.Document().Replace({{0, l1}, lineEnd}, TLinesText::OneLine(joined));
    // The index stays at l1 + 1 because the following lines move up after each deletion. For a
    // selection within one line the loop does not run.
    for (int k = l1 + 1; k <= l2; ++k) m.DeleteLine(l1 + 1, false);
    // The caret goes to the start without padding the start's line beyond it on the way.
    m.SetCaretCol(std::min(m.CaretCol(), c1));
    m.SetCaretLine(l1);
    m.SetCaretCol(c1);
    m.ResetSelection();
}

}  // namespace

TEST(DeleteSelectionOp, RemovingLinesAtOnceMatchesRemovingThemOneByOne) {
    // A fixed seed repeats the same rounds on each run with a given standard library, so a
    // reported round number can be reproduced.
    std::mt19937 rng(20261221);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    for (int round = 0; round < 400; ++round) {
        Lines text;
        const int count = 2 + pick(8);
        // Each line has its own letter, so a wrong join shows which line the text came from. Lines
        // are at most 7 long while the columns below reach 8, so starts and ends in virtual space
        // are covered too.
        for (int i = 0; i < count; ++i) text.push_back(std::string(pick(6), 'a' + i) + std::string(pick(3), ' '));
        TztCustomMemo fast, slow;
        const TCaretPos anchor{pick(9), pick(count)}, end{pick(9), pick(count)}, caret{pick(9), pick(count)};
        for (TztCustomMemo* m : {&fast, &slow}) {
            m->SetLines(text);
            m->SetSelection(anchor, end);
            // The caret may stand anywhere, as during a redo, without touching the lines.
            m->SetCaretLine(caret.Line);
            m->SetCaretCol(caret.Col);
        }
        // For an empty selection the model would still rewrite the line, padding it when the
        // column lies past its end, so such rounds are no fair comparison.
        if (fast.SelectionEmpty()) continue;
        fast.DeleteSelection(false);
        DeleteSelectionLineByLine(slow);
        ASSERT_EQ(LinesOf(fast), LinesOf(slow)) << "round " << round;
        ASSERT_EQ(fast.Caret(), slow.Caret()) << "round " << round;
    }
}
