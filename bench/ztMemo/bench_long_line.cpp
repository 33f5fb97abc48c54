// Keys in one very long line (a minified page or script), in the editor alone (headless): a
// character typed in the middle of the line and Backspace there, each key timed by itself.
//
//   bench_long_line --benchmark_filter=Key
//
// MB: the line's length in megabytes. The line is the benchmark page's lines joined without breaks
// (mostly Russian text in markup, Windows-1251 bytes). copy_ms beside each figure is a copy of
// the line into fresh memory in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "CopyReference.h"
#include "HtmlPage.h"
#include "ztCustomMemo.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string LongLine(std::size_t megabytes) {
    const std::string page = memo_bench::MakeHtmlPageOfSize(static_cast<int>(megabytes * 20'000), megabytes << 20);
    std::string line;
    line.reserve(page.size());
    for (char c : page)
        if (c != '\r' && c != '\n') line += c;
    return line;
}

// A control holding the line, the caret in its middle.
struct TLongLineMemo {
    explicit TLongLineMemo(std::size_t megabytes) : line(LongLine(megabytes)) {
        memo.AssignText(line + "\r\n");
        memo.MoveCaret(static_cast<int>(line.size() / 2), 0);
        memo.ResetSelection();
    }
    std::string line;
    zt::TztCustomMemo memo;
};

template <typename Key>
void TimeKeys(benchmark::State& state, Key key) {
    TLongLineMemo m(static_cast<std::size_t>(state.range(0)));
    double worst = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        key(m.memo);
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        worst = std::max(worst, s);
        state.SetIterationTime(s);
    }
    state.counters["worst_ms"] = worst * 1e3;
    memo_bench::ReportAgainstCopy(state, 0, memo_bench::CopySeconds(m.line));
    state.counters.erase("x_copy");
}

void BM_LongLineTypeKey(benchmark::State& state) {
    TimeKeys(state, [](zt::TztCustomMemo& memo) { memo.KeyPress('x'); });
}

void BM_LongLineBackspaceKey(benchmark::State& state) {
    TimeKeys(state, [](zt::TztCustomMemo& memo) { memo.KeyPress('\b'); });
}

void LongLines(benchmark::internal::Benchmark* b) {
    b->ArgName("MB")->Arg(5)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);
}

BENCHMARK(BM_LongLineTypeKey)->Apply(LongLines);
BENCHMARK(BM_LongLineBackspaceKey)->Apply(LongLines);

}  // namespace

BENCHMARK_MAIN();
