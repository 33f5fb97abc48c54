// Speed of the text search over the whole of a 1,250,000-line, 100 MB page: a search for a text
// the page does not hold visits every line, and Find Next run from the top to the last match of a
// common word ("table") shows the cost of the matches themselves. Targets: at least 1 GB/s
// matching case, 500 MB/s ignoring it. copy_ms is a copy of the page's bytes into fresh memory in
// the same run, for scale on a busy machine.
//
//   bench_find --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "CopyReference.h"
#include "HtmlPage.h"
#include "ztCustomMemo.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 1'250'000;
constexpr std::size_t kBytes = 100'000'000;

const std::string& Page() {
    static const std::string page = memo_bench::MakeHtmlPageOfSize(kLines, kBytes);
    return page;
}

zt::TztCustomMemo& LoadedMemo() {
    static zt::TztCustomMemo memo;
    static const bool loaded = [] {
        memo.SetText(Page());
        return true;
    }();
    (void)loaded;
    return memo;
}

int Options(bool matchCase) { return zt::TztCustomMemo::SearchDown | (matchCase ? zt::TztCustomMemo::MatchCase : 0); }

void Report(benchmark::State& state, double seconds, int iterations) {
    const double perRun = seconds / iterations;
    memo_bench::ReportAgainstCopy(state, perRun, memo_bench::CopySeconds(Page()));
    state.counters["MB_per_s"] = static_cast<double>(Page().size()) / 1e6 / perRun;
}

// A text that is not on the page: every line from the top is searched.
void BM_FindAbsentText(benchmark::State& state) {
    const bool matchCase = state.range(0) != 0;
    zt::TztCustomMemo& memo = LoadedMemo();
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        memo.MoveCaret(0, 0);
        memo.ResetSelection();
        const auto t0 = Clock::now();
        const bool found = memo.FindText("\xd0\xc5\xc4\xca\xce\xc5 \xd1\xcb\xce\xc2\xce", Options(matchCase), true);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(found);
        if (found) state.SkipWithError("the absent text was found");
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        total += s;
        ++runs;
    }
    Report(state, total, runs);
}
BENCHMARK(BM_FindAbsentText)->ArgName("matchCase")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Find Next from the top, again and again, until the last "table" has been found.
void BM_FindNextThroughPage(benchmark::State& state) {
    const bool matchCase = state.range(0) != 0;
    zt::TztCustomMemo& memo = LoadedMemo();
    double total = 0;
    int runs = 0;
    long matches = 0;
    for (auto _ : state) {
        memo.MoveCaret(0, 0);
        memo.ResetSelection();
        matches = 0;
        const auto t0 = Clock::now();
        while (memo.FindText("table", Options(matchCase), true)) ++matches;
        const auto t1 = Clock::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        total += s;
        ++runs;
    }
    state.counters["matches"] = static_cast<double>(matches);
    Report(state, total, runs);
}
BENCHMARK(BM_FindNextThroughPage)->ArgName("matchCase")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
