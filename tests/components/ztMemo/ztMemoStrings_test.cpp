// The line store: cutting text into lines, the list operations, errors, staleness.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "MemoFixture.h"
#include "TestHost.h"
#include "ztErrors.h"

using namespace zt;
using zt::test::LinesOf;

// Every case runs twice, without and with a host, and replaces a text of two lines, so a line left
// over from the old text would show up in the comparison.
TEST(LineStoreText, CutsAtEveryKindOfBreakAndWritesCrLf) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
        // What Text() gives: CR LF after every line, the last one too, whatever breaks came in. So
        // "abc" without a break comes back as "abc\r\n", and the one empty line of an empty text
        // as "\r\n".
        std::string written;
    };
    // The text with a NUL is built with its length, 13, because a std::string made from the bare
    // literal would end at the NUL and the case would test nothing. In "a\n\rb" the LF ends "a"
    // and the CR ends an empty line, since only CR followed by LF counts as one break.
    const Case cases[] = {
        {"crlf at end gives no extra line", "abc\r\n", {"abc"}, "abc\r\n"},
        {"no break at end", "abc", {"abc"}, "abc\r\n"},
        {"lone CR and lone LF", "a\rb\nc", {"a", "b", "c"}, "a\r\nb\r\nc\r\n"},
        {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"empty lines kept", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}, "a\r\n\r\n\r\nb\r\n"},
        {"text ends at the first NUL", std::string("ab\r\ncd\0ef\r\ngh", 13), {"ab", "cd"}, "ab\r\ncd\r\n"},
        {"empty text is one empty line", "", {""}, "\r\n"},
        {"only a break", "\r\n", {""}, "\r\n"},
        {"leading empty lines kept", "\r\n\r\nabc\r\n", {"", "", "abc"}, "\r\n\r\nabc\r\n"},
        {"two empty lines", "\r\n\r\n", {"", ""}, "\r\n\r\n"},
    };
    for (const bool hosted : {false, true}) {
        for (const Case& c : cases) {
            zt::test::TestHost host;
            TztCustomMemo m;
            if (hosted) m.SetHost(&host);
            zt::test::Load(m, {"old", "text"}, 2, 1);
            m.SetText(c.text);
            EXPECT_EQ(LinesOf(m), c.lines) << c.name << (hosted ? " (hosted)" : "");
            EXPECT_EQ(m.Lines().Text(), c.written) << c.name;
        }
    }
}

// The bytes can come back unchanged only because they end in CR LF and hold no lone CR or LF:
// saving writes CR LF after every line. The bytes above 0x7F check that text which is not ASCII
// passes through as it is.
TEST(LineStoreText, FileWithFinalBreakRoundTripsByteForByte) {
    const std::string bytes = "<html>\r\n  <body>\xcf\xf0\xe8\xe2\xe5\xf2</body>\r\n</html>\r\n";
    const std::string path = ::testing::TempDir() + "roundtrip.html";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadFromFile opens it. Binary mode keeps CR LF from being translated on Windows.
    std::ofstream(path, std::ios::binary) << bytes;
    TztCustomMemo m;
    m.LoadFromFile(path);
    EXPECT_EQ(m.Lines().Count(), 3);
    std::ostringstream out;
    m.Lines().SaveToStream(out);
    EXPECT_EQ(out.str(), bytes);
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
    EXPECT_FALSE(m.CanUndo());
    std::remove(path.c_str());
}

TEST(LineStoreText, LoadFromStreamReadsFromItsPosition) {
    std::istringstream in("skip|one\ntwo");
    // Passes over the five characters of "skip|"; loading must go on from there and not rewind the
    // stream.
    in.ignore(5);
    TztCustomMemo m;
    m.LoadFromStream(in);
    EXPECT_EQ(LinesOf(m), (std::vector<std::string>{"one", "two"}));
}

// A store used on its own, with no memo around it. Add returns the index of the new line, and
// Delete with an index outside the list does nothing, unlike the reading calls, which throw
// EListError.
TEST(LineStore, PlainListAddsInsertsAndDeletes) {
    TztMemoStrings s;
    EXPECT_EQ(s.Add("a"), 0);
    EXPECT_EQ(s.Add("c"), 1);
    s.Insert(1, "b");
    s.Delete(7);   // out of range: nothing
    s.Delete(-1);  // out of range: nothing
    ASSERT_EQ(s.Count(), 3);
    EXPECT_EQ(s[1], "b");
    s.Delete(0);
    EXPECT_EQ(s[0], "b");
    s.Put(0, "B");
    EXPECT_EQ(s.Text(), "B\r\nc\r\n");
}

TEST(LineStore, ClearOnBoundStoreLeavesOneEmptyLineAndPlainStoreStopsAtEmptyLine) {
    TztCustomMemo m;
    zt::test::Load(m, {"a", "b", "c"});
    m.ClearText();
    EXPECT_EQ(LinesOf(m), (std::vector<std::string>{""}));

    TztMemoStrings plain;
    plain.Add("x");
    plain.Add("");
    plain.Clear();
    EXPECT_EQ(plain.Count(), 1);  // stops when exactly one empty line is left
    plain.Put(0, "y");
    // Now the one line left is not empty, so the stop at a single empty line does not apply and
    // the store ends with no lines at all.
    plain.Clear();
    EXPECT_EQ(plain.Count(), 0);
}

TEST(LineStoreErrors, MessagesAreExactAndNothingChanges) {
    TztCustomMemo m;
    zt::test::Load(m, {"1", "2", "3", "4", "5", "6", "7"});
    // Caught by hand and not with EXPECT_THROW because the wording is compared too. With seven
    // lines the valid indexes are 0 to 6, so 7 is the first one past the end, and the message
    // carries the index that was asked for.
    try {
        (void)m.Lines().View(7);
        FAIL() << "no error";
    } catch (const EListError& e) {
        EXPECT_STREQ(e.what(), "Incorrect index of list item 7");
    }
    EXPECT_THROW((void)m.GetLineStyle(-1), EListError);
    EXPECT_THROW(m.SetInComment(7, true), EListError);
    EXPECT_THROW((void)m.GetLineAttrs(99), EListError);
    EXPECT_EQ(m.Lines().Count(), 7);
}

TEST(LineStoreProperties, ALineWithoutPropertiesReadsTheInitialValuesAndKeepsThemWhenReplaced) {
    TztMemoStrings s;
    s.Add("a");
    s.Add("b");
    EXPECT_THROW((void)s.LineProp(2), EListError);
    // A copy, so the checks below see the initial values. OpenBracket starts at -1 because 0 is a
    // real value: a line that starts inside a tag can hold it.
    const TLineProp p = s.LineProp(0);
    EXPECT_EQ(p.OpenBracket, -1);
    EXPECT_FALSE(p.InComment);
    EXPECT_EQ(p.LineStyle, 0);
    EXPECT_FALSE(p.AttrsValid);
    EXPECT_TRUE(p.Attrs.empty());
    s.SetOpenBracket(0, 2);
    s.SetInComment(0, true);
    s.Put(0, "changed");  // replacing a line's text keeps its start state
    EXPECT_EQ(s.LineProp(0).OpenBracket, 2);
    EXPECT_TRUE(s.LineProp(0).InComment);
}

TEST(LineStore, UpdateLevelNestsAndNeverGoesBelowZero) {
    TztMemoStrings s;
    // An EndUpdate without a BeginUpdate must leave the level at 0. If it went to -1, the
    // BeginUpdate calls that follow would start one short.
    s.EndUpdate();
    EXPECT_EQ(s.UpdateLevel(), 0);
    s.BeginUpdate();
    s.BeginUpdate();
    EXPECT_EQ(s.UpdateLevel(), 1);
    s.EndUpdate();
    EXPECT_EQ(s.UpdateLevel(), 1);
    // The first EndUpdate closed only the inner update; this one matches the outer BeginUpdate and
    // brings the level to 0.
    s.EndUpdate();
    EXPECT_EQ(s.UpdateLevel(), 0);
}

// The longest length has to shrink as well as grow: once the 2000 characters are deleted it falls
// to the 4 of "abcd", and Undo brings 2000 back.
TEST(LineStore, MaxLengthFollowsEveryChange) {
    TztCustomMemo m;
    zt::test::Load(m, {"ab", std::string(2000, 'x'), "abcd"});
    EXPECT_EQ(m.MaxLineLength(), 2000);
    m.DeleteLine(1, true);
    EXPECT_EQ(m.MaxLineLength(), 4);
    m.Undo();
    EXPECT_EQ(m.MaxLineLength(), 2000);
    m.MoveCaret(3000, 0);  // padding counts
    EXPECT_EQ(m.MaxLineLength(), 3000);
    m.MoveCaret(0, 2);  // leaving the line trims it
    EXPECT_EQ(m.MaxLineLength(), 2000);
    m.ClearText();
    EXPECT_EQ(m.MaxLineLength(), 0);
}

TEST(LineStoreStaleness, ChangeMarksTheLinesBelowAndValidatingKeepsTheRest) {
    TztCustomMemo m;
    zt::test::Load(m, {"a", "b", "c", "d", "e"});
    for (int i = 0; i < 5; ++i) m.SetAttrsValid(i, true);
    m.LinesChanged(1, -1);
    EXPECT_TRUE(m.GetAttrsValid(0));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(m.GetAttrsValid(i)) << i;
    m.SetAttrsValid(3, true);  // lines 1 and 2 stay stale, 4 too
    EXPECT_FALSE(m.GetAttrsValid(1));
    EXPECT_FALSE(m.GetAttrsValid(2));
    EXPECT_TRUE(m.GetAttrsValid(3));
    EXPECT_FALSE(m.GetAttrsValid(4));
    m.LinesChanged(0, 0);
    EXPECT_FALSE(m.GetAttrsValid(0));
    EXPECT_TRUE(m.GetAttrsValid(3));
}

TEST(LineStoreStaleness, RemovedLineHandsItsStartStateToTheNextLine) {
    TztCustomMemo m;
    zt::test::Load(m, {"<a", "b>", "c"});
    m.SetOpenBracket(1, 0);  // "b>" starts inside a tag; "c" does not
    m.SetAttrsValid(2, true);
    // "c" moves up to index 1 and takes over the OpenBracket of 0 that "b>" had, as the text
    // before it is now "<a". Its attributes were valid for the old start state, so they have to go
    // stale with the change.
    m.DeleteLine(1, false);
    EXPECT_EQ(m.GetOpenBracket(1), 0);  // "c" now follows "<a"
    EXPECT_FALSE(m.GetAttrsValid(1));
}

// CutIntoLines and SetText must follow the same rules, including one empty line for an empty text
// and the end at the first NUL: "p\0q" gives just "p" on both ways.
TEST(LineStoreText, CutIntoLinesAgreesWithSetText) {
    for (const std::string& text : {std::string("a\r\nb\rc\nd\n\re\r\n"), std::string("x"), std::string(""),
                                    std::string("\r\n\r\n"), std::string("p\0q", 3)}) {
        TztCustomMemo m;
        m.SetText(text);
        TztCustomMemo fast;
        fast.SetLines(TztMemoStrings::CutIntoLines(text));
        EXPECT_EQ(LinesOf(fast), LinesOf(m));
    }
}

TEST(LineStoreText, CutsLongTextsAsAPlainByteByByteCut) {
    // Texts long enough to cross the blocks the breaks are looked for in, with CR LF pairs split
    // across them, runs of breaks and lone CRs and LFs, against a cut made one byte at a time.
    auto plainCut = [](const std::string& text) {
        std::vector<std::string> lines;
        std::string current;
        bool open = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '\r' || c == '\n') {
                lines.push_back(current);
                current.clear();
                open = false;
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            } else {
                current += c;
                open = true;
            }
        }
        if (open) lines.push_back(current);
        if (lines.empty()) lines.emplace_back();  // an empty text is one empty line
        return lines;
    };
    std::mt19937 rng(11);
    // CR stands here twice, which makes runs of CR and CR LF pairs more frequent. NUL is left out
    // because plainCut does not stop at it as the memo does.
    const std::string alphabet = "ab \xe0\r\n\r";
    for (int round = 0; round < 400; ++round) {
        std::string text;
        for (int k = std::uniform_int_distribution<int>(0, 90)(rng); k > 0; --k)
            text += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
        const std::vector<std::string> expected = plainCut(text);
        TztCustomMemo viaSetText;
        viaSetText.SetText(text);
        ASSERT_EQ(LinesOf(viaSetText), expected) << round;
        TztCustomMemo viaBlock;
        viaBlock.AssignText(text);
        ASSERT_EQ(LinesOf(viaBlock), expected) << round;
    }
}

// The character typed before the second SetText belongs to a text that is gone. Undoing it would
// change the new text, so the history must be emptied and Undo must do nothing.
TEST(LineStoreText, ReplacingTheTextLeavesNothingToUndo) {
    TztCustomMemo m;
    m.SetText("one\r\ntwo\r\nthree\r\n");
    m.MoveCaret(3, 2);
    m.InsertChar('x');
    m.SetText("alpha\r\nbeta\r\n");
    EXPECT_FALSE(m.CanUndo());
    m.Undo();
    EXPECT_EQ(m.Lines().Text(), "alpha\r\nbeta\r\n");
    EXPECT_EQ(m.Caret(), (TCaretPos{0, 0}));
}

// What Pieces tells, joined, and how: "S" a piece of a block, "C" bytes to copy, "B" a CR LF.
struct TToldPieces final : TTextPieces {
    // In one piece the lone CRs and LFs are either all breaks or all characters, and loneBreaks
    // tells which. "ab\ncd" told with 1 becomes "ab\r\ncd"; told with 0 the LF is kept as a
    // character of the line. A CR LF pair is a break in both cases and is not counted in
    // loneBreaks.
    void Shared(std::string_view bytes, const TTextBlock& block, std::size_t loneBreaks) override {
        Blocks.insert(block.get());
        // Each lone CR and LF of the piece is a break, written as CR LF.
        std::size_t lone = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const bool pair = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
            if (loneBreaks > 0 && !pair && (bytes[i] == '\r' || bytes[i] == '\n')) {
                Text += "\r\n";
                ++lone;
            } else if (pair) {
                Text += "\r\n";
                ++i;
            } else {
                Text += bytes[i];
            }
        }
        EXPECT_EQ(lone, loneBreaks);
        How += 'S';
    }
    void Copied(std::string_view bytes) override {
        Text += bytes;
        How += 'C';
    }
    void Break() override {
        Text += "\r\n";
        How += 'B';
    }
    std::string Text;
    std::string How;
    std::set<const std::string*> Blocks;
};

// The text from `from` to `to` read line by line, lines joined by CR LF.
std::string RangeText(const TztMemoStrings& s, TCaretPos from, TCaretPos to) {
    std::string out;
    for (int i = from.Line; i <= to.Line; ++i) {
        if (i > from.Line) out += "\r\n";
        const std::size_t a = i == from.Line ? static_cast<std::size_t>(from.Col) : 0;
        const std::size_t b = i == to.Line ? static_cast<std::size_t>(to.Col) : s.Length(i);
        out += s.Range(i, a, b);
    }
    return out;
}

TEST(LineStoreText, PiecesTellARangeAsItLiesInItsBlock) {
    struct Case {
        const char* name;
        std::string text;
        TCaretPos from, to;
        // Lines given characters of their own before the range is told.
        std::vector<int> edited;
        std::string how;
    };
    // Positions are {column, line}. In "SCBS" the first piece brings the break after "ab" along
    // from the block; "cd!" is copied, and its break has to be told by itself. In "CBSC" the parts
    // are "b!", a break, "cd" and "ef" with their breaks, and "g". In "SBBS" they are "a", two
    // breaks, and "b\nc" with one lone break.
    const Case cases[] = {
        {"crlf lines are one piece", "ab\r\ncd\r\n\r\nef\r\ngh", {1, 0}, {1, 4}, {}, "S"},
        {"the whole text", "ab\r\ncd\r\n\r\nef\r\n", {0, 0}, {2, 3}, {}, "S"},
        {"ending in an empty line", "ab\r\ncd\r\n\r\nef", {0, 0}, {0, 2}, {}, "S"},
        {"ending at a line's start", "ab\r\ncd\r\nef", {1, 0}, {0, 2}, {}, "S"},
        {"within one line", "abcdef\r\nx", {1, 0}, {4, 0}, {}, "S"},
        // A text loaded was cut at every break: its lone CRs and LFs are breaks.
        {"lf lines", "ab\ncd\n\nef", {0, 0}, {2, 3}, {}, "S"},
        {"cr lines", "ab\rcd\ref", {1, 0}, {1, 2}, {}, "S"},
        {"mixed", "ab\r\ncd\nef\r\ngh", {0, 0}, {2, 3}, {}, "S"},
        {"an lf and a cr after two lines", "a\nb\n\rcd", {0, 0}, {2, 3}, {}, "S"},
        // Until two lines one byte apart show it, a lone break is not taken for one.
        {"an empty lf line first", "a\n\nb\nc", {0, 0}, {1, 3}, {}, "SBBS"},
        {"an edited line copied between", "ab\r\ncd\r\nef\r\ngh", {0, 0}, {2, 3}, {1}, "SCBS"},
        {"edited ends", "ab\r\ncd\r\nef\r\ngh", {1, 0}, {1, 3}, {0, 3}, "CBSC"},
        {"nothing", "ab\r\ncd", {1, 0}, {1, 0}, {}, ""},
        {"a break only", "ab\r\ncd", {2, 0}, {0, 1}, {}, "B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TztMemoStrings s;
        s.Reset(c.text);
        for (const int i : c.edited) s.Put(i, std::string(s.View(i)) + "!");
        TToldPieces told;
        s.Pieces(c.from, c.to, told);
        EXPECT_EQ(told.Text, RangeText(s, c.from, c.to));
        EXPECT_EQ(told.How, c.how);
        // No block at all is also right, as for the empty range and for the one that holds a break
        // only.
        EXPECT_LE(told.Blocks.size(), 1u);
    }
}

TEST(LineStoreText, PiecesOfAPastedTextKeepItsLoneCrsAndLfsAsCharacters) {
    // A paste is cut at CR LF pairs only: its lone LFs are characters of its lines.
    TztMemoStrings s;
    s.Reset(std::string("end"));
    s.InsertLines(0, TLinesText::FromCrLf("x\ny\r\n\nw\r\nv", 1));
    ASSERT_EQ(s.Count(), 4);
    ASSERT_EQ(s.View(1), "\nw");
    // Lines of their own, empty, where the text has "\nw" and "v".
    s.Put(1, "");
    s.Put(2, "");
    TToldPieces told;
    s.Pieces({0, 0}, {0, 3}, told);
    EXPECT_EQ(told.Text, "x\ny\r\n\r\n\r\n");
    EXPECT_EQ(told.Text, RangeText(s, {0, 0}, {0, 3}));
    // The piece is "x\ny" with its CR LF. The next byte in the block is the LF of "\nw", a
    // character of the line that was there; taking it for the break after the emptied line would
    // tell a wrong piece. So both remaining breaks are told by themselves.
    EXPECT_EQ(told.How, "SBB");
}

TEST(LineStoreText, PiecesOfLinesFromTwoBlocksNeverJoin) {
    // Lines of the text loaded, then lines of a large paste (a block of its own) among them.
    TztMemoStrings s;
    s.Reset(std::string("first\r\nlast\r\n"));
    std::string paste;
    while (paste.size() < 100'000) paste += "<p>pasted</p>\r\n";
    paste += "end";
    s.InsertLines(1, TLinesText::FromCrLf(paste));
    const TCaretPos to{4, s.Count() - 1};
    TToldPieces told;
    s.Pieces({0, 0}, to, told);
    EXPECT_EQ(told.Text, RangeText(s, {0, 0}, to));
    EXPECT_EQ(told.How, "SBSBS");
    // Three pieces but two blocks, since "first" and "last" lie in the same one.
    EXPECT_EQ(told.Blocks.size(), 2u);
}

TEST(LineStoreText, PiecesOfRandomlyEditedTextsGiveTheirCharactersJoinedByCrLf) {
    std::mt19937 random(27);
    // Gives 0 to n - 1. n must be at least 1, as n - 1 would wrap round for 0; the callers see to
    // that with a store that keeps at least one line and with the + 1 on lengths.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    // Short lines with every kind of break, and empty lines.
    const auto someText = [&](bool crLfOnly) {
        static const char* const breaks[] = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\n", "\n\r"};
        static const char* const words[] = {"", "a", "<p>", "x\ny", "\nq", "\r"};
        std::string text;
        for (std::size_t n = pick(30); n > 0; --n) {
            // Loaded text uses only the first three words, so its breaks come from the table
            // alone. Pasted text also gets words with lone CRs and LFs; the word "\r" before CR LF
            // makes a line that ends in a CR character.
            text += crLfOnly ? words[pick(6)] : words[pick(3)];
            text += crLfOnly ? "\r\n" : breaks[pick(6)];
        }
        return text;
    };
    for (int round = 0; round < 2000; ++round) {
        SCOPED_TRACE(round);
        TztMemoStrings s;
        s.Reset(someText(false));
        // A plain store holds no line for an empty text.
        if (s.Count() == 0) s.AppendLine({});
        for (int step = 0, steps = static_cast<int>(pick(12)); step < steps; ++step) {
            const int line = static_cast<int>(pick(static_cast<std::size_t>(s.Count())));
            switch (pick(5)) {
                case 0: s.Put(line, std::string(s.View(line)) + "!"); break;
                // The last line is never removed, so there is a line to pick in the next step and
                // for the range at the end.
                case 1:
                    if (s.Count() > 1) s.RemoveLines(line, 1);
                    break;
                case 2: s.InsertLine(line, pick(2) ? "" : "own"); break;
                case 4: s.Put(line, ""); break;
                // A paste, cut at CR LF only, its lone CRs and LFs characters.
                case 3: s.InsertLines(line, TLinesText::FromCrLf(someText(true), 1)); break;
            }
        }
        const int first = static_cast<int>(pick(static_cast<std::size_t>(s.Count())));
        const int last = first + static_cast<int>(pick(static_cast<std::size_t>(s.Count() - first)));
        const TCaretPos from{static_cast<int>(pick(s.Length(first) + 1)), first};
        // On a single line the end is drawn from from.Col upwards, so the range never runs
        // backwards: with length 5 and from.Col 2, pick(4) gives 0 to 3 and the end is column 2 to
        // 5.
        const TCaretPos to{
            static_cast<int>(first == last ? from.Col + pick(s.Length(last) - from.Col + 1) : pick(s.Length(last) + 1)),
            last};
        TToldPieces told;
        s.Pieces(from, to, told);
        // Only the text is compared; how it is split into pieces depends on the edits drawn.
        EXPECT_EQ(told.Text, RangeText(s, from, to));
    }
}
