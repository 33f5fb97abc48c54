// A UTF-8 document in the editor: one user-perceived character is one step of the caret, of
// Backspace and of Delete; Up, Down and clicks keep the cell; words end at Unicode's punctuation;
// Find folds case by Unicode's rules; a row draws every character in its cells.
#include <gtest/gtest.h>

#include <random>

#include "DisplayFixture.h"
#include "MemoFixture.h"
#include "RasterCanvas.h"
#include "ztUndoList.h"

using namespace zt;
using zt::test::HostedMemo;

namespace {

void LoadUtf8(TztCustomMemo& m, const std::vector<std::string>& lines, int col = 0, int line = 0) {
    m.Document().IsUtf8 = true;
    zt::test::Load(m, lines, col, line);
}

// a 😀 👩‍💻 🇷🇺 е́ б: the byte where each character starts, and the line's end.
const std::string kLine = "a\U0001F600\U0001F469\u200D\U0001F4BB\U0001F1F7\U0001F1FA\u0435\u0301\u0431";
const std::vector<int> kStops = {0, 1, 5, 16, 24, 28, 30};

TEST(Utf8Editing, ArrowsStepOverWholeCharacters) {
    TztCustomMemo m;
    LoadUtf8(m, {kLine, "next"});
    for (std::size_t k = 1; k < kStops.size(); ++k) {
        m.MoveBy(1, 0, TShiftState::None);
        EXPECT_EQ(m.CaretCol(), kStops[k]) << k;
        EXPECT_EQ(m.CaretColumn(), static_cast<int>(k));
    }
    m.MoveBy(1, 0, TShiftState::None);  // virtual space: a blank a step
    EXPECT_EQ(m.CaretCol(), 31);
    m.MoveBy(-1, 0, TShiftState::None);
    for (std::size_t k = kStops.size() - 1; k-- > 0;) {
        m.MoveBy(-1, 0, TShiftState::None);
        EXPECT_EQ(m.CaretCol(), kStops[k]) << k;
    }
    // Shift+Right selects a whole emoji.
    m.MoveCaret(1, 0);
    m.ResetSelection();
    m.MoveBy(1, 0, TShiftState::Shift);
    EXPECT_EQ(m.GetSelText(), "\U0001F600");
}

TEST(Utf8Editing, BackspaceAndDeleteRemoveWholeCharacters) {
    for (std::size_t k = 1; k < kStops.size(); ++k) {
        TztCustomMemo m;
        LoadUtf8(m, {kLine}, kStops[k]);
        m.Backspace();
        std::string expected = kLine;
        expected.erase(static_cast<std::size_t>(kStops[k - 1]), static_cast<std::size_t>(kStops[k] - kStops[k - 1]));
        EXPECT_EQ(m.Lines()[0], expected) << k;
        EXPECT_EQ(m.CaretCol(), kStops[k - 1]);

        LoadUtf8(m, {kLine}, kStops[k - 1]);
        m.ExecuteKey(TKey::Delete, TShiftState::None);
        EXPECT_EQ(m.Lines()[0], expected) << k;
        m.Undo();
        EXPECT_EQ(m.Lines()[0], kLine);
    }
}

TEST(Utf8Editing, TypedCharactersAreOneUndoStepAndKeepTheirBytes) {
    TztCustomMemo m;
    LoadUtf8(m, {"<p></p>"}, 3);
    m.TypeText("Цены ");
    m.TypeText("😀");
    m.TypeText(" 100 ₽");
    EXPECT_EQ(m.Lines()[0], "<p>Цены 😀 100 ₽</p>");
    EXPECT_EQ(m.CaretColumn(), 3 + 12);
    m.Backspace();
    EXPECT_EQ(m.Lines()[0], "<p>Цены 😀 100 </p>");
    m.Undo();
    m.Undo();
    EXPECT_EQ(m.Lines()[0], "<p></p>");
    EXPECT_EQ(m.CaretCol(), 3);
    m.Redo();
    EXPECT_EQ(m.Lines()[0], "<p>Цены 😀 100 ₽</p>");
}

TEST(Utf8Editing, UpDownAndClicksKeepTheCell) {
    HostedMemo h;
    h.memo.Document().IsUtf8 = true;
    // 中 and 文 fill two cells each: "ab" stands in cells 4 and 5.
    h.Load({"中文ab", "abcdef", "я"});
    h.memo.MoveCaret(6, 0);  // after 文: cell 4
    h.memo.ResetSelection();
    h.memo.MoveBy(0, 1, TShiftState::None);
    EXPECT_EQ(h.memo.Caret(), (TCaretPos{4, 1}));
    h.memo.MoveBy(-1, 0, TShiftState::None);
    h.memo.MoveBy(0, -1, TShiftState::None);  // cell 3, inside 文: after it
    EXPECT_EQ(h.memo.Caret(), (TCaretPos{6, 0}));
    // Down to a line of one letter: cell 4 is past its end, which is padded with blanks.
    h.memo.MoveBy(0, 2, TShiftState::None);
    EXPECT_EQ(h.memo.Caret(), (TCaretPos{5, 2}));
    EXPECT_EQ(h.memo.Lines()[2], "я   ");
    // A click in the first cell of 文 puts the caret before it, in its second after it.
    const TRect tr = h.memo.TextRect();
    h.memo.MouseDown(TMouseButton::mbLeft, TShiftState::None, tr.Left + 2 * 8 + 1, tr.Top + 1);
    h.memo.MouseUp(TMouseButton::mbLeft, TShiftState::None, tr.Left + 2 * 8 + 1, tr.Top + 1);
    EXPECT_EQ(h.memo.Caret(), (TCaretPos{3, 0}));
    h.memo.MouseDown(TMouseButton::mbLeft, TShiftState::None, tr.Left + 3 * 8 + 1, tr.Top + 1);
    h.memo.MouseUp(TMouseButton::mbLeft, TShiftState::None, tr.Left + 3 * 8 + 1, tr.Top + 1);
    EXPECT_EQ(h.memo.Caret(), (TCaretPos{6, 0}));
}

TEST(Utf8Editing, WordsEndAtPunctuationBeyondAscii) {
    TztCustomMemo m;
    // « and » are punctuation, so Привет is a word between them.
    LoadUtf8(m, {"«Привет», мир"});
    std::vector<int> stops;
    for (int k = 0; k < 4; ++k) {
        m.MoveBy(1, 0, TShiftState::Ctrl);
        stops.push_back(m.CaretCol());
    }
    EXPECT_EQ(stops, (std::vector<int>{2, 14, 18, 24}));
    m.MoveCaret(14, 0);
    m.ResetSelection();
    m.MoveBy(-1, 0, TShiftState::Ctrl);
    EXPECT_EQ(m.CaretCol(), 2);
    // The double click selects the word, without the quotes.
    m.SelectWordAt(6, 0);
    EXPECT_EQ(m.GetSelText(), "Привет");
    m.SelectWordAt(18, 0);
    EXPECT_EQ(m.GetSelText(), "мир");
}

TEST(Utf8Editing, FindIgnoresCaseByUnicodeAndMatchesWholeCharacters) {
    TztCustomMemo m;
    LoadUtf8(m, {"Ὀδυσσεύς and ΣΊΣΥΦΟΣ", "Ёжик ПРИВЕТ", "ÉCOLE е\u0301", "école"});
    const int down = TztCustomMemo::SearchDown;
    EXPECT_TRUE(m.FindText("σίσυφος", down, true));
    EXPECT_EQ(m.GetSelText(), "ΣΊΣΥΦΟΣ");
    EXPECT_TRUE(m.FindText("привет", down, true));
    EXPECT_EQ(m.SelRange(), (TTextRange{{9, 1}, {21, 1}}));
    EXPECT_TRUE(m.FindText("École", down, true));
    EXPECT_EQ(m.GetSelText(), "ÉCOLE");
    EXPECT_TRUE(m.FindText("École", down, true));
    EXPECT_EQ(m.SelRange(), (TTextRange{{0, 3}, {6, 3}}));
    // Backwards, matching case.
    EXPECT_TRUE(m.FindText("ÉCOLE", TztCustomMemo::MatchCase, true));
    EXPECT_EQ(m.SelRange().Start, (TCaretPos{0, 2}));
    // "е" is not found inside "е́", a letter with its accent.
    m.MoveCaret(0, 2);
    m.ResetSelection();
    EXPECT_FALSE(m.FindText("е", down, true));
    EXPECT_FALSE(m.FindText("е", down | TztCustomMemo::MatchCase, true));
    EXPECT_TRUE(m.FindText("Е\u0301", down, true));
}

TEST(Utf8Editing, ARowDrawsEachCharacterInItsCells) {
    HostedMemo h(400, 100);
    h.memo.Document().IsUtf8 = true;
    h.Load(
        {"a😀中b\xFF"
         "c"});
    zt::test::RasterCanvas c(400, 100);
    h.memo.Paint(c);
    const TRect tr = h.memo.TextRect();
    auto at = [&](int cell) { return c.TextAt(tr.Left + cell * 8, tr.Top); };
    ASSERT_TRUE(at(0) && at(1) && at(3) && at(5) && at(6) && at(7));
    EXPECT_EQ(at(0)->text, "a");
    EXPECT_EQ(at(1)->text, "😀");
    EXPECT_EQ(at(1)->width, 16);
    EXPECT_EQ(at(3)->text, "中");
    EXPECT_EQ(at(3)->width, 16);
    EXPECT_EQ(at(5)->text, "b");
    EXPECT_EQ(at(6)->text, "\uFFFD") << "a bad byte shows as the replacement mark";
    EXPECT_EQ(at(6)->width, 8);
    EXPECT_EQ(at(7)->text, "c");
    // The caret after the emoji stands at cell 3.
    h.host.focused = true;
    h.memo.MoveCaret(5, 0);
    h.memo.SetCaretVisible(true);
    EXPECT_EQ(h.host.caretPos.x, tr.Left + 3 * 8);
}

TEST(Utf8Editing, ALongLineKeepsItsColumnsRightThroughEdits) {
    // Long enough for the view to keep a column index of it; every answer must be what a walk
    // from the line's start gives.
    std::string line;
    while (line.size() < 100 * 1024) line += "жa😀中 е\u0301";
    HostedMemo h(400, 100);
    h.memo.Document().IsUtf8 = true;
    h.Load({"first", line, "last"});
    std::mt19937 rng(5);
    for (int round = 0; round < 60; ++round) {
        const std::string now = h.memo.Lines()[1];
        const TztLineCells walk(now, true);
        const auto col = walk.Snap(rng() % now.size());
        h.memo.MoveCaret(static_cast<int>(col), 1);
        h.memo.ResetSelection();
        switch (rng() % 4) {
            case 0: h.memo.TypeText("👩‍💻"); break;
            case 1: h.memo.Backspace(); break;
            case 2: h.memo.ExecuteKey(TKey::Delete, TShiftState::None); break;
            default: h.memo.TypeText("\u0301"); break;  // joins the character before it
        }
        const std::string after = h.memo.Lines()[1];
        const TztLineCells fresh(after, true);
        const auto caret = static_cast<std::size_t>(h.memo.CaretCol());
        ASSERT_EQ(h.memo.CaretColumn(), fresh.ColumnOf(caret)) << round;
        ASSERT_EQ(h.memo.LineCells(1).CellOf(caret), fresh.CellOf(caret)) << round;
        ASSERT_EQ(h.memo.LineCells(1).AtCell(fresh.CellOf(caret) + 3, true),
                  fresh.AtCell(fresh.CellOf(caret) + 3, true));
    }
    // Lines put in above it move it; the index follows.
    h.memo.MoveCaret(0, 0);
    h.memo.ResetSelection();
    h.memo.InsertText("a\r\nb\r\n");
    const std::string moved = h.memo.Lines()[3];
    EXPECT_EQ(h.memo.LineCells(3).Cells(), TztLineCells(moved, true).Cells());
}

TEST(Utf8Editing, TabStopsAreCellsOfTheGrid) {
    TztCustomMemo m;
    // "жж" is two cells, "中" two more: the next stop of four is cell 8, four blanks on.
    LoadUtf8(m, {"жж中"}, 7);
    m.InsertChar('\t');
    EXPECT_EQ(m.Lines()[0], "жж中    ");
    EXPECT_EQ(m.CaretCol(), 11);
    EXPECT_EQ(m.LineCells(0).CellOf(11), 8);
}

TEST(Utf8Editing, TheCodePageDocumentKeepsOneByteAColumn) {
    TztCustomMemo m;
    zt::test::Load(m, {"\xCF\xF0\xE8\xE2\xE5\xF2"});
    m.MoveBy(1, 0, TShiftState::None);
    EXPECT_EQ(m.CaretCol(), 1);
    EXPECT_EQ(m.CaretColumn(), 1);
    m.ExecuteKey(TKey::Delete, TShiftState::None);
    EXPECT_EQ(m.Lines()[0], "\xCF\xE8\xE2\xE5\xF2");
    EXPECT_TRUE(m.FindText("\xc8\xc2", TztCustomMemo::SearchDown, true));
    EXPECT_EQ(m.SelRange(), (TTextRange{{1, 0}, {3, 0}}));
}

}  // namespace
