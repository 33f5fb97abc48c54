// The edits of a journal made again on its text give the text the document had.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ztJournalReplay.h"

namespace zt::test {
namespace {

// Checks ReplayJournal against texts worked out by other means. The first tests hold hand-written
// results for each kind of edit, for line breaking and for edits that do not fit. The random test
// makes each edit twice, as a journal edit and as a plain splice of TFlatText, and compares the
// two at the end. Positions are a line and a byte in the text as the edits before have left it, so
// the order of the edits is part of their meaning.
TJournalEdit Range(std::uint32_t line, std::uint64_t byte, std::uint32_t removed, std::uint64_t tail,
                   std::string text) {
    return {TJournalRecordKind::ReplaceRange, line, byte, removed, tail, std::move(text)};
}

TJournalEdit Lines(std::uint32_t line, std::uint32_t removed, std::string text) {
    return {TJournalRecordKind::ReplaceLines, line, 0, removed, 0, std::move(text)};
}

TEST(JournalReplay, EachKindOfEditGivesItsText) {
    const std::string base = "<html>\r\n<p>one</p>\r\n<p>two</p>\r\n</html>\r\n";
    const struct {
        const char* name;
        std::vector<TJournalEdit> edits;
        std::string text;
    } cases[] = {
        {"nothing", {}, base},
        {"a typed letter", {Range(1, 3, 0, 0, "n")}, "<html>\r\n<p>none</p>\r\n<p>two</p>\r\n</html>\r\n"},
        {"a deleted word", {Range(1, 3, 0, 3, "")}, "<html>\r\n<p></p>\r\n<p>two</p>\r\n</html>\r\n"},
        {"Enter", {Range(0, 6, 0, 0, "\r\n")}, "<html>\r\n\r\n<p>one</p>\r\n<p>two</p>\r\n</html>\r\n"},
        {"two lines joined", {Range(1, 10, 1, 0, "")}, "<html>\r\n<p>one</p><p>two</p>\r\n</html>\r\n"},
        {"a selection over lines replaced", {Range(1, 3, 2, 2, "a\r\nb")}, "<html>\r\n<p>a\r\nbhtml>\r\n"},
        {"lines replaced",
         {Lines(1, 2, "<div>\r\n</div>\r\n<br>\r\n")},
         "<html>\r\n<div>\r\n</div>\r\n<br>\r\n</html>\r\n"},
        {"lines added at the end", {Lines(4, 0, "end\r\n")}, base + "end\r\n"},
        {"every line removed", {Lines(0, 4, "")}, ""},
        {"a lone CR and a lone LF, characters of their line",
         {Range(0, 0, 0, 0, "\r"), Range(1, 0, 0, 0, "\n")},
         "\r<html>\r\n\n<p>one</p>\r\n<p>two</p>\r\n</html>\r\n"},
        {"a letter beyond the line's end",
         {Range(0, 9, 0, 0, "x")},
         "<html>   x\r\n<p>one</p>\r\n<p>two</p>\r\n</html>\r\n"},
        {"in turn",
         {Range(1, 3, 0, 3, "ONE"), Lines(3, 1, ""), Range(2, 0, 0, 0, "\r\n")},
         "<html>\r\n<p>ONE</p>\r\n\r\n<p>two</p>\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TReplayed r = ReplayJournal(base, c.edits);
        EXPECT_EQ(r.Text, c.text);
        EXPECT_EQ(r.Applied, c.edits.size());
    }
}

TEST(JournalReplay, OnlyACrLfPairBreaksALineOfTheBase) {
    const std::string base = "a\rb\r\n\nc\r\n";
    EXPECT_EQ(ReplayJournal(base, {Range(1, 1, 0, 0, "x")}).Text, "a\rb\r\n\nxc\r\n");
    EXPECT_EQ(ReplayJournal(base, {Lines(1, 1, "")}).Text, "a\rb\r\n");
}

TEST(JournalReplay, AnEditThatDoesNotFitEndsTheReplay) {
    const std::string base = "a\r\nb\r\n";
    for (const TJournalEdit& wrong :
         {Range(2, 0, 0, 0, "x"), Range(0, 0, 2, 0, "x"), Lines(3, 0, "x\r\n"), Lines(1, 2, "")}) {
        const TReplayed r = ReplayJournal(base, {Range(0, 1, 0, 0, "1"), wrong, Range(0, 0, 0, 0, "never")});
        EXPECT_EQ(r.Applied, 1u);
        EXPECT_EQ(r.Text, "a1\r\nb\r\n");
    }
}

// The text as one string with CR LF after each line: an edit is a plain splice of it.
struct TFlatText {
    std::string Text;

    [[nodiscard]] std::pair<std::uint32_t, std::uint64_t> Where(std::size_t at) const {
        std::uint32_t line = 0;
        std::size_t lineStart = 0;
        for (std::size_t i = 0; i + 2 <= at; ++i) {
            if (Text[i] == '\r' && Text[i + 1] == '\n') {
                ++line;
                lineStart = i + 2;
                ++i;
            }
        }
        return {line, at - lineStart};
    }
    // A position at a line's start or inside it, never between CR and LF.
    [[nodiscard]] std::size_t Snap(std::size_t at) const {
        if (at > 0 && at < Text.size() && Text[at] == '\n' && Text[at - 1] == '\r') return at - 1;
        return at;
    }
};

TEST(JournalReplay, RandomEditsGiveWhatSplicingTheWholeTextGives) {
    std::mt19937 random(20270103);
    // CR and LF come only as a pair, and Snap keeps removals from splitting one, so the flat text
    // never holds a lone CR or LF.
    const std::string pieces[] = {"a", "bc", "\r\n", "<p>", "ж", "", "\r\nx\r\n"};
    for (int round = 0; round < 50; ++round) {
        TFlatText flat{"<html>\r\n<body>\r\n</body>\r\n</html>\r\n"};
        const std::string base = flat.Text;
        std::vector<TJournalEdit> edits;
        for (int step = 0; step < 40; ++step) {
            // Never at or into the last line break, which ends the text.
            const std::size_t limit = flat.Text.size() - 2;
            std::size_t from = flat.Snap(random() % (limit + 1));
            std::size_t to = flat.Snap(from + random() % 12);
            if (to > limit) to = limit;
            if (to < from) to = from;
            // Both places are looked up before the splice below, as the edit is described in the
            // text it is made on.
            const auto [line, byte] = flat.Where(from);
            const auto [endLine, endByte] = flat.Where(to);
            std::string text = pieces[random() % std::size(pieces)];
            edits.push_back(Range(line, byte, endLine - line, endLine == line ? endByte - byte : endByte, text));
            flat.Text.replace(from, to - from, text);
        }
        const TReplayed r = ReplayJournal(base, edits);
        ASSERT_EQ(r.Applied, edits.size()) << round;
        ASSERT_EQ(r.Text, flat.Text) << round;
    }
}

}  // namespace
}  // namespace zt::test
