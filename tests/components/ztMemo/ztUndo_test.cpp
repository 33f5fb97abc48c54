// The undo history: merging, limits, replay, and installing another history.
#include <gtest/gtest.h>

#include "MemoFixture.h"
#include "ztTextUtil.h"
#include "ztUndoList.h"

using namespace zt;
using zt::test::EventCounter;
using zt::test::LinesOf;
using zt::test::Load;
using Lines = std::vector<std::string>;

namespace {

// Feeds the keys one byte at a time, with '\r' standing for Enter, so a test can write a run of
// typing across lines as one string.
void Type(TztCustomMemo& m, const std::string& keys) {
    for (char c : keys) {
        if (c == '\r')
            m.NewLine();
        else
            m.InsertChar(c);
    }
}

}  // namespace

TEST(UndoMerge, TypingWithEnterIsOneEntry) {
    TztCustomMemo m;
    Load(m, {"xy"}, 1, 0);
    Type(m, "abc\rde");
    // Enter does not break the run. Typed at column 1 of "xy", the keys give "xabc" and "dey", and
    // one Undo joins the lines again and puts the caret back at column 1.
    EXPECT_EQ(m.UndoList().Count(), 1);
    m.Undo();
    EXPECT_EQ(LinesOf(m), (Lines{"xy"}));
    EXPECT_EQ(m.Caret(), (TCaretPos{1, 0}));
    m.Redo();
    EXPECT_EQ(LinesOf(m), (Lines{"xabc", "dey"}));
    EXPECT_EQ(m.Caret(), (TCaretPos{2, 1}));
}

TEST(UndoMerge, ReturningToTheRunsEndContinuesItAClickElsewhereDoesNot) {
    TztCustomMemo m;
    Load(m, {""});
    Type(m, "ab");
    // The caret goes left and comes back to column 2, where the run ended. Merging depends on
    // where the next character lands, not on whether the caret moved in between, so 'c' still
    // joins "ab".
    m.MoveBy(-1, 0, TShiftState::None);
    m.MoveBy(1, 0, TShiftState::None);
    Type(m, "c");
    EXPECT_EQ(m.UndoList().Count(), 1);
    m.MoveCaret(0, 0);
    m.ResetSelection();
    Type(m, "d");
    EXPECT_EQ(m.UndoList().Count(), 2);
}

TEST(UndoMerge, DeletesAndBackspacesRunTogether) {
    TztCustomMemo m;
    Load(m, {"abcdef"}, 1, 0);
    // Delete leaves the caret at column 1 while b, c and d go in turn. Backspace below moves it
    // from 5 to 2, taking e, d and c. In both directions the entry keeps the caret from before the
    // first key, and Undo restores that.
    for (int k = 0; k < 3; ++k) m.ExecuteKey(TKey::Delete, TShiftState::None);
    EXPECT_EQ(m.Lines()[0], "aef");
    EXPECT_EQ(m.UndoList().Count(), 1);
    m.Undo();
    EXPECT_EQ(m.Lines()[0], "abcdef");
    EXPECT_EQ(m.Caret(), (TCaretPos{1, 0}));

    Load(m, {"abcdef"}, 5, 0);
    for (int k = 0; k < 3; ++k) m.Backspace();
    EXPECT_EQ(m.Lines()[0], "abf");
    EXPECT_EQ(m.UndoList().Count(), 1);
    m.Undo();
    EXPECT_EQ(m.Lines()[0], "abcdef");
    EXPECT_EQ(m.Caret(), (TCaretPos{5, 0}));
}

TEST(UndoHistory, ANewEditDropsWhatWasUndone) {
    TztCustomMemo m;
    Load(m, {"abc"}, 0, 0);
    m.ExecuteKey(TKey::Delete, TShiftState::None);
    m.Undo();
    EXPECT_TRUE(m.CanRedo());
    m.ExecuteKey(TKey::Delete, TShiftState::None);
    EXPECT_FALSE(m.CanRedo());
    EXPECT_EQ(m.UndoList().Count(), 1);
    // The second Delete discarded the undone entry, so this Redo has nothing to replay and the
    // text stays "bc".
    m.Redo();
    EXPECT_EQ(m.Lines()[0], "bc");
}

TEST(UndoHistory, LimitDropsTheOldest) {
    TztCustomMemo m;
    Load(m, {""});
    for (int k = 0; k < 101; ++k) {
        // Going back to column 0 keeps each character from continuing the run, which ended at
        // column 1. Without it all 101 would merge into one entry and the limit would never be
        // reached.
        m.MoveCaret(0, 0);
        m.ResetSelection();
        m.InsertChar('a');
    }
    EXPECT_EQ(m.UndoList().Count(), 100);
    for (int k = 0; k < 100; ++k) m.Undo();
    EXPECT_FALSE(m.CanUndo());
    // The first of the 101 insertions lost its entry to the limit, so its 'a' stays after
    // everything else is undone.
    EXPECT_EQ(m.Lines()[0], "a");
}

TEST(UndoHistory, UndoLimitIsClampedAndChangingItEmptiesTheHistory) {
    TztCustomMemo m;
    Load(m, {""});
    EventCounter ev(m);
    m.InsertChar('a');
    // Forgets the event of the typing above, so that the counts below come from the limit changes
    // alone.
    ev.Reset();
    m.SetUndoLimit(50);
    EXPECT_EQ(m.UndoList().Limit(), 50);
    EXPECT_EQ(ev.undo, 1);
    EXPECT_FALSE(ev.lastCanUndo);
    EXPECT_FALSE(ev.lastCanRedo);
    // Setting the value already in force fires nothing and so leaves the history as it is.
    m.SetUndoLimit(50);
    EXPECT_EQ(ev.undo, 1);
    m.SetUndoLimit(0);
    EXPECT_EQ(m.UndoLimit(), 1);
    EXPECT_EQ(m.UndoList().Limit(), 1);
    m.SetUndoLimit(500);
    EXPECT_EQ(m.UndoLimit(), 100);

    TztTextDocument fresh;
    m.SetDocument(&fresh);
    m.InsertChar('b');
    ev.Reset();
    m.SetUndoLimit(100);  // equal to the control's value: nothing
    m.SetUndoLimit(300);  // becomes 100, which the history already has: left alone
    // The entry for 'b' is still there, which shows that neither call emptied this document's
    // history.
    EXPECT_EQ(fresh.History().Count(), 1);
    EXPECT_EQ(ev.undo, 0);
    m.SetDocument(nullptr);
}

TEST(UndoHistory, SetLimitOfTheListItself) {
    TztUndoList list;
    list.SetLimit(0);
    // The list has its own rule for zero: it takes 10, where the control's SetUndoLimit turns 0
    // into 1. The upper bound of 100 is the same in both.
    EXPECT_EQ(list.Limit(), 10);
    list.SetLimit(1000);
    EXPECT_EQ(list.Limit(), 100);
}

TEST(UndoHistory, UndoWithASelectionDropsItAndKeepsTheText) {
    TztCustomMemo m;
    Load(m, {"hello"}, 5, 0);
    m.InsertChar('!');
    m.MoveCaret(0, 0);
    m.ResetSelection();
    m.SetCaretCol(5);
    m.ExtendSelection();
    // The selection covers "hello" and not the '!' that is being undone. Undo must drop the
    // selection without deleting the text in it.
    m.Undo();
    EXPECT_EQ(m.Lines()[0], "hello");
    EXPECT_TRUE(m.SelectionEmpty());
}

TEST(UndoHistory, TypingOverASelectionIsTwoSteps) {
    TztCustomMemo m;
    Load(m, {"hello world"}, 0, 0);
    m.SetCaretCol(5);
    m.ExtendSelection();
    // The deletion records an entry of its own and 'X' does not merge into it, unlike a snippet
    // over a selection. The first Undo therefore stops at " world".
    m.DeleteSelection(true);  // what typing with DelErase does first
    m.InsertChar('X');
    EXPECT_EQ(m.Lines()[0], "X world");
    m.Undo();
    EXPECT_EQ(m.Lines()[0], " world");
    m.Undo();
    EXPECT_EQ(m.Lines()[0], "hello world");
}

TEST(UndoCtrlY, EveryPositionOfTheRemovedLineComesBack) {
    struct Case {
        const char* name;
        Lines text;
        int line;
    };
    const Case cases[] = {
        {"middle line", {"one", "two", "three"}, 1}, {"first line", {"one", "two", "three"}, 0},
        {"last line", {"one", "two", "three"}, 2},   {"only line", {"alone"}, 0},
        {"empty last line", {"one", ""}, 1},
    };
    for (const Case& c : cases) {
        TztCustomMemo m;
        Load(m, c.text, 2, c.line);
        m.ExecuteKey(TCtrlChar::CtrlY);
        // The result of the first removal is kept as the yardstick for Redo, so the table needs no
        // expected text for each position of the line.
        const Lines after = LinesOf(m);
        m.Undo();
        EXPECT_EQ(zt::test::VisibleLinesOf(m), c.text) << c.name;
        // The caret returns to column 2 even where the line is shorter, as in the case of the
        // empty last line.
        EXPECT_EQ(m.Caret(), (TCaretPos{2, c.line})) << c.name;
        m.Redo();
        EXPECT_EQ(LinesOf(m), after) << c.name;
    }
}

TEST(UndoBlocks, PasteCutAndLineAddRoundTrip) {
    TztCustomMemo m;
    Load(m, {"abc", "def"}, 1, 0);
    m.InsertText("X\r\nY");
    m.Undo();
    EXPECT_EQ(LinesOf(m), (Lines{"abc", "def"}));
    m.Redo();
    EXPECT_EQ(LinesOf(m), (Lines{"aX", "Ybc", "def"}));

    // Columns come first in a position: this runs from column 1 of "aX" to column 1 of "Ybc",
    // exactly the text just pasted, so the cut gives the original two lines.
    m.SetSelection({1, 0}, {1, 1});
    m.CutToClipboard();
    EXPECT_EQ(LinesOf(m), (Lines{"abc", "def"}));
    m.Undo();
    EXPECT_EQ(LinesOf(m), (Lines{"aX", "Ybc", "def"}));
    m.Redo();
    EXPECT_EQ(LinesOf(m), (Lines{"abc", "def"}));
}

TEST(UndoEvents, FiredForAddUndoRedoClearButNotForMerge) {
    TztCustomMemo m;
    Load(m, {""});
    EventCounter ev(m);
    m.InsertChar('a');
    EXPECT_EQ(ev.undo, 1);
    EXPECT_TRUE(ev.lastCanUndo);
    // This character merges into the entry of the first, so what can be undone does not change and
    // no event comes. The Undo below takes both characters back.
    m.InsertChar('b');
    EXPECT_EQ(ev.undo, 1);
    m.Undo();
    EXPECT_EQ(ev.undo, 2);
    EXPECT_FALSE(ev.lastCanUndo);
    EXPECT_TRUE(ev.lastCanRedo);
    m.Redo();
    EXPECT_EQ(ev.undo, 3);
    m.ClearUndo();
    EXPECT_EQ(ev.undo, 4);
    // Clearing a history that is already empty still fires, which takes the count from 4 to 5.
    m.ClearUndo();
    m.Undo();  // nothing to undo: nothing fires
    m.Redo();
    EXPECT_EQ(ev.undo, 5);
}

TEST(UndoDocuments, EachDocumentRecordsInItsOwnHistory) {
    TztCustomMemo m;
    Load(m, {"a"}, 1, 0);
    m.InsertChar('a');
    TztTextDocument other;
    m.SetDocument(&other);
    EXPECT_FALSE(m.CanUndo());
    m.InsertChar('b');
    EXPECT_EQ(other.History().Count(), 1);
    EXPECT_EQ(m.OwnDocument().History().Count(), 1);
    // The second argument gives the caret and an empty selection at column 2, the end of "aa". The
    // Undo that follows has to use the control's own history again, not the one of the document
    // just left.
    m.SetDocument(nullptr, {{2, 0}, TSelection::At({2, 0})});
    EXPECT_EQ(m.Lines()[0], "aa");
    m.Undo();
    EXPECT_EQ(m.Lines()[0], "a");
    EXPECT_EQ(other.Line(0), "b");  // the other document's text and history are its own
    EXPECT_TRUE(other.CanUndo());
    m.SetDocument(&other, {{1, 0}, TSelection::At({1, 0})});
    m.Undo();
    EXPECT_EQ(m.Lines()[0], "");
    // The control must let go of other here, because other was declared later and is destroyed
    // first.
    m.SetDocument(nullptr);
}

TEST(UndoDocuments, TheDocumentAloneTakesAnEntryBackAndGivesTheCaretBack) {
    TztTextDocument d;
    d.Reset(std::vector<std::string>{"one", "two"});
    auto e = std::make_unique<TPasteUndo>();
    // The caret to give back has to be stored before the entry is moved into BeginStep, since e is
    // empty after that.
    e->Before = {1, 0};
    d.BeginStep(std::move(e));
    d.Insert({1, 0}, "X");
    d.Replace({{0, 1}, {3, 1}}, TLinesText::FromCrLf("2\r\n3"));
    d.EndStep({1, 2});
    EXPECT_EQ(d.Text(), "oXne\r\n2\r\n3\r\n");
    EXPECT_EQ(d.History().Count(), 1);
    EXPECT_EQ(d.Undo(), (TTextRange{{1, 0}, {1, 0}}));
    EXPECT_EQ(d.Text(), "one\r\ntwo\r\n");
    EXPECT_EQ(d.Redo(), (TTextRange{{1, 2}, {1, 2}}));
    EXPECT_EQ(d.Text(), "oXne\r\n2\r\n3\r\n");
    // The caret rules take the blanks at a line's end away between edits: a replay takes the
    // line as it is then.
    d.Insert({2, 2}, "   ");
    d.CutLine(2, 1);
    EXPECT_TRUE(d.Undo());
    EXPECT_EQ(d.Text(), "oXne\r\n2\r\n3\r\n");
    EXPECT_TRUE(d.Redo());  // and the blanks that went meanwhile do not come back
    EXPECT_EQ(d.Text(), "oXne\r\n2\r\n3\r\n");
}

TEST(UndoReplay, EnterPutsBackTheBlanksItDropped) {
    struct Case {
        const char* name;
        std::string line;
        int col;
    };
    const Case cases[] = {
        {"blanks after the caret", "ab   cd", 2},
        {"blanks before the caret", "ab   cd", 5},
        {"indented line", "    abc  def", 7},
        {"caret in virtual space", "ab", 6},
    };
    for (const Case& c : cases) {
        TztCustomMemo m;
        Load(m, {c.line, "next"}, c.col, 0);
        m.NewLine();
        const Lines after = LinesOf(m);
        m.Undo();
        // Both sides are trimmed, so blanks at the line's end do not count. Those inside it do:
        // the three in "ab   cd" must all be back, though Enter split the line among them.
        EXPECT_EQ(zt::TrimRight(m.Lines()[0]), zt::TrimRight(c.line)) << c.name;
        EXPECT_EQ(m.Lines().Count(), 2) << c.name;
        m.Redo();
        EXPECT_EQ(LinesOf(m), after) << c.name;
    }
}

TEST(UndoReplay, DeletedTabComesBackAsATab) {
    TztCustomMemo m;
    Load(m, {"a\tb"}, 1, 0);
    m.ExecuteKey(TKey::Delete, TShiftState::None);
    EXPECT_EQ(m.Lines()[0], "ab");
    m.Undo();
    EXPECT_EQ(m.Lines()[0], "a\tb");
}

// Edits made inside a group are one step however many there are, past the history's limit too:
// one Undo takes all of them back, one Redo makes them again.
TEST(UndoGroups, EverythingRecordedInAGroupIsOneStep) {
    TztCustomMemo m;
    Load(m, {"keep"}, 4, 0);
    m.InsertChar('!');  // typing before the group stays a step of its own
    EventCounter ev(m);
    const Lines before = LinesOf(m);
    {
        // The inner braces end the group before the checks below. The 150 insertions exceed the
        // limit of 100, so as separate entries the oldest would be lost and Undo could not get
        // back to the start.
        TUndoGroup group(m.UndoList());
        for (int i = 0; i < 150; ++i) {
            m.MoveCaret(0, i);
            m.ResetSelection();
            m.InsertSnippet("line\r\n");
            if (i == 0) {
                EXPECT_TRUE(m.CanUndo());
                // The first edit adds the group's entry and fires once; later edits join that
                // entry silently.
                EXPECT_EQ(ev.undo, 1);
            }
        }
        // A group opened inside another adds no step: the count below is 2, one for the '!' and
        // one for everything in the outer group.
        TUndoGroup nested(m.UndoList());
        m.InsertChar('x');  // typing inside joins the group, it does not continue the run
    }
    const Lines after = LinesOf(m);
    EXPECT_EQ(after.size(), 151u);
    EXPECT_EQ(ev.undo, 1) << "joining the group fires nothing";
    EXPECT_EQ(m.UndoList().Count(), 2);
    m.Undo();
    EXPECT_EQ(LinesOf(m), before);
    // The caret goes to where it stood before the group's first snippet, column 0, and not to
    // column 5 where the typing ended.
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
    m.Redo();
    EXPECT_EQ(LinesOf(m), after);
    m.Undo();
    m.Undo();
    EXPECT_EQ(LinesOf(m), (Lines{"keep"}));

    // After the group, the next edit is a step of its own again; a group that records nothing adds
    // nothing.
    m.Redo();
    m.Redo();
    { TUndoGroup empty(m.UndoList()); }
    m.InsertChar('y');
    // The three are the typed '!', the group and the 'y'.
    EXPECT_EQ(m.UndoList().Count(), 3);
    m.Undo();
    EXPECT_EQ(LinesOf(m), after);
}

// A group begun and then undone into, or cleared, is closed: what follows is a new step.
TEST(UndoGroups, AnUndoOrAClearInsideAGroupClosesIt) {
    TztCustomMemo m;
    Load(m, {""});
    TUndoGroup group(m.UndoList());
    m.InsertSnippet("a");
    m.InsertSnippet("b");
    // Takes back both snippets at once, although the group is still open.
    m.Undo();
    EXPECT_EQ(LinesOf(m), (Lines{""}));
    m.InsertSnippet("c");
    // The undone entry is dropped by the new edit, so "c" stands alone in the history rather than
    // joining what was undone.
    EXPECT_EQ(m.UndoList().Count(), 1);
    m.ClearUndo();
    m.InsertSnippet("d");
    m.InsertSnippet("e");
    // The group object is still in scope, so "e" joins the entry that "d" started after the
    // clearing. One Undo removes both, while "c" stays because its entry was cleared.
    EXPECT_EQ(m.UndoList().Count(), 1);
    m.Undo();
    EXPECT_EQ(LinesOf(m), (Lines{"c"}));
}

// Hears the encoding of a document change.
struct EncodingWatcher : TztLineWatcher {
    // Counts encoding switches only; the text changes that a conversion also makes are ignored.
    int Changes = 0;
    void TextChanged(const TTextChange&) override {}
    void EncodingChanged() override { ++Changes; }
};

TEST(UndoEncoding, AConversionAndItsEncodingAreOneStepBothWays) {
    TztCustomMemo m;
    // "Привет" in Windows-1251, and the same in UTF-8 with a declaration above it.
    Load(m, {"\xcf\xf0\xe8\xe2\xe5\xf2"}, 6, 0);
    EncodingWatcher watcher;
    m.Document().AddWatcher(watcher);
    m.ConvertText("<meta charset=\"utf-8\">\r\n\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82", true, {0, 0});
    EXPECT_TRUE(m.Document().IsUtf8);
    EXPECT_EQ(m.Lines().Count(), 2);
    EXPECT_EQ(m.Lines().Get(1), "\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82");
    // The encoding is announced once for the whole conversion, and again for each Undo and Redo,
    // as the flag has to turn together with the bytes.
    EXPECT_EQ(watcher.Changes, 1);
    EXPECT_EQ(m.CaretLine(), 0);

    m.Undo();
    EXPECT_FALSE(m.Document().IsUtf8);
    EXPECT_EQ(m.Lines().Count(), 1);
    EXPECT_EQ(m.Lines().Get(0), "\xcf\xf0\xe8\xe2\xe5\xf2");
    EXPECT_EQ(m.CaretCol(), 6) << "the caret where it was";
    EXPECT_FALSE(m.CanUndo());
    EXPECT_EQ(watcher.Changes, 2);

    m.Redo();
    EXPECT_TRUE(m.Document().IsUtf8);
    EXPECT_EQ(m.Lines().Get(0), "<meta charset=\"utf-8\">");
    EXPECT_EQ(watcher.Changes, 3);
    // The watcher is declared after m and destroyed before it, so it is taken off the document
    // while both still exist.
    m.Document().RemoveWatcher(watcher);
}
