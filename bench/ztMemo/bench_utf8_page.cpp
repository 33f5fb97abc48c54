// A UTF-8 document of 100 MB, mostly Russian (the page generator's page in UTF-8), in the editor
// alone: a key typed in the middle of the page (undone untimed, so every key records one fresh
// entry), and a search ignoring case for a text the page does not hold, from the top, which visits
// every line. copy_ms is a copy of the page into fresh memory in the same run.
//
// Targets: a key at most 1 µs; the search at least 300 MB/s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "CopyReference.h"
#include "HtmlPage.h"
#include "ztCustomMemo.h"

namespace {

using Clock = std::chrono::steady_clock;

const std::string& Page() {
    static const std::string page = memo_bench::MakeUtf8HtmlPageOfSize(1'250'000, 100'000'000);
    return page;
}

zt::TztCustomMemo& LoadedMemo() {
    static zt::TztCustomMemo memo;
    static const bool loaded = [] {
        memo.Document().IsUtf8 = true;
        memo.AssignText(Page());
        return true;
    }();
    (void)loaded;
    return memo;
}

void BM_Utf8TypeKey(benchmark::State& state) {
    zt::TztCustomMemo& memo = LoadedMemo();
    constexpr int kLine = 600'000;
    double worst = 0;
    for (auto _ : state) {
        memo.MoveCaret(0, kLine);
        memo.ResetSelection();
        const auto t0 = Clock::now();
        memo.TypeText("ж");
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        memo.Undo();
        worst = std::max(worst, s);
        state.SetIterationTime(s);
    }
    state.counters["worst_us"] = worst * 1e6;
}
BENCHMARK(BM_Utf8TypeKey)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Utf8FindAbsentIgnoringCase(benchmark::State& state) {
    zt::TztCustomMemo& memo = LoadedMemo();
    double total = 0;
    for (auto _ : state) {
        memo.MoveCaret(0, 0);
        memo.ResetSelection();
        const auto t0 = Clock::now();
        const bool found = memo.FindText("Учебник истории", zt::TztCustomMemo::SearchDown, true);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        if (found) state.SkipWithError("the text is on the page");
        total += s;
        state.SetIterationTime(s);
    }
    const double perRun = total / static_cast<double>(state.iterations());
    memo_bench::ReportAgainstCopy(state, perRun, memo_bench::CopySeconds(Page()));
    state.counters["MB_per_s"] = static_cast<double>(Page().size()) / 1e6 / perRun;
}
BENCHMARK(BM_Utf8FindAbsentIgnoringCase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
