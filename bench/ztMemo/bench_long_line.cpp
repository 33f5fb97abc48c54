// Keys in one very long line (a minified page or script), in the editor alone (headless): a
// character typed in the middle of the line and Backspace there, each key timed by itself.
//
//   bench_long_line --benchmark_filter=Key
//
// MB: the line's length in megabytes. The line is the benchmark page's lines joined without breaks
// (mostly Russian text in markup, Windows-1251 bytes; utf8:1 the same page in UTF-8, in a UTF-8
// document). copy_ms beside each figure is a copy of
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

// The line in UTF-8: its Russian letters two bytes each.
std::string Utf8LongLine(std::size_t megabytes) {
    const std::string page = memo_bench::MakeUtf8HtmlPageOfSize(static_cast<int>(megabytes * 20'000), megabytes << 20);
    std::string line;
    line.reserve(page.size());
    for (char c : page)
        if (c != '\r' && c != '\n') line += c;
    return line;
}

// A control holding the line, the caret in its middle (at a character's start).
struct TLongLineMemo {
    TLongLineMemo(std::size_t megabytes, bool utf8) : line(utf8 ? Utf8LongLine(megabytes) : LongLine(megabytes)) {
        memo.Document().IsUtf8 = utf8;
        memo.AssignText(line + "\r\n");
        std::size_t middle = line.size() / 2;
        while (middle > 0 && (static_cast<unsigned char>(line[middle]) & 0xC0) == 0x80) --middle;
        memo.MoveCaret(static_cast<int>(middle), 0);
        memo.ResetSelection();
    }
    std::string line;
    zt::TztCustomMemo memo;
};

template <typename Key>
void TimeKeys(benchmark::State& state, Key key) {
    TLongLineMemo m(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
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
    // A UTF-8 document takes a letter of two bytes as the widget hands it over.
    if (state.range(1))
        TimeKeys(state, [](zt::TztCustomMemo& memo) { memo.TypeText("ж"); });
    else
        TimeKeys(state, [](zt::TztCustomMemo& memo) { memo.KeyPress('x'); });
}

void BM_LongLineBackspaceKey(benchmark::State& state) {
    TimeKeys(state, [](zt::TztCustomMemo& memo) { memo.KeyPress('\b'); });
}

void LongLines(benchmark::internal::Benchmark* b) {
    b->ArgNames({"MB", "utf8"})
        ->Args({5, 0})
        ->Args({50, 0})
        ->Args({5, 1})
        ->Args({50, 1})
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(30);
}

BENCHMARK(BM_LongLineTypeKey)->Apply(LongLines);
BENCHMARK(BM_LongLineBackspaceKey)->Apply(LongLines);

}  // namespace

BENCHMARK_MAIN();
