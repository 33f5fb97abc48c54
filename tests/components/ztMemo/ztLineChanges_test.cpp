// Every change of the text goes through the line store: each is reported to its watcher with the
// lines it touched, marks their attributes stale, and a text loaded in one block stays slices of
// it until its lines change.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "MemoFixture.h"
#include "TestHost.h"
#include "ztAttrRuns.h"
#include "ztUndoList.h"

using namespace zt;
using zt::test::LinesOf;

namespace {

// Logs each report as (line, removed, inserted), so a line replaced in place reads (n, 1, 1), a
// pure insertion has 0 in the middle and a pure removal ends in 0.
struct Recorder final : TztLineWatcher {
    std::vector<std::tuple<int, int, int>> changes;
    void LinesReplaced(int line, int removed, int inserted) override { changes.emplace_back(line, removed, inserted); }
};

// Copies every line into strings of its own, so the result stays valid whatever the store does to
// its lines afterwards.
std::vector<std::string> StoreLines(const TztMemoStrings& s) {
    std::vector<std::string> out;
    for (int i = 0; i < s.Count(); ++i) out.push_back(s.Get(i));
    return out;
}

}  // namespace

TEST(LineStoreChanges, EachChangeIsReportedWithTheLinesItTouched) {
    using Change = std::tuple<int, int, int>;
    TztMemoStrings s;
    Recorder r;
    s.SetWatcher(&r);
    s.Reset(std::string("a\r\nb\r\nc\r\nd"));
    s.Put(1, "B");
    s.Pad(2, 4);
    s.Pad(2, 2);  // long enough already: no change
    s.InsertLine(4, "e");
    // TakeLines removes the lines from the store as well as returning them, so moving lines makes
    // two reports: (1, 2, 0) here and (0, 0, 2) for the insertion.
    TLinesText taken = s.TakeLines(1, 2);
    s.InsertLines(0, std::move(taken));
    s.RemoveLines(3, 1);
    s.Delete(9);  // out of range: nothing
    // Seven reports come from nine calls, because the Pad that finds the line long enough and the
    // Delete out of range must stay silent.
    EXPECT_EQ(r.changes,
              (std::vector<Change>{{0, 0, 4}, {1, 1, 1}, {2, 1, 1}, {4, 0, 1}, {1, 2, 0}, {0, 0, 2}, {3, 1, 0}}));
    EXPECT_EQ(StoreLines(s), (std::vector<std::string>{"B", "c   ", "a", "e"}));
    // The longest line is the padded "c   ", so the blanks count towards the length.
    EXPECT_EQ(s.MaxLength(), 4);
}

TEST(LineStoreChanges, AChangedLineIsStaleAndTheOthersKeepTheirAttributes) {
    TztMemoStrings s;
    s.Reset(std::vector<std::string>{"<a>", "b", "c"});
    // Every line starts out valid with one attribute byte per character, so any stale line found
    // below was made stale by the change under test.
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
    // Inserting at the top shifts all indexes by one, so the attributes must travel with their
    // lines: index 1 is now "<a>", whose three characters still carry three bytes of style 4.
    s.InsertLine(0, "new");
    EXPECT_FALSE(s.AttrsValid(0));
    EXPECT_EQ(s.Attrs(1), "\4\4\4");  // the moved lines keep what they had
}

TEST(LineStoreChanges, LinesLoadedInOneBlockStaySlicesUntilTheyChange) {
    TztMemoStrings s;
    // The length is passed because the text holds a zero byte, at which a plain literal would be
    // cut before it reached the store. CR LF, LF and CR each end a line, two breaks in a row give
    // an empty line, and the text ends at the zero byte, so "seven" is not loaded.
    s.Reset(std::string("one\r\ntwo\nthree\rfour\r\n\r\nsix\0seven", 33));
    EXPECT_EQ(StoreLines(s), (std::vector<std::string>{"one", "two", "three", "four", "", "six"}));
    const std::size_t block = s.BlockBytes();
    // The text up to and including the zero byte takes 27 bytes: 26 for the six lines with their
    // breaks and one for the zero.
    EXPECT_GE(block, 27u);
    TLinesText taken = s.TakeLines(0, 2);  // slices held elsewhere keep the block alive
    // Once each of the four remaining lines has text of its own, the store counts no block,
    // although the taken slices still read from it.
    for (int i = 0; i < s.Count(); ++i) s.Put(i, "x");
    EXPECT_EQ(s.BlockBytes(), 0u);
    // CrLf joins with CR LF whatever break the source had, and adds none after the last line.
    EXPECT_EQ(taken.CrLf(), "one\r\ntwo");
    s.InsertLines(1, std::move(taken));
    // Inserting the slices brings the whole block back into the count, not just the bytes of the
    // two lines.
    EXPECT_EQ(s.BlockBytes(), block);
    EXPECT_EQ(StoreLines(s), (std::vector<std::string>{"x", "one", "two", "x", "x", "x"}));
    // The new text is a view into the line being replaced, so Put must take it over before it lets
    // go of the old text.
    s.Put(1, s.View(1).substr(1));  // a line replaced by a part of itself
    EXPECT_EQ(s.Get(1), "ne");
}

TEST(LineStoreChanges, AttributesAreKeptAsRunsOfOneStyle) {
    // A run is a style and a length. Lengths stop at 255, so 300 equal bytes need two runs, 255
    // and 45, and decoding must join them again without a gap.
    struct Case {
        std::string attrs;
        std::vector<TAttrRun> runs;
    };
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
    // Decodes a part only: 3 bytes from offset 1 of 0 0 4 4 4 1 are 0 4 4, which starts inside the
    // first run and ends inside the second.
    DecodeRuns(std::vector<TAttrRun>{{0, 2}, {4, 3}, {1, 1}}, 1, 3, part);
    EXPECT_EQ(part, std::string("\0\4\4", 3));
}

TEST(LineStoreChanges, ThePoolReusesRoomAndFreesChunksNobodyUses) {
    TAttrPool pool;
    std::vector<TAttrRef> refs(4000);
    const std::vector<TAttrRun> ten(10, TAttrRun{3, 7});
    for (TAttrRef& r : refs) pool.Set(r, ten);
    const std::size_t held = pool.Bytes();
    // 4000 references with ten runs each make 40,000 live runs.
    EXPECT_EQ(pool.LiveRuns(), 40'000u);
    pool.Set(refs[0], std::vector<TAttrRun>(4, TAttrRun{1, 1}));  // fewer runs: in place
    EXPECT_EQ(pool.Bytes(), held);
    EXPECT_EQ(pool.Runs(refs[0])[3], (TAttrRun{1, 1}));
    const std::vector<TAttrRun> big(TAttrPool::kChunkRuns, TAttrRun{5, 1});
    pool.Set(refs[1], big);  // a chunk of its own
    EXPECT_EQ(pool.Runs(refs[1]).size(), big.size());
    // Releasing must subtract what each reference holds now, 4 runs for the first and a full chunk
    // for the second, not the ten it began with, or the live count would not come out at zero.
    for (TAttrRef& r : refs) pool.Release(r);
    EXPECT_EQ(pool.LiveRuns(), 0u);
    EXPECT_LE(pool.Bytes(), TAttrPool::kChunkRuns * sizeof(TAttrRun));  // only the newest chunk stays
}

TEST(LineStoreChanges, CompactionKeepsEveryLinesRunsAndGivesMemoryBack) {
    TztMemoStrings s;
    std::vector<std::string> lines;
    for (int i = 0; i < 20'000; ++i) lines.push_back(std::string(20, 'x'));
    s.Reset(lines);
    // Styles alternate 0 1 0 1, so no two neighbours share a run and each line needs 20 runs, the
    // most that 20 characters can take.
    std::string alternating;
    for (int k = 0; k < 20; ++k) alternating += static_cast<char>(k % 2);
    for (int i = 0; i < s.Count(); ++i) s.SetAttrs(i, alternating);
    const std::size_t full = s.AttrBytes();
    // Every other line gets longer runs elsewhere, then all lines but a few give theirs up.
    for (int i = 0; i < s.Count(); i += 2) s.SetAttrs(i, alternating + alternating.substr(0, 1) + "\3");
    // Only the first ten lines keep runs, so almost all the room held is now unused and the total
    // must fall below what it was when every line had 20 runs.
    for (int i = 10; i < s.Count(); ++i) s.SetAttrs(i, "");
    EXPECT_LT(s.AttrBytes(), full);
    // Even lines must still read back their 22 bytes and odd lines their 20, so runs that are
    // moved have to be found again through their line.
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
    for (int i = 0; i < 2; ++i) m.SetAttrsValid(i, true);
    test::EventCounter events(m);
    host.invalidated.clear();
    m.SetCaretCol(6);  // padded
    EXPECT_EQ(m.Lines()[0], "abc   ");
    EXPECT_FALSE(m.GetAttrsValid(0));
    EXPECT_TRUE(host.WasInvalidatedRow(m.LineRect(0)));
    m.SetAttrsValid(0, true);
    // Cleared again, so that the row found afterwards was invalidated by the trimming and not by
    // the padding before it.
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
    // A memo never shows zero lines: clearing leaves one empty line with the caret at its start,
    // and the 200 lines form a single undo step.
    m.Lines().Clear();
    EXPECT_EQ(LinesOf(m), (std::vector<std::string>{""}));
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
    EXPECT_LE(events.change, 2);  // not once a line
    EXPECT_EQ(m.UndoList()->Count(), 1);
    m.Undo();
    EXPECT_EQ(LinesOf(m), many);
    // Unlike Lines().Clear, ClearAll leaves nothing to undo.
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
    // The edited line lies inside the block deleted below, so undo has to bring back both slices
    // and a line with text of its own.
    m.Lines().Put(1500, "edited");  // a line of its own among the slices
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
    // Redo followed by a second undo shows that the removed lines survive a full round trip and
    // are not used up by the first undo.
    m.Redo();
    EXPECT_EQ(m.Lines()[1000], "lie 2000");
    m.Undo();
    EXPECT_EQ(m.Lines().Text(), before);
}
