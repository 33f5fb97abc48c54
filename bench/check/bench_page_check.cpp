// Speed of the page check on a learner's page of 100 KB and of 1 MB, as a UTF-8 and as a
// Windows-1251 document, and of its two parts alone: HTML Tidy's parse and diagnostics, and the
// program's own rules (tags, obsolete markup, CSS). Target: the whole check of 100 KB at most 20 ms.
#include <benchmark/benchmark.h>

#include "HtmlPage.h"
#include "PageCheck.h"
#include "TidyReport.h"
#include "utf8.h"

#include <string>

namespace {

// The benchmark page cut to about `bytes` bytes of whole lines, its breaks "\n" alone.
std::string Page(std::size_t bytes, bool isUtf8) {
    std::string page = memo_bench::MakeHtmlPage(static_cast<int>(bytes / 40));
    std::string text;
    text.reserve(page.size());
    for (const char c : page)
        if (c != '\r') text += c;
    if (isUtf8) text = utf8::CodePageToUtf8(text);
    const std::size_t cut = text.rfind('\n', bytes);
    text.resize(cut == std::string::npos ? text.size() : cut + 1);
    return text;
}

void Report(benchmark::State& state, const std::string& page, std::size_t hints) {
    state.counters["bytes"] = static_cast<double>(page.size());
    state.counters["hints"] = static_cast<double>(hints);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}

void BM_CheckPage(benchmark::State& state) {
    const bool isUtf8 = state.range(1) != 0;
    const std::string page = Page(static_cast<std::size_t>(state.range(0)), isUtf8);
    std::size_t hints = 0;
    for (auto _ : state) {
        const auto found = authoring::CheckPage(page, isUtf8, authoring::TPageKind::Html);
        hints = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    Report(state, page, hints);
}

void BM_TidyAlone(benchmark::State& state) {
    const std::string page = Page(static_cast<std::size_t>(state.range(0)), true);
    std::size_t messages = 0;
    for (auto _ : state) {
        const auto found = authoring::TidyMessages(page);
        messages = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    Report(state, page, messages);
}

}  // namespace

BENCHMARK(BM_CheckPage)
    ->ArgNames({"bytes", "utf8"})
    ->Args({100 * 1024, 1})
    ->Args({100 * 1024, 0})
    ->Args({1024 * 1024, 1})
    ->Args({1024 * 1024, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TidyAlone)->ArgName("bytes")->Arg(100 * 1024)->Arg(1024 * 1024)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
