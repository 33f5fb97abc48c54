// Speed of the text search over a whole long page: a search that finds nothing visits every line.
#include <benchmark/benchmark.h>

#include "HtmlPage.h"
#include "ztCustomMemo.h"

namespace {

constexpr int kLines = 200'000;

void BM_FindTextWholeText(benchmark::State& state) {
    const bool matchCase = state.range(0) != 0;
    zt::TztCustomMemo memo;
    memo.Lines().SetText(memo_bench::MakeHtmlPage(kLines));
    const int options = zt::TztCustomMemo::SearchDown | (matchCase ? zt::TztCustomMemo::MatchCase : 0);
    for (auto _ : state) {
        memo.MoveCaret(0, 0);
        memo.ResetSelection();
        const bool found = memo.FindText("\xd0\xc5\xc4\xca\xce\xc5 \xd1\xcb\xce\xc2\xce", options, true);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindTextWholeText)->ArgName("matchCase")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
