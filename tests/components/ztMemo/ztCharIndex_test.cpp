// The text as a screen reader counts it: offsets of a table of lines in both encodings, positions
// back from offsets, ranges cut from the lines, and the sums kept right through random edits.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ztCharIndex.h"
#include "ztTextDocument.h"

using zt::TCaretPos;
using zt::TztCharIndex;
using zt::TztTextDocument;

namespace {

// A line of each kind the view meets, in UTF-8: ASCII, Cyrillic (two bytes a letter), a wide
// character, an emoji of four bytes, one of several code points, a tab, an empty line.
const std::vector<std::string> kUtf8Lines{
    "<p>abc</p>", "Привет", "中文", "a😀b", "👩‍💻x", "\tтаб", "",
};

struct TChar {
    TCaretPos Pos;  // the byte where the character starts
    std::int64_t Offset;
};

TEST(CharIndex, Utf8LinesCountCharactersAsTheCaretStepsOverThem) {
    TztTextDocument doc;
    doc.IsUtf8 = true;
    doc.Reset(kUtf8Lines);
    const TztCharIndex index(doc);
    // Each line's characters and a break: 10 + 6 + 2 + 3 + 2 + 4 + 0 and six breaks.
    EXPECT_EQ(index.Count(), 27 + 6);
    const TChar cases[] = {
        {{0, 0}, 0},  {{3, 0}, 3},   {{10, 0}, 10},  // the line's end stands for its break
        {{0, 1}, 11}, {{2, 1}, 12},  {{12, 1}, 17},  // "П" is two bytes
        {{3, 2}, 19}, {{6, 2}, 20},                  // "文"
        {{1, 3}, 22}, {{5, 3}, 23},  {{6, 3}, 24},   // "😀" is one character of four bytes
        {{0, 4}, 25}, {{11, 4}, 26}, {{12, 4}, 27},  // "👩‍💻" is one of eleven bytes
        {{1, 5}, 29}, {{7, 5}, 32},                  // a tab is one character
        {{0, 6}, 33},                                // the empty last line: the end of the text
    };
    for (const TChar& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.Pos.Line << " byte " << c.Pos.Col);
        EXPECT_EQ(index.OffsetOf(c.Pos), c.Offset);
        EXPECT_EQ(index.PosOf(c.Offset), c.Pos);
    }
    EXPECT_EQ(index.LineChars(4), 2);
    EXPECT_EQ(index.LineStart(5), 28);
    // Virtual space past a line's end counts as the end; offsets outside the text are clamped.
    EXPECT_EQ(index.OffsetOf({40, 0}), 10);
    EXPECT_EQ(index.OffsetOf({0, 99}), 33);
    EXPECT_EQ(index.PosOf(-5), (TCaretPos{0, 0}));
    EXPECT_EQ(index.PosOf(1000), (TCaretPos{0, 6}));

    EXPECT_EQ(index.Text(8, 13), "p>\nПр");
    EXPECT_EQ(index.Text(22, 23), "😀");
    EXPECT_EQ(index.Text(24, 29), "\n👩‍💻x\n\t");
    EXPECT_EQ(index.Text(0, index.Count()), "<p>abc</p>\nПривет\n中文\na😀b\n👩‍💻x\n\tтаб\n");
    EXPECT_EQ(index.Text(5, 5), "");
    EXPECT_EQ(index.Text(7, 3), "");
}

TEST(CharIndex, Windows1251LinesCountBytes) {
    TztTextDocument doc;
    // "Привет" in the code page, one byte a letter.
    doc.Reset(std::vector<std::string>{"ab", "\xCF\xF0\xE8\xE2\xE5\xF2", "", "\t"});
    const TztCharIndex index(doc);
    EXPECT_EQ(index.Count(), 2 + 6 + 0 + 1 + 3);
    EXPECT_EQ(index.OffsetOf({4, 1}), 7);
    EXPECT_EQ(index.PosOf(7), (TCaretPos{4, 1}));
    EXPECT_EQ(index.PosOf(10), (TCaretPos{0, 2}));
    EXPECT_EQ(index.Text(2, 5), "\n\xCF\xF0");
}

// Every change of the text, however made, leaves the sums as a count of the new text would make
// them: the index built first and kept through the edits against one made afterwards.
TEST(CharIndex, StaysRightThroughRandomEditsUndoAndReload) {
    const std::vector<std::string> pieces{"a",           "я",         "😀",    "中",  "\t", " ",
                                          "👩‍💻", "e\xCC\x81", "\r\n", "<b>", ""};
    for (const bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1251");
        std::mt19937 random(utf8 ? 7 : 8);
        TztTextDocument doc;
        doc.IsUtf8 = utf8;
        doc.Reset(kUtf8Lines);
        const TztCharIndex kept(doc);
        ASSERT_GT(kept.Count(), 0);
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        for (int step = 0; step < 400; ++step) {
            const int kind = pick(10);
            if (kind == 0 && doc.CanUndo()) {
                (void)doc.Undo();
            } else if (kind == 1) {
                if (step % 100 == 1) doc.Reset(std::string("one\r\nдва\r\n"));
            } else {
                // Somewhere between two characters, some characters replaced by some text.
                const TztCharIndex fresh(doc);
                const std::int64_t at = std::uniform_int_distribution<std::int64_t>(0, fresh.Count())(random);
                const std::int64_t to = std::min(fresh.Count(), at + pick(6));
                std::string text;
                for (int k = pick(4); k > 0; --k)
                    text += pieces[static_cast<std::size_t>(pick(static_cast<int>(pieces.size())))];
                doc.Replace({fresh.PosOf(at), fresh.PosOf(to)}, zt::TLinesText::FromCrLf(text));
            }
            const TztCharIndex fresh(doc);
            ASSERT_EQ(kept.Count(), fresh.Count()) << "step " << step;
            for (int line = 0; line < doc.Count(); ++line) {
                ASSERT_EQ(kept.LineStart(line), fresh.LineStart(line)) << "step " << step << " line " << line;
            }
        }
    }
}

// A line of many kilobytes is counted through its column index, kept through the keys typed in it:
// the offsets in it, after every edit, are those a fresh count gives, flags and accents included.
TEST(CharIndex, ALongLineStaysRightThroughEditsInIt) {
    std::string longLine;
    const std::vector<std::string> pieces{"abc ", "Привет ", "中", "😀", "🇷🇺", "e\xCC\x81", "\t"};
    std::mt19937 random(99);
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    while (longLine.size() < 200 * 1024) longLine += pieces[pick(pieces.size())];
    TztTextDocument doc;
    doc.IsUtf8 = true;
    doc.Reset(std::vector<std::string>{"first", longLine, "last"});
    const TztCharIndex kept(doc);
    for (int step = 0; step < 60; ++step) {
        const TztCharIndex fresh(doc);
        const std::int64_t start = fresh.LineStart(1);
        const std::int64_t at = start + static_cast<std::int64_t>(pick(static_cast<std::size_t>(fresh.LineChars(1))));
        // A regional indicator alone re-pairs the flags after it.
        const std::string text = step % 3 == 0 ? "\xF0\x9F\x87\xB7" : pieces[pick(pieces.size())];
        doc.Replace({fresh.PosOf(at), fresh.PosOf(at + static_cast<std::int64_t>(pick(3)))},
                    zt::TLinesText::OneLine(text));
        const TztCharIndex now(doc);
        ASSERT_EQ(kept.Count(), now.Count()) << "step " << step;
        ASSERT_EQ(kept.LineStart(2), now.LineStart(2)) << "step " << step;
        for (int k = 0; k < 8; ++k) {
            const std::int64_t probe =
                now.LineStart(1) + static_cast<std::int64_t>(pick(static_cast<std::size_t>(now.LineChars(1)) + 1));
            const TCaretPos p = now.PosOf(probe);
            ASSERT_EQ(kept.PosOf(probe), p) << "step " << step;
            ASSERT_EQ(kept.OffsetOf(p), probe) << "step " << step;
        }
    }
}

// A watcher that is told a change before the index is may make the index then, from the text
// that already holds the change: the index does not take the change twice, nor miss the next.
TEST(CharIndex, MadeWhileAChangeIsToldItHoldsThatChangeOnce) {
    struct TAsker final : zt::TztLineWatcher {
        std::unique_ptr<TztCharIndex> Index;
        std::int64_t Seen = -1;
        void TextChanged(const zt::TTextChange& change) override {
            if (!Index) Index = std::make_unique<TztCharIndex>(const_cast<TztTextDocument&>(change.Document));
            Seen = Index->Count();
        }
    };
    for (const bool madeBefore : {false, true}) {
        TztTextDocument doc;
        doc.IsUtf8 = true;
        doc.Reset(kUtf8Lines);
        TAsker asker;
        doc.AddWatcher(asker);
        if (madeBefore) {
            // Made before, but not yet counted: its sums are made while the change is told.
            asker.Index = std::make_unique<TztCharIndex>(doc);
        }
        doc.Replace({{0, 1}, {0, 2}}, zt::TLinesText::FromCrLf("a\r\nb\r\nc"));
        EXPECT_EQ(asker.Seen, TztCharIndex(doc).Count()) << madeBefore;
        EXPECT_EQ(asker.Index->Count(), TztCharIndex(doc).Count()) << madeBefore;
        doc.Replace({{0, 0}, {0, 1}}, zt::TLinesText::FromCrLf("\r\n"));
        EXPECT_EQ(asker.Index->Count(), TztCharIndex(doc).Count()) << madeBefore;
        EXPECT_EQ(asker.Index->LineStart(5), TztCharIndex(doc).LineStart(5)) << madeBefore;
        doc.RemoveWatcher(asker);
    }
}

TEST(CharIndex, ADocumentThatGoesLeavesTheIndexWithout) {
    auto doc = std::make_unique<TztTextDocument>();
    const TztCharIndex index(*doc);
    EXPECT_EQ(index.Document(), doc.get());
    doc.reset();
    EXPECT_EQ(index.Document(), nullptr);
}

}  // namespace
