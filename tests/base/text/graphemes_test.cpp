// User-perceived characters and their cells: one table of cases, Unicode's own break tests, and
// the bulk walks against a walk cluster by cluster.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Graphemes.h"
#include "Utf8Decode.h"

namespace {

using utf8::ClusterCells;
using utf8::ClusterEnd;
using utf8::ClusterStart;
using utf8::IsClusterBoundary;

// One row of the table: a text already cut where the clusters should end, with the cell width
// expected for each cluster. The two vectors run in parallel, so a new row needs one number in
// cells for each entry in clusters.
struct TClusterCase {
    const char* what;
    std::vector<std::string> clusters;
    std::vector<int> cells;
};

// Clusters are tested joined, so neighbours matter. Five regional indicators in a row pair from
// the left, giving two flags and a lone third of two cells. A cut-short sequence such as E2 82
// counts as two characters of one cell each, one per byte.
const std::vector<TClusterCase> kCases = {
    {"ASCII", {"a", "b", " ", "<", ">"}, {1, 1, 1, 1, 1}},
    {"tab, one cell as the editor draws it", {"a", "\t", "b"}, {1, 1, 1}},
    {"Cyrillic", {"П", "р", "и", "в", "е", "т", "ё"}, {1, 1, 1, 1, 1, 1, 1}},
    {"Cyrillic beside ASCII", {"x", "Ж", "1", "я"}, {1, 1, 1, 1}},
    {"CJK", {"中", "文", "。"}, {2, 2, 2}},
    {"fullwidth Latin", {"Ａ", "b"}, {2, 1}},
    {"Hangul syllable and jamo", {"한", "\u1100\u1161\u11A8", "글"}, {2, 2, 2}},
    {"emoji", {"😀", "🎉", "a"}, {2, 2, 1}},
    {"skin-tone modifier", {"👍🏽", "👋🏿"}, {2, 2}},
    {"ZWJ sequences", {"👩‍💻", "👨‍👩‍👧‍👦", "🏳️‍🌈"}, {2, 2, 2}},
    {"flags pair up", {"🇷🇺", "🇺🇸", "🇩"}, {2, 2, 2}},
    {"emoji asked for by U+FE0F, text by default", {"❤️", "❤", "1️⃣", "1"}, {2, 1, 2, 1}},
    {"combining marks join the letter before", {"е\u0301", "e\u0301\u0302", "x"}, {1, 1, 1}},
    {"a combining mark with nothing before it", {"\u0301", "a"}, {0, 1}},
    {"a spacing mark joins", {"न\u093F", "क"}, {1, 1}},
    {"CR LF is one", {"a", "\r\n", "b"}, {1, 1, 1}},
    {"control characters stand alone", {"\x01", "\u0301", "\u200B", "x"}, {1, 0, 1, 1}},
    {"a bad byte is one character", {"a", "\xD0", "b", "\xFF", "\xE2", "\x82", "я"}, {1, 1, 1, 1, 1, 1, 1}},
    {"a bad byte does not take a combining mark", {"\xC0", "\u0301"}, {1, 0}},
    {"currency and arrows", {"₽", "→", "€", "⇒"}, {1, 1, 1, 1}},
};

std::string Joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const auto& p : parts) s += p;
    return s;
}

TEST(Graphemes, TableOfCases) {
    for (const TClusterCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // Fatal rather than EXPECT, because the loop below indexes cells by cluster number and
        // would read past its end.
        ASSERT_EQ(c.clusters.size(), c.cells.size());
        const std::string s = Joined(c.clusters);
        // Running byte offsets, starting with 0 and ending with the text's size: "a", CR LF, "b"
        // gives 0, 1, 3, 4. There is one more bound than clusters, hence the k + 1 in the loop
        // condition.
        std::vector<std::size_t> bounds{0};
        for (const auto& p : c.clusters) bounds.push_back(bounds.back() + p.size());
        // Forward and backward walks land on the same boundaries.
        for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
            EXPECT_EQ(ClusterEnd(s, bounds[k]), bounds[k + 1]) << "after cluster " << k;
            EXPECT_EQ(ClusterStart(s, bounds[k + 1]), bounds[k]) << "before cluster " << k;
            // Width is measured on the cluster cut out on its own, while the two boundary checks
            // above see it among its neighbours.
            EXPECT_EQ(ClusterCells(c.clusters[k]), c.cells[k]) << "cells of cluster " << k;
        }
        // Every byte is asked about, including those inside a character, and the end of the text
        // is included. For "a", CR LF, "b" only offset 2 must be refused.
        for (std::size_t i = 0; i <= s.size(); ++i)
            EXPECT_EQ(IsClusterBoundary(s, i), std::find(bounds.begin(), bounds.end(), i) != bounds.end())
                << "at byte " << i;
        // 1000 is more than the clusters of any row, so the walk has to stop at the end of the
        // text and report the count it really reached.
        const utf8::TClusterSpan all = utf8::AdvanceColumns(s, 0, 1000);
        EXPECT_EQ(all.Columns, static_cast<int>(c.clusters.size()));
        int cells = 0;
        for (int w : c.cells) cells += w;
        EXPECT_EQ(all.Cells, cells);
        EXPECT_EQ(all.Bytes, s.size());
    }
}

std::string Utf8Of(char32_t cp) {
    std::string s;
    utf8::AppendUtf8(s, cp);
    return s;
}

TEST(Graphemes, WhatEndsAWordBeyondAscii) {
    for (const char* c : {"«", "»", "—", "…", "₽", "→", "😀", "\u00A0", "\u3000", "。", "¿"})
        EXPECT_TRUE(utf8::NonAsciiEndsWord(c)) << c;
    // None of these may end a word: letters of several scripts, a letter with its combining
    // accent, an Arabic-Indic digit, and a lone lead byte that is not valid UTF-8.
    for (const char* c : {"я", "Ё", "é", "中", "σ", "е\u0301", "١", "\xD0", "ß"})
        EXPECT_FALSE(utf8::NonAsciiEndsWord(c)) << c;
}

// Unicode's GraphemeBreakTest.txt (Debian's unicode-data): every line a text with its breaks.
TEST(Graphemes, UnicodeBreakTests) {
    std::ifstream in("/usr/share/unicode/auxiliary/GraphemeBreakTest.txt");
    if (!in) GTEST_SKIP() << "unicode-data is not installed";
    std::string lineText;
    int tested = 0;
    while (std::getline(in, lineText)) {
        // Without a '#', find gives npos and substr keeps the whole line. A line that is only a
        // comment becomes empty and is skipped.
        lineText = lineText.substr(0, lineText.find('#'));
        if (lineText.empty()) continue;
        std::istringstream fields(lineText);
        std::string tok;
        std::string s;
        std::vector<std::size_t> bounds;
        // A ÷ records the current length as a boundary, a × adds nothing, and anything else is a
        // hexadecimal code point. "÷ 0061 × 0301 ÷ 0062 ÷" builds four bytes with bounds 0, 3 and
        // 4, since U+0301 takes two bytes.
        while (fields >> tok) {
            if (tok == "÷")
                bounds.push_back(s.size());
            else if (tok != "×")
                s += Utf8Of(static_cast<char32_t>(std::stoul(tok, nullptr, 16)));
        }
        // Lone surrogates in the tests cannot be UTF-8.
        if (lineText.find("D800") != std::string::npos) continue;
        SCOPED_TRACE(lineText);
        for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
            EXPECT_EQ(ClusterEnd(s, bounds[k]), bounds[k + 1]);
            EXPECT_EQ(ClusterStart(s, bounds[k + 1]), bounds[k]);
        }
        for (std::size_t i = 0; i <= s.size(); ++i) {
            // Offsets at continuation bytes (10xxxxxx) are passed over, so only starts of
            // characters are checked. The size test comes first so that the end of the text is
            // still checked.
            if (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
            EXPECT_EQ(IsClusterBoundary(s, i), std::find(bounds.begin(), bounds.end(), i) != bounds.end()) << i;
        }
        ++tested;
    }
    // Guards against an empty success: if the file's lines stopped parsing into cases, the loop
    // alone would report nothing wrong.
    EXPECT_GT(tested, 500);
}

// Random texts made of the table's pieces and loose marks, walked by every function.
std::string RandomText(std::mt19937& rng, std::size_t pieces) {
    // Halves of flags, a joiner, loose marks and bad bytes stand as separate pieces, so the pieces
    // on either side decide the clusters and a piece's end need not be a boundary.
    static const std::vector<std::string> kPieces = {
        "a", "b",      " ",    "<p>",  "\t", "Ж",      "ё",   "中", "😀",      "👍",      "🏽", "\u200D", "💻", "🇷",
        "🇺", "\u0301", "\xD0", "\xFF", "न",  "\u093F", "₽", "1",  "\uFE0F", "\u20E3", "한",   "\u11A8", "é"};
    std::string s;
    for (std::size_t k = 0; k < pieces; ++k) s += kPieces[rng() % kPieces.size()];
    return s;
}

// ClusterEnd and ClusterCells, already checked against the table, build the reference here. The
// bulk functions must then give the same answers from every cluster start.
TEST(Graphemes, BulkWalksAgreeWithClusterByCluster) {
    std::mt19937 rng(26);
    for (int round = 0; round < 300; ++round) {
        const std::string s = RandomText(rng, 1 + rng() % 60);
        std::vector<std::size_t> bounds{0};
        // Prefix sums in step with bounds: cells[k] is the width of everything before cluster k,
        // so a difference of two entries is the width of the clusters between them.
        std::vector<int> cells{0};
        while (bounds.back() < s.size()) {
            const std::size_t e = ClusterEnd(s, bounds.back());
            // Fatal, since a ClusterEnd that did not move forward would keep this loop running for
            // ever.
            ASSERT_GT(e, bounds.back());
            cells.push_back(cells.back() + ClusterCells(std::string_view(s).substr(bounds.back(), e - bounds.back())));
            bounds.push_back(e);
        }
        for (std::size_t k = 1; k < bounds.size(); ++k) ASSERT_EQ(ClusterStart(s, bounds[k]), bounds[k - 1]);
        const int columns = static_cast<int>(bounds.size()) - 1;
        for (int a = 0; a <= columns; ++a) {
            // Runs from 0 to columns + 1, so a walk may ask for nothing or for more than is left.
            // With 5 columns, a = 3 and n = 4, b is held at 5 and two columns are expected.
            const int n = static_cast<int>(rng() % (columns + 2));
            const utf8::TClusterSpan adv = utf8::AdvanceColumns(s, bounds[a], n);
            const int b = std::min(columns, a + n);
            EXPECT_EQ(adv.Columns, b - a);
            EXPECT_EQ(adv.Bytes, bounds[b] - bounds[a]);
            EXPECT_EQ(adv.Cells, cells[b] - cells[a]);
            // Any byte from the start to the end of the text, often in the middle of a cluster.
            const std::size_t to = bounds[a] + rng() % (s.size() - bounds[a] + 1);
            const utf8::TClusterSpan m = utf8::MeasureBytes(s, bounds[a], to);
            // A cluster that the end byte cuts into counts whole. With bounds 0, 2, 6 and a = 0,
            // an end of 3 gives c = 2, so two columns and six bytes.
            int c = a;
            while (c < columns && bounds[c] < to) ++c;
            EXPECT_EQ(m.Columns, c - a);
            EXPECT_EQ(m.Bytes, bounds[c] - bounds[a]);
        }
        // Cells: every cell lands before the cluster it falls in, or after it when asked.
        for (int cell = 0; cell <= cells.back() + 1; ++cell) {
            // Counts the clusters that end at or before the cell, which takes in clusters of no
            // width standing there. Widths 1, 2, 1 give cells 0, 1, 3, 4, so cell 2 falls within
            // the second cluster and before is 1.
            int before = 0;
            while (before < columns && cells[before + 1] <= cell) ++before;
            const utf8::TClusterSpan low = utf8::AdvanceCells(s, 0, cell, false);
            EXPECT_EQ(low.Columns, before) << "cell " << cell;
            int inside = before;
            // Steps over one more cluster only when the cell lies strictly inside it. In the same
            // example cell 2 gives 2, while cell 3 is already a boundary and stays put.
            if (inside < columns && cells[inside] < cell) ++inside;
            EXPECT_EQ(utf8::AdvanceCells(s, 0, cell, true).Columns, inside) << "cell " << cell;
        }
    }
}

}  // namespace
