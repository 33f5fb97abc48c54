// A very long line coloured in segments: after random keys, pastes, undos and changes of the line
// above, its attributes and end state equal a colouring of the whole line from scratch, and a key
// rescans only the segments around it.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "SyntFixture.h"
#include "ztTextDocument.h"

using namespace zt;

namespace {

void Configure(TztSyntaxMemo& m, bool keywords) {
    zt::test::AddTagStyle(m);
    m.MultiCommentLeft = "/*";
    m.MultiCommentRight = "*/";
    if (keywords) m.WordList().Add("body", 5);
    m.SpecialList().Add("&", 7);
}

// A minified page: markup, text, numbers, comments, prefixes.
std::string LongLine(std::mt19937& rng, std::size_t size) {
    static const char* parts[] = {"<a href=\"x.html\">",
                                  "text ",
                                  "</a>",
                                  "1.5 ",
                                  "/* c */",
                                  "&amp;",
                                  "<p>",
                                  "body ",
                                  "x=2;",
                                  "  ",
                                  "</p>",
                                  "word"};
    std::string s;
    while (s.size() < size) {
        const int k = std::uniform_int_distribution<int>(0, 12)(rng);
        // Now and then a stretch of text longer than a segment, so that a pair or a comment
        // opened before it stays open across segments.
        if (k == 12)
            for (int i = 0; i < 700; ++i) s += "plain text ";
        else
            s += parts[k];
    }
    return s;
}

// The attributes and end state of line i when its line is scanned whole from its start state.
struct TScratch {
    std::string Attrs;
    TScanState End;
};

TScratch FromScratch(TztSyntaxMemo& m, int i, bool keywords) {
    TztSyntaxMemo fresh;
    Configure(fresh, keywords);
    fresh.SetCaseSensitive(m.CaseSensitive());
    fresh.SetLines(std::vector<std::string>{std::string(m.Lines().View(i))});
    fresh.SetInComment(0, m.GetInComment(i));
    fresh.SetOpenBracket(0, m.GetOpenBracket(i));
    std::string attrs;
    fresh.BuildLineAttrs(fresh, 0, attrs);
    return {attrs, {fresh.InComment, fresh.OpenBracket}};
}

class LongLineColours : public testing::TestWithParam<bool> {};

TEST_P(LongLineColours, AfterRandomEditsEqualAColouringFromScratch) {
    const bool keywords = GetParam();
    std::mt19937 rng(keywords ? 7 : 11);
    TztSyntaxMemo m;
    Configure(m, keywords);
    m.DelErase = true;
    m.SetLines(std::vector<std::string>{"<html>", LongLine(rng, 3 * TLineText::kLongLine), "after", "<b>"});
    m.ClearUndo();
    m.UpdateLineAttrs();
    ASSERT_NE(m.Lines().LongAttrs(1), nullptr);
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    static const char keys[] = "<>/*& a1.\"";
    static const char* pastes[] = {"<b>", "/* x", "*/", "</a> <p>", "&lt;", "body"};
    std::string log;
    for (int round = 0; round < 300; ++round) {
        const std::size_t length = m.Lines().Length(1);
        const int col = static_cast<int>(pick(length + 1));
        switch (pick(8)) {
            case 0:
            case 1:
            case 2:
                log += "type@" + std::to_string(col) + " ";
                m.MoveCaret(col, 1);
                m.InsertChar(keys[pick(sizeof(keys) - 1)]);
                break;
            case 3:
                log += "backspace@" + std::to_string(col) + " ";
                m.MoveCaret(col, 1);
                m.ExecuteKey(TCtrlChar::Backspace);
                break;
            case 4:
                log += "delete@" + std::to_string(col) + " ";
                m.MoveCaret(col, 1);
                m.ExecuteKey(TKey::Delete, TShiftState::None);
                break;
            case 5:
                log += "paste@" + std::to_string(col) + " ";
                m.MoveCaret(col, 1);
                m.InsertText(pastes[pick(6)]);
                break;
            case 6:
                log += "undo ";
                m.Undo();
                break;
            default:
                // The line above opens or closes a pair or a comment: the long line starts in
                // another state.
                log += "above ";
                m.MoveCaret(static_cast<int>(m.Lines().Length(0)), 0);
                if (m.Lines().Length(0) > 8)
                    m.ExecuteKey(TCtrlChar::Backspace);
                else
                    m.InsertChar(keys[pick(5)]);
                break;
        }
        // Sometimes several changes reach the pass at once, as between two paints.
        if (pick(3) == 0) continue;
        m.UpdateLineAttrs();
        const TScratch scratch = FromScratch(m, 1, keywords);
        ASSERT_EQ(m.GetLineAttrs(1), scratch.Attrs) << "round " << round << ": " << log;
        ASSERT_EQ(m.GetInComment(2), scratch.End.InComment) << log;
        ASSERT_EQ(m.GetOpenBracket(2), scratch.End.OpenBracket) << log;
        ASSERT_TRUE(m.GetAttrsValid(1));
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutKeywords, LongLineColours, testing::Bool());

// Every line's attributes and start state equal those of the whole text coloured from scratch.
void ExpectColouredAsFromScratch(TztSyntaxMemo& m, const std::string& log) {
    TztSyntaxMemo fresh;
    Configure(fresh, true);
    std::vector<std::string> text;
    for (int i = 0; i < m.Lines().Count(); ++i) text.emplace_back(m.Lines().View(i));
    fresh.SetLines(text);
    fresh.UpdateLineAttrs();
    for (int i = 0; i < m.Lines().Count(); ++i) {
        ASSERT_EQ(m.GetInComment(i), fresh.GetInComment(i)) << "line " << i << ": " << log;
        ASSERT_EQ(m.GetOpenBracket(i), fresh.GetOpenBracket(i)) << "line " << i << ": " << log;
        ASSERT_TRUE(m.GetLineAttrs(i) == fresh.GetLineAttrs(i)) << "line " << i << ": " << log;
    }
}

TEST(LongLineColours, LongLinesBrokenAndJoinedColourAsFromScratch) {
    std::mt19937 rng(21);
    TztSyntaxMemo m;
    Configure(m, true);
    m.DelErase = true;
    m.SetLines(std::vector<std::string>{"<html>", LongLine(rng, 3 * TLineText::kLongLine),
                                        LongLine(rng, 2 * TLineText::kLongLine), "</html>"});
    m.ClearUndo();
    m.UpdateLineAttrs();
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    static const char* pastes[] = {"a\r\n<b", "*/\r\n/*", "x\r\n\r\ny", "</p>\r\n"};
    std::string log;
    for (int round = 0; round < 150; ++round) {
        const int line = static_cast<int>(pick(static_cast<std::size_t>(m.Lines().Count())));
        const int col = static_cast<int>(pick(m.Lines().Length(line) + 1));
        m.MoveCaret(col, line);
        m.ResetSelection();
        switch (pick(6)) {
            case 0:
            case 1:
                log += "enter@" + std::to_string(line) + ":" + std::to_string(col) + " ";
                m.ExecuteKey(TCtrlChar::Enter);
                break;
            case 2:
                // At a line's start: joins it to the line above.
                log += "join@" + std::to_string(line) + " ";
                m.MoveCaret(0, line);
                m.ExecuteKey(TCtrlChar::Backspace);
                break;
            case 3:
                log += "paste@" + std::to_string(line) + ":" + std::to_string(col) + " ";
                m.InsertText(pastes[pick(4)]);
                break;
            case 4:
                log += "undo ";
                m.Undo();
                break;
            default:
                log += "redo ";
                m.Redo();
                break;
        }
        if (pick(3) == 0) continue;
        m.UpdateLineAttrs();
        ExpectColouredAsFromScratch(m, log);
        if (HasFatalFailure()) return;
    }
}

TEST(LongLineColours, AKeywordBrokenByEnterAndJoinedAgainIsColouredByWhatItIsNow) {
    std::string line;
    while (line.size() < 3 * TLineText::kLongLine) line += "<p>body body</p> ";
    TztSyntaxMemo m;
    Configure(m, true);
    m.AutoIndent = false;
    m.SetLines(std::vector<std::string>{line});
    m.ClearUndo();
    m.UpdateLineAttrs();
    const std::size_t at = line.find("body", line.size() / 2) + 2;
    const char keyword = m.GetLineAttrs(0)[at];
    // "bo" and "dy" on lines of their own are no keywords; joined again they are one.
    m.MoveCaret(static_cast<int>(at), 0);
    m.ExecuteKey(TCtrlChar::Enter);
    m.UpdateLineAttrs();
    ExpectColouredAsFromScratch(m, "enter");
    EXPECT_NE(m.GetLineAttrs(1)[0], keyword);
    m.ExecuteKey(TCtrlChar::Backspace);
    m.UpdateLineAttrs();
    ASSERT_EQ(m.Lines().Count(), 1);
    ExpectColouredAsFromScratch(m, "join");
    EXPECT_EQ(m.GetLineAttrs(0)[at], keyword);
    m.Undo();
    m.UpdateLineAttrs();
    ExpectColouredAsFromScratch(m, "undo");
}

TEST(LongLineColours, EnterInALongLineAndItsUndoKeepTheSegmentsAwayFromTheBreak) {
    std::mt19937 rng(5);
    TztSyntaxMemo m;
    Configure(m, false);
    // No blanks to give back around the break: the two lines hold exactly the old one's bytes.
    m.AutoIndent = false;
    const std::string line = LongLine(rng, 60 * TLongAttrs::kSegment) + "x";
    m.SetLines(std::vector<std::string>{line});
    m.ClearUndo();
    m.UpdateLineAttrs();
    const std::vector<TLongAttrs::TSegment> before = m.Lines().LongAttrs(0)->Segments();
    ASSERT_GT(before.size(), 50u);
    std::size_t at = before[25].Start + 100;
    while (line[at - 1] == ' ') ++at;
    m.MoveCaret(static_cast<int>(at), 0);
    m.ExecuteKey(TCtrlChar::Enter);
    m.UpdateLineAttrs();
    ASSERT_EQ(m.Lines().Count(), 2);
    ASSERT_EQ(m.Lines().Length(0), at);
    ASSERT_EQ(m.Lines().Length(1), line.size() - at);
    // Before the break the segments are the old ones; after it, the old ones moved to the new
    // line's start, but for the few the scan passed until it met them.
    const std::vector<TLongAttrs::TSegment>& head = m.Lines().LongAttrs(0)->Segments();
    for (std::size_t k = 0; k < 25; ++k) EXPECT_EQ(head[k].Runs, before[k].Runs) << k;
    const std::vector<TLongAttrs::TSegment>& tail = m.Lines().LongAttrs(1)->Segments();
    for (std::size_t k = 1; k + 28 < before.size(); ++k) {
        EXPECT_EQ(tail[tail.size() - k].Start, before[before.size() - k].Start - at) << k;
        EXPECT_EQ(tail[tail.size() - k].Runs, before[before.size() - k].Runs) << k;
    }
    // Undone, the line is one again, its segments the old ones away from the join.
    m.Undo();
    m.UpdateLineAttrs();
    ASSERT_EQ(m.Lines().Count(), 1);
    const std::vector<TLongAttrs::TSegment>& joined = m.Lines().LongAttrs(0)->Segments();
    for (std::size_t k = 0; k < 25; ++k) EXPECT_EQ(joined[k].Runs, before[k].Runs) << k;
    for (std::size_t k = 1; k + 28 < before.size(); ++k) {
        EXPECT_EQ(joined[joined.size() - k].Start, before[before.size() - k].Start) << k;
        EXPECT_EQ(joined[joined.size() - k].Runs, before[before.size() - k].Runs) << k;
    }
    EXPECT_EQ(m.GetLineAttrs(0), FromScratch(m, 0, false).Attrs);
}

TEST(LongLineColours, AKeyReplacesOnlyTheSegmentsAroundIt) {
    std::mt19937 rng(3);
    TztSyntaxMemo m;
    Configure(m, false);
    m.SetLines(std::vector<std::string>{LongLine(rng, 40 * TLongAttrs::kSegment)});
    m.UpdateLineAttrs();
    const TLongAttrs* attrs = m.Lines().LongAttrs(0);
    ASSERT_NE(attrs, nullptr);
    const std::vector<TLongAttrs::TSegment> before = attrs->Segments();
    ASSERT_GT(before.size(), 30u);
    const std::size_t middle = before[20].Start + 100;
    m.MoveCaret(static_cast<int>(middle), 0);
    m.InsertChar('x');
    m.UpdateLineAttrs();
    const std::vector<TLongAttrs::TSegment>& after = m.Lines().LongAttrs(0)->Segments();
    // Before the key and from a segment after it on, the segments are the old ones (moved by the
    // byte typed); a segment may have been cut in two where the scan ran before it met them.
    ASSERT_GE(after.size(), before.size());
    ASSERT_LE(after.size(), before.size() + 1);
    for (std::size_t k = 0; k < 20; ++k) {
        EXPECT_EQ(after[k].Start, before[k].Start) << k;
        EXPECT_EQ(after[k].Runs, before[k].Runs) << k;
    }
    for (std::size_t k = 1; k + 22 < before.size(); ++k) {
        const TLongAttrs::TSegment& a = after[after.size() - k];
        const TLongAttrs::TSegment& b = before[before.size() - k];
        EXPECT_EQ(a.Start, b.Start + 1) << k;
        EXPECT_EQ(a.Runs, b.Runs) << k;
    }
    // An unclosed "<" typed there colours the rest of the line as a tag, up to the next ">".
    m.InsertChar('<');
    m.UpdateLineAttrs();
    EXPECT_EQ(m.GetLineAttrs(0), FromScratch(m, 0, false).Attrs);
}

TEST(LongLineColours, ACommentOpenerTakenApartRecoloursTheCommentAfterIt) {
    // "/*" ends where the first segment does, so the second starts inside the comment.
    std::string line;
    while (line.size() < TLongAttrs::kSegment - 2) line += line.size() % 2 ? ' ' : 'a';
    line += "/*";
    line += std::string(3 * TLongAttrs::kSegment, 'c');
    line += "*/ <b>";
    while (line.size() < 2 * TLineText::kLongLine) line += "plain ";
    TztSyntaxMemo m;
    Configure(m, false);
    m.SetLines(std::vector<std::string>{line});
    m.UpdateLineAttrs();
    ASSERT_EQ(m.Lines().LongAttrs(0)->Segments()[1].Start, TLongAttrs::kSegment);
    ASSERT_TRUE(m.Lines().LongAttrs(0)->Segments()[1].State.InComment);
    // Without its "/" the comment is gone: the text after it is plain, not comment.
    m.MoveCaret(static_cast<int>(TLongAttrs::kSegment - 1), 0);
    m.ExecuteKey(TCtrlChar::Backspace);
    m.UpdateLineAttrs();
    EXPECT_EQ(m.GetLineAttrs(0), FromScratch(m, 0, false).Attrs);
}

TEST(LongLineColours, AnotherConfigurationColoursTheLineAnew) {
    std::string line;
    while (line.size() < 2 * TLineText::kLongLine) line += "<p>BODY body</p> ";
    TztSyntaxMemo m;
    Configure(m, true);
    m.SetLines(std::vector<std::string>{line});
    m.UpdateLineAttrs();
    ASSERT_EQ(m.GetLineAttrs(0), FromScratch(m, 0, true).Attrs);
    // A key first, so that the line is due for a rescan near the key only; then matching case:
    // "BODY" is no keyword any more anywhere in the line.
    m.MoveCaret(static_cast<int>(line.size() / 2), 0);
    m.InsertChar('x');
    m.SetCaseSensitive(true);
    m.UpdateLineAttrs();
    EXPECT_EQ(m.GetLineAttrs(0), FromScratch(m, 0, true).Attrs);
    EXPECT_NE(m.GetLineAttrs(0)[3], m.GetLineAttrs(0)[8]);
}

}  // namespace
