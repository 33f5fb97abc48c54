// Every change of the text goes through the document: each is told to its watchers with where it
// happened, what went and what came, marks the lines it touched stale, and a text loaded in one
// block stays slices of it until its lines change.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "MemoFixture.h"
#include "TestHost.h"
#include "ztAttrRuns.h"
#include "ztUndoList.h"

using namespace zt;
using zt::test::LinesOf;

namespace {

// One change held as a value. The defaulted comparison covers every field, so a single EXPECT_EQ
// over a vector checks the order of the changes as well as their contents.
struct Told {
    TChangeKind kind;
    TCaretPos start, oldEnd, newEnd;
    std::string removed, inserted;
    int linesRemoved, linesInserted;
    friend bool operator==(const Told&, const Told&) = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails; without it a Told
// would print as raw bytes. Positions print as (column,line).
void PrintTo(const Told& t, std::ostream* os) {
    *os << "{kind " << static_cast<int>(t.kind) << " (" << t.start.Col << "," << t.start.Line << ")-(" << t.oldEnd.Col
        << "," << t.oldEnd.Line << ")->(" << t.newEnd.Col << "," << t.newEnd.Line << ") removed \"" << t.removed
        << "\" inserted \"" << t.inserted << "\" lines " << t.linesRemoved << "->" << t.linesInserted << "}";
}

// It does not take itself off the document. A test that declares it after the document must call
// RemoveWatcher, or the recorder is destroyed while still registered.
struct Recorder final : TztLineWatcher {
    std::vector<Told> changes;
    int history = 0;
    void TextChanged(const TTextChange& c) override {
        changes.push_back(
            {c.Kind, c.Start, c.OldEnd, c.NewEnd, c.Removed.CrLf(), c.InsertedText(), c.LinesRemoved, c.LinesInserted});
    }
    void HistoryChanged() override { ++history; }
};

// A journal of the change stream: a copy of the text kept by applying each change as told.
struct Mirror final : TztLineWatcher {
    std::vector<std::string> lines{""};
    // Null once the document has said it is gone, which keeps the destructor from calling into it.
    TztTextDocument* document;
    explicit Mirror(TztTextDocument& d) : document(&d) { d.AddWatcher(*this); }
    ~Mirror() {
        if (document) document->RemoveWatcher(*this);
    }
    // A copy would never have been registered, and its destructor would still call RemoveWatcher.
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;
    void DocumentGone(const TztTextDocument&) override { document = nullptr; }
    void TextChanged(const TTextChange& c) override {
        if (c.Kind == TChangeKind::Reset) {
            lines.clear();
            for (int i = 0; i < c.Document.Count(); ++i) lines.emplace_back(c.Document.Line(i));
            return;
        }
        // Checked before anything is altered, while the mirror still has the old text at these
        // positions. A mismatch returns from this handler only and leaves the change unapplied.
        ASSERT_EQ(TLinesText::FromCrLf(std::string(Cut(c.Start, c.OldEnd))).CrLf(), c.Removed.CrLf());
        const std::string head = lines[c.Start.Line].substr(0, c.Start.Col);
        const std::string tail = lines[c.OldEnd.Line].substr(c.OldEnd.Col);
        const TLinesText inserted = TLinesText::FromCrLf(c.InsertedText());
        std::vector<std::string> made;
        for (const TLineText& l : inserted.Lines) made.emplace_back(l.View());
        // made must hold at least one line here. With exactly one, front and back are the same
        // string, which ends up as head + inserted + tail, so an edit inside a line needs no case
        // of its own.
        made.front() = head + made.front();
        made.back() += tail;
        lines.erase(lines.begin() + c.Start.Line, lines.begin() + c.OldEnd.Line + 1);
        lines.insert(lines.begin() + c.Start.Line, made.begin(), made.end());
    }
    // The mirror's text from a to b, lines joined by CR LF.
    [[nodiscard]] std::string Cut(TCaretPos a, TCaretPos b) const {
        if (a.Line == b.Line) return lines[a.Line].substr(a.Col, b.Col - a.Col);
        std::string out = lines[a.Line].substr(a.Col);
        // Each line after the first brings its break with it: from {1, 0} to {1, 2} in "a", "B",
        // "c" the result is "\r\nB\r\nc".
        for (int i = a.Line + 1; i < b.Line; ++i) out += "\r\n" + lines[i];
        return out + "\r\n" + lines[b.Line].substr(0, b.Col);
    }
};

std::vector<std::string> StoreLines(const TztMemoStrings& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.Count(); ++i) out.push_back(s.Get(i));
    return out;
}

}  // namespace

TEST(DocumentChanges, EachChangeIsToldWithWhereWhatWentAndWhatCame) {
    using K = TChangeKind;
    TztTextDocument d;
    Recorder r;
    d.AddWatcher(r);
    d.Reset(std::string("a\r\nb\r\nc\r\nd"));
    d.Replace({{0, 1}, {1, 1}}, TLinesText::OneLine("B"));
    d.PadLine(2, 4);
    d.PadLine(2, 2);        // long enough already: no change
    d.Insert({3, 1}, "e");  // beyond the line's end: padded as part of the change
    d.Replace({{1, 0}, {1, 2}}, TLinesText::FromCrLf("x\r\ny"));
    d.Replace({{0, 1}, {0, 2}}, TLinesText::OneLine({}));  // a whole line
    d.CutLine(1, 1);                                       // nothing to cut: no change
    d.Insert({0, 9}, "");                                  // nothing: no change either
    // Nine calls leave six records, as three of them change nothing. Line counts include the line
    // a change begins in: the Reset of an empty document counts 1 line removed, and taking out a
    // line with its break counts 2 lines becoming 1.
    EXPECT_EQ(r.changes, (std::vector<Told>{
                             {K::Reset, {0, 0}, {0, 0}, {1, 3}, "", "a\r\nb\r\nc\r\nd", 1, 4},
                             {K::Edit, {0, 1}, {1, 1}, {1, 1}, "b", "B", 1, 1},
                             {K::Caret, {1, 2}, {1, 2}, {4, 2}, "", "   ", 1, 1},
                             {K::Edit, {1, 1}, {1, 1}, {4, 1}, "", "  e", 1, 1},
                             {K::Edit, {1, 0}, {1, 2}, {1, 1}, "\r\nB  e\r\nc", "x\r\ny", 3, 2},
                             {K::Edit, {0, 1}, {0, 2}, {0, 1}, "y   \r\n", "", 2, 1},
                         }));
    EXPECT_EQ(StoreLines(d.Lines()), (std::vector<std::string>{"ax", "d"}));
    EXPECT_EQ(d.Lines().MaxLength(), 2);
    // Every edit is a step of the history, the caret rules none; each step added is told.
    EXPECT_EQ(d.History().Count(), 4);
    EXPECT_EQ(r.history, 4);
    EXPECT_EQ(d.Undo(), (TTextRange{{0, 1}, {0, 1}}));  // where the removed line's change began
    EXPECT_EQ(r.changes.back().kind, K::Undo);
    // The blanks of "y   " come back although PadLine's change was no step of the history: they
    // were part of the text that this step had removed.
    EXPECT_EQ(StoreLines(d.Lines()), (std::vector<std::string>{"ax", "y   ", "d"}));
    EXPECT_EQ(r.history, 5);
    d.RemoveWatcher(r);
    d.Redo();
    EXPECT_EQ(r.history, 5);
}

TEST(DocumentChanges, AJournalOfTheStreamKeepsTheSameTextThroughEditsUndoAndRedo) {
    // The seed is fixed, so a failing step comes up again when the same build is run again.
    std::mt19937 rng(20270103);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    test::TestHost host;
    host.clipboard = "one\r\n  two\r\n";
    TztCustomMemo m;
    m.SetHost(&host);
    m.DelErase = true;
    // Registered before SetLines, so that it is told of the first text too. Declared after the
    // memo, it is destroyed first and can still take itself off a living document.
    Mirror journal(m.Document());
    m.SetLines({"<p>", "  text  ", "</p>"});
    for (int step = 0; step < 3000; ++step) {
        switch (pick(11)) {
            case 0: m.KeyPress("ab <\t"[pick(5)]); break;
            case 1: m.ExecuteKey(TCtrlChar::Enter); break;
            case 2: m.ExecuteKey(TCtrlChar::Backspace); break;
            case 3: m.ExecuteKey(TKey::Delete, TShiftState::None); break;
            case 4: m.ExecuteKey(TCtrlChar::CtrlY); break;
            // The column may lie past the line's end and the line may equal Count(), one past the
            // last, so positions outside the text are tried as well.
            case 5: m.MoveCaret(pick(12), pick(m.Lines().Count() + 1)); break;
            case 6: m.MoveBy(pick(3) - 1, pick(3) - 1, pick(2) ? TShiftState::Shift : TShiftState::None); break;
            case 7: m.ExecuteKey(TCtrlChar::CtrlV); break;
            case 8: m.InsertSnippet("<b>\a</b>\r"); break;
            case 9: m.Undo(); break;
            case 10: m.Redo(); break;
        }
        ASSERT_EQ(journal.lines, LinesOf(m)) << "step " << step;
    }
}

TEST(LineStoreChanges, AChangedLineIsStaleAndTheOthersKeepTheirAttributes) {
    TztMemoStrings s;
    s.Reset(std::vector<std::string>{"<a>", "b", "c"});
    // All lines start out valid; otherwise the stale line found after Pad would prove nothing
    // about Pad.
    for (int i = 0; i < 3; ++i) {
        s.SetAttrs(i, std::string(s.View(i).size(), '\4'));
        s.SetAttrsValid(i, true);
    }
    s.Pad(1, 3);
    EXPECT_TRUE(s.AttrsValid(0));
    EXPECT_FALSE(s.AttrsValid(1));
    EXPECT_TRUE(s.AttrsValid(2));
    EXPECT_LE(s.OwnStaleFrom(), 1);  // no changed line lies above it
    s.SetAttrsValid(1, true);
    EXPECT_EQ(s.OwnStaleFrom(), 3);  // nothing changed: the end
    s.InsertLine(0, "new");
    EXPECT_FALSE(s.AttrsValid(0));
    EXPECT_EQ(s.Attrs(1), "\4\4\4");  // the moved lines keep what they had
}

TEST(LineStoreChanges, LinesLoadedInOneBlockStaySlicesUntilTheyChange) {
    TztMemoStrings s;
    // The length is given because a plain C string would stop at the zero byte. CR LF, LF and CR
    // each end a line, and the zero ends the text, so "seven" is in no line.
    s.Reset(std::string("one\r\ntwo\nthree\rfour\r\n\r\nsix\0seven", 33));
    EXPECT_EQ(StoreLines(s), (std::vector<std::string>{"one", "two", "three", "four", "", "six"}));
    const std::size_t block = s.BlockBytes();
    EXPECT_GE(block, 27u);
    TLinesText taken = s.TakeLines(0, 2);  // slices held elsewhere keep the block alive
    // TakeLines removed two of the six lines, and the four left are replaced here. No line of the
    // store then uses the block, so it counts 0 bytes, while taken can still read from it.
    // Inserting taken makes the store count the whole block again, not just the two lines' share.
    for (int i = 0; i < s.Count(); ++i) s.Put(i, "x");
    EXPECT_EQ(s.BlockBytes(), 0u);
    EXPECT_EQ(taken.CrLf(), "one\r\ntwo");
    s.InsertLines(1, std::move(taken));
    EXPECT_EQ(s.BlockBytes(), block);
    EXPECT_EQ(StoreLines(s), (std::vector<std::string>{"x", "one", "two", "x", "x", "x"}));
    // The argument is a view into the very line being replaced, so Put may not give up the old
    // characters before it has the new ones.
    s.Put(1, s.View(1).substr(1));  // a line replaced by a part of itself
    EXPECT_EQ(s.Get(1), "ne");
}

TEST(LineStoreChanges, AttributesAreKeptAsRunsOfOneStyle) {
    struct Case {
        std::string attrs;
        std::vector<TAttrRun> runs;
    };
    // A run is {attribute, length} and its length stops at 255, so 300 equal attributes become 255
    // + 45. The second string needs its length spelled out, since it begins with zero bytes.
    const Case cases[] = {
        {"", {}},
        {std::string("\0\0\4\4\4\1", 6), {{0, 2}, {4, 3}, {1, 1}}},
        {std::string(300, '\2'), {{2, 255}, {2, 45}}},
    };
    for (const Case& c : cases) {
        std::vector<TAttrRun> runs;
        EncodeRuns(c.attrs, runs);
        EXPECT_EQ(runs, c.runs);
        std::string back;
        DecodeRuns(runs, back);
        EXPECT_EQ(back, c.attrs);
    }
    std::string part;
    // The runs expand to 0 0 4 4 4 1; starting at 1 and taking 3 characters gives 0 4 4. The last
    // number is a count, not an end.
    DecodeRuns(std::vector<TAttrRun>{{0, 2}, {4, 3}, {1, 1}}, 1, 3, part);
    EXPECT_EQ(part, std::string("\0\4\4", 3));
}

TEST(LineStoreChanges, ThePoolReusesRoomAndFreesChunksNobodyUses) {
    TAttrPool pool;
    std::vector<TAttrRef> refs(4000);
    const std::vector<TAttrRun> ten(10, TAttrRun{3, 7});
    for (TAttrRef& r : refs) pool.Set(r, ten);
    const std::size_t held = pool.Bytes();
    EXPECT_EQ(pool.LiveRuns(), 40'000u);
    pool.Set(refs[0], std::vector<TAttrRun>(4, TAttrRun{1, 1}));  // fewer runs: in place
    EXPECT_EQ(pool.Bytes(), held);
    EXPECT_EQ(pool.Runs(refs[0])[3], (TAttrRun{1, 1}));
    const std::vector<TAttrRun> big(TAttrPool::kChunkRuns, TAttrRun{5, 1});
    pool.Set(refs[1], big);  // a chunk of its own
    EXPECT_EQ(pool.Runs(refs[1]).size(), big.size());
    for (TAttrRef& r : refs) pool.Release(r);
    EXPECT_EQ(pool.LiveRuns(), 0u);
    EXPECT_LE(pool.Bytes(), TAttrPool::kChunkRuns * sizeof(TAttrRun));  // only the newest chunk stays
}

TEST(LineStoreChanges, CompactionKeepsEveryLinesRunsAndGivesMemoryBack) {
    TztMemoStrings s;
    std::vector<std::string> lines;
    for (int i = 0; i < 20'000; ++i) lines.push_back(std::string(20, 'x'));
    s.Reset(lines);
    // Neighbours always differ, so each of the 20 characters is a run of its own, the worst case
    // for this encoding. The 22 attributes set on even lines further down make 22 runs, too many
    // for the room of the first 20.
    std::string alternating;
    for (int k = 0; k < 20; ++k) alternating += static_cast<char>(k % 2);
    for (int i = 0; i < s.Count(); ++i) s.SetAttrs(i, alternating);
    const std::size_t full = s.AttrBytes();
    // Every other line gets longer runs elsewhere, then all lines but a few give theirs up.
    for (int i = 0; i < s.Count(); i += 2) s.SetAttrs(i, alternating + alternating.substr(0, 1) + "\3");
    for (int i = 10; i < s.Count(); ++i) s.SetAttrs(i, "");
    EXPECT_LT(s.AttrBytes(), full);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(s.Attrs(i), i % 2 ? alternating : alternating + alternating.substr(0, 1) + "\3") << i;
}

TEST(CaretRulesInTheStore, PaddingAndTrimmingAreChangesLikeAnyOther) {
    test::TestHost host;
    TztCustomMemo m;
    m.SetHost(&host);
    m.CharWidth = 8;
    m.LineHeight = 16;
    test::Load(m, {"abc", "de"});
    // Set to valid first, so that the false seen after SetCaretCol can only come from the padding.
    for (int i = 0; i < 2; ++i) m.SetAttrsValid(i, true);
    test::EventCounter events(m);
    host.invalidated.clear();
    m.SetCaretCol(6);  // padded
    EXPECT_EQ(m.Lines()[0], "abc   ");
    EXPECT_FALSE(m.GetAttrsValid(0));
    EXPECT_TRUE(host.WasInvalidatedRow(m.LineRect(0)));
    m.SetAttrsValid(0, true);
    host.invalidated.clear();
    m.SetCaretLine(1);  // leaves line 0, which gives its blanks back
    EXPECT_EQ(m.Lines()[0], "abc");
    EXPECT_FALSE(m.GetAttrsValid(0));
    EXPECT_TRUE(host.WasInvalidatedRow(m.LineRect(0)));
    EXPECT_EQ(events.change, 0);  // the caret rules fire no OnChange
    EXPECT_FALSE(m.CanUndo());
}

TEST(LinesThroughTheControl, ClearIsOneStepAndOneUndoGivesTheTextBack) {
    TztCustomMemo m;
    std::vector<std::string> many(200, "more");
    many[0] = "one";
    many[1] = "two";
    test::Load(m, many, 2, 1);
    test::EventCounter events(m);
    m.ClearText();
    EXPECT_EQ(LinesOf(m), (std::vector<std::string>{""}));
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
    EXPECT_LE(events.change, 2);  // not once a line
    EXPECT_EQ(m.UndoList().Count(), 1);
    m.Undo();
    EXPECT_EQ(LinesOf(m), many);
    // Unlike ClearText, which leaves one step to undo, ClearAll leaves no history behind.
    m.ClearAll();
    EXPECT_EQ(LinesOf(m), (std::vector<std::string>{""}));
    EXPECT_FALSE(m.CanUndo());
}

TEST(LinesThroughTheControl, ALargeBlockDeletedAndUndoneComesBackAsItWas) {
    TztCustomMemo m;
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "line " + std::to_string(i) + "\r\n";
    m.AssignText(text);
    m.ClearUndo();
    m.Document().Replace({{0, 1500}, {9, 1500}}, TLinesText::OneLine("edited"));  // a line of its own among the slices
    const std::string before = m.Lines().Text();
    m.MoveCaret(2, 1000);
    m.ResetSelection();
    m.MoveCaret(3, 2000);
    m.SetSelection({2, 1000}, {3, 2000});
    m.DeleteSelection(true);
    EXPECT_EQ(m.Lines().Count(), 2000);
    EXPECT_EQ(m.Lines()[1000], "lie 2000");
    m.Undo();
    EXPECT_EQ(m.Lines().Text(), before);
    m.Redo();
    EXPECT_EQ(m.Lines()[1000], "lie 2000");
    // A second undo after the redo shows that redoing leaves the step as complete as it was the
    // first time.
    m.Undo();
    EXPECT_EQ(m.Lines().Text(), before);
}
