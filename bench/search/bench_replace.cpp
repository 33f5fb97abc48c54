// Replace all on a 200,000-line page holding 10,000 occurrences, one every 20 lines, in the
// editor as the main window configures it (colouring, undo limit), without a window; the
// window's own figure, events and painting included, is bench_replace_window's.
//
//   bench_replace --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The run starts with the first occurrence selected and the caret after it, as after a find
// next: the first pass replaces every one, the question is answered Yes, and the second pass
// searches the whole text again and finds nothing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "EditorSetup.h"
#include "FindReplace.h"
#include "MemoSearchEditor.h"
#include "ReplacePage.h"
#include "ztSyntaxMemo.h"

namespace {

using namespace search_bench;

class TYesBoxes final : public authoring::TReplaceBoxes {
public:
    bool Confirm(const std::string&) override { return true; }
    void Inform(const std::string& message) override { Last = message; }
    std::string Last;
};

void BM_ReplaceAll(benchmark::State& state) {
    const std::vector<std::string> lines = PageLines();
    zt::TztSyntaxMemo editor;
    tovu::ConfigureEditor(editor);
    authoring::TMemoSearchEditor target(editor);
    TYesBoxes boxes;
    const authoring::TSearch search{kFind, false, true};
    for (auto _ : state) {
        state.PauseTiming();
        editor.SetLines(lines);
        editor.ClearUndo();
        editor.MoveCaret(0, 0);
        editor.ResetSelection();
        target.FindText(kFind, true, false);
        state.ResumeTiming();
        authoring::Replace(target, boxes, search, kReplace, true);
    }
    if (boxes.Last != std::string(authoring::kReplaceCountMessage) + std::to_string(kOccurrences))
        state.SkipWithError(("unexpected result: " + boxes.Last).c_str());
    state.counters["replacements"] = kOccurrences;
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond);

}  // namespace
