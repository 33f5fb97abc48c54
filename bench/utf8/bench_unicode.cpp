// The Unicode rules of UTF-8 documents, the editor's own tables beside ICU doing the same work,
// on 4 MB of ASCII markup, of mostly Russian text, and of text where every tenth character is an
// emoji (modifiers, ZWJ sequences and flags among them):
//   clusters: counting user-perceived characters and the cells they fill, as a caret move or a
//             paint of a long line does (ICU: its character break iterator over UTF-8, and the
//             East Asian Width and Emoji_Presentation properties of each cluster's first character);
//   fold:     case folding of the whole text for a search that ignores case (ICU: ucasemap's
//             UTF-8 folding);
//   columns:  the byte of a column far into a 50 MB line, by the column index, beside a walk.
#include <benchmark/benchmark.h>
#include <unicode/brkiter.h>
#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CaseFold.h"
#include "ColumnIndex.h"
#include "Graphemes.h"
#include "HtmlPage.h"

namespace {

constexpr std::size_t kBytes = 4 * 1024 * 1024;

std::string MakeText(const std::vector<std::string>& words, const std::vector<std::string>& extra, int extraEvery) {
    std::mt19937 rng(26);
    std::string s;
    while (s.size() < kBytes) {
        s += words[rng() % words.size()];
        if (extraEvery && rng() % extraEvery == 0) s += extra[rng() % extra.size()];
        s += ' ';
    }
    return s;
}

const std::string& Text(int kind) {
    static const std::string ascii = MakeText(
        {"<p>", "</p>", "<a href=\"page.html\">", "class=\"title\"", "div", "span", "Hello", "world", "2024"}, {}, 0);
    static const std::string russian = MakeText(
        {"страница", "Привет", "мир", "<p>", "</p>", "текст", "ёлка", "Москва", "и", "в", "class=\"a\""}, {}, 0);
    static const std::string emoji = MakeText({"Цены", "100", "₽", "мир", "hello", "中文"},
                                              {"😀", "👍🏽", "👩‍💻", "🇷🇺", "❤️", "🎉", "е\u0301"}, 2);
    return kind == 0 ? ascii : kind == 1 ? russian : emoji;
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.SetLabel(state.range(0) == 0 ? "ASCII" : state.range(0) == 1 ? "Russian" : "emoji");
}

void BM_Clusters_Tables(benchmark::State& state) {
    const std::string& s = Text(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(utf8::AdvanceColumns(s, 0, INT_MAX));
    SetBytes(state, s.size());
}

void BM_Clusters_Icu(benchmark::State& state) {
    const std::string& s = Text(static_cast<int>(state.range(0)));
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), err));
    UText* text = utext_openUTF8(nullptr, s.data(), static_cast<int64_t>(s.size()), &err);
    if (U_FAILURE(err)) {
        state.SkipWithError("ICU break iterator unavailable");
        return;
    }
    for (auto _ : state) {
        it->setText(text, err);
        int clusters = 0, cells = 0;
        for (int32_t start = it->first(), end = it->next(); end != icu::BreakIterator::DONE;
             start = end, end = it->next()) {
            ++clusters;
            UChar32 cp;
            int32_t i = start;
            U8_NEXT(s.data(), i, static_cast<int32_t>(s.size()), cp);
            const auto eaw = u_getIntPropertyValue(cp, UCHAR_EAST_ASIAN_WIDTH);
            cells +=
                eaw == U_EA_WIDE || eaw == U_EA_FULLWIDTH || u_hasBinaryProperty(cp, UCHAR_EMOJI_PRESENTATION) ? 2 : 1;
        }
        benchmark::DoNotOptimize(clusters + cells);
    }
    utext_close(text);
    SetBytes(state, s.size());
}

void BM_Fold_Tables(benchmark::State& state) {
    const std::string& s = Text(static_cast<int>(state.range(0)));
    std::string out;
    for (auto _ : state) {
        out.clear();
        utf8::FoldCase(s, out);
        benchmark::DoNotOptimize(out.data());
    }
    SetBytes(state, s.size());
}

void BM_Fold_Icu(benchmark::State& state) {
    const std::string& s = Text(static_cast<int>(state.range(0)));
    UErrorCode err = U_ZERO_ERROR;
    UCaseMap* map = ucasemap_open("", U_FOLD_CASE_DEFAULT, &err);
    std::string out(s.size() + s.size() / 2, '\0');
    for (auto _ : state) {
        err = U_ZERO_ERROR;
        const int32_t n = ucasemap_utf8FoldCase(map, out.data(), static_cast<int32_t>(out.size()), s.data(),
                                                static_cast<int32_t>(s.size()), &err);
        benchmark::DoNotOptimize(n);
    }
    ucasemap_close(map);
    SetBytes(state, s.size());
}

const std::string& LongLine() {
    static const std::string line = [] {
        std::string l;
        while (l.size() < 50u * 1024 * 1024) l += Text(1);
        return l;
    }();
    return line;
}

void BM_ColumnOfLongLine_Index(benchmark::State& state) {
    const std::string& line = LongLine();
    const utf8::TColumnIndex index(line);
    std::mt19937 rng(5);
    for (auto _ : state) benchmark::DoNotOptimize(index.ByteOfColumn(line, static_cast<int>(rng() % index.Columns())));
}

void BM_ColumnOfLongLine_Walk(benchmark::State& state) {
    const std::string& line = LongLine();
    for (auto _ : state) benchmark::DoNotOptimize(utf8::AdvanceColumns(line, 0, 10'000'000));
}

void BM_ColumnIndexBuild(benchmark::State& state) {
    const std::string& line = LongLine();
    for (auto _ : state) benchmark::DoNotOptimize(utf8::TColumnIndex(line).Columns());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

void BM_ColumnIndexUpdate(benchmark::State& state) {
    std::string line = LongLine();
    utf8::TColumnIndex index(line);
    const std::size_t at = line.size() / 2;
    for (auto _ : state) {
        // A letter in the middle replaced by an emoji and back: the index's share of two keys
        // (the line itself is not moved, so that only the index is timed).
        line.replace(at, 4, "😀");
        index.Update(line, at, 4, 4);
        line.replace(at, 4, "жж");
        index.Update(line, at, 4, 4);
    }
    benchmark::DoNotOptimize(index.Columns());
}

// A search ignoring case for a text the page does not hold, line by line over the 100 MB mostly
// Russian UTF-8 page, as Find runs it: every line folded and searched.
void BM_FoldedFindAbsent(benchmark::State& state) {
    static const std::string page = memo_bench::MakeUtf8HtmlPageOfSize(1'250'000, 100'000'000);
    std::vector<std::string_view> lines;
    for (std::size_t pos = 0; pos < page.size();) {
        const std::size_t end = page.find("\r\n", pos);
        lines.emplace_back(page.data() + pos, end - pos);
        pos = end + 2;
    }
    const utf8::TFoldedFinder finder("Учебник истории");
    for (auto _ : state) {
        int found = 0;
        for (std::string_view l : lines) found += finder.FindFirst(l).has_value();
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
    state.counters["MB"] = static_cast<double>(page.size()) / 1e6;
}

BENCHMARK(BM_Clusters_Tables)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Clusters_Icu)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fold_Tables)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fold_Icu)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnOfLongLine_Index)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColumnOfLongLine_Walk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnIndexBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColumnIndexUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FoldedFindAbsent)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
