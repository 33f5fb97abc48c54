// Replace all on a 200,000-line page holding 10,000 occurrences, one every 20 lines, in the
// editor as the main window configures it (colouring, undo limit), without a window; the
// window's own figure, events and painting included, is bench_replace_window's.
//
//   bench_replace --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The run starts with the first occurrence selected and the caret after it, as after a find
// next: the first pass replaces every one, the question is answered Yes, and the second pass
// searches the whole text again and finds nothing. BM_UndoRedoReplaceAll times the one Undo that
// takes it all back (redo:0) and the Redo that makes it again (redo:1).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "EditorSetup.h"
#include "FindReplace.h"
#include "MemoSearchEditor.h"
#include "ReplacePage.h"
#include "ztSyntaxMemo.h"
#include "ztUndoList.h"

namespace {

using namespace search_bench;

class TYesBoxes final : public authoring::TReplaceBoxes {
public:
    bool Confirm(const std::string&) override { return true; }
    void Inform(const std::string& message) override { Last = message; }
    std::string Last;
};

// The editor as the window configures it, with the page and what replacing all asks for.
struct TReplaceRig {
    const std::vector<std::string> lines = PageLines();
    zt::TztSyntaxMemo editor;
    authoring::TMemoSearchEditor target{editor};
    TYesBoxes boxes;
    const authoring::TSearch search{kFind, false, true};

    TReplaceRig() { tovu::ConfigureEditor(editor); }
    // The page loaded afresh, its first occurrence selected by a find next.
    void AtFirstOccurrence() {
        editor.SetLines(lines);
        editor.ClearUndo();
        editor.MoveCaret(0, 0);
        editor.ResetSelection();
        target.FindText(kFind, true, false);
    }
    void ReplaceAll() { authoring::Replace(target, boxes, search, kReplace, true); }
};

void BM_ReplaceAll(benchmark::State& state) {
    TReplaceRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.AtFirstOccurrence();
        state.ResumeTiming();
        rig.ReplaceAll();
    }
    if (rig.boxes.Last != std::string(authoring::kReplaceCountMessage) + std::to_string(kOccurrences))
        state.SkipWithError(("unexpected result: " + rig.boxes.Last).c_str());
    state.counters["replacements"] = kOccurrences;
}
BENCHMARK(BM_ReplaceAll)->Unit(benchmark::kMillisecond);

// The one Undo that takes the whole replace all back, and the Redo that makes it again.
void BM_UndoRedoReplaceAll(benchmark::State& state) {
    TReplaceRig rig;
    zt::TztSyntaxMemo& editor = rig.editor;
    rig.AtFirstOccurrence();
    {
        zt::TUndoGroup oneStep(editor.UndoList());
        rig.ReplaceAll();
    }
    const bool redo = state.range(0) != 0;
    for (auto _ : state) {
        if (redo) {
            state.PauseTiming();
            editor.Undo();
            state.ResumeTiming();
            editor.Redo();
        } else {
            editor.Undo();
            state.PauseTiming();
            editor.Redo();
            state.ResumeTiming();
        }
    }
    if (editor.UndoList().Count() != 1) state.SkipWithError("replace all is not one step");
    state.counters["replacements"] = kOccurrences;
}
BENCHMARK(BM_UndoRedoReplaceAll)->ArgName("redo")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
