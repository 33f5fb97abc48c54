// Opening a long page in the running window: a 200,000-line, 10 MB HTML file, from the open
// command to the end of the editor's first paint of it, and the memory the open document holds.
// Targets: at most 300 ms; at most 4 times the file's size held after the open.
//
//   bench_open --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The window is the program's own (menus, tool bar, tabs, the editor in its widget), made once
// and shown; each round opens the file in place of the untitled page, as a start with the file on
// the command line does, and closes it again untimed. held_x is the heap in use after the paint
// above the heap in use before the open, as a multiple of the file's size (malloc's own count,
// so Qt's and the standard library's blocks both count). The stages below it time the same
// work piece by piece, headless, to show where the time goes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "EditorSetup.h"
#include "FormDocuments.h"
#include "HtmlPage.h"
#include "MainForm.h"
#include "OpenWindow.h"
#include "QtBenchMain.h"
#include "utf8.h"
#include "ztDocumentFile.h"
#include "ztDocumentText.h"
#include "ztEditorDocument.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

namespace {

using open_bench::Clock;
using open_bench::HeapInUse;
using open_bench::Seconds;
using open_bench::TPageFile;
using open_bench::TWindow;

constexpr int kLines = 200'000;

// The page in Windows-1251 with CR LF, and the same page in UTF-8 with LF.
const std::string& Page1251() {
    static const std::string page = memo_bench::MakeHtmlPage(kLines);
    return page;
}

const std::string& PageUtf8() {
    static const std::string page = [] {
        std::string lf;
        for (const char c : Page1251())
            if (c != '\r') lf += c;
        return utf8::CodePageToUtf8(lf);
    }();
    return page;
}

const TPageFile& File1251() {
    static const TPageFile file(".html", Page1251());
    return file;
}

const TPageFile& FileUtf8() {
    static const TPageFile file("-utf8.html", PageUtf8());
    return file;
}

// Made on first use, gone before the application object.
std::unique_ptr<TWindow> gWindow;

TWindow& Window() {
    if (!gWindow) gWindow = std::make_unique<TWindow>();
    return *gWindow;
}

void OpenUntilPainted(benchmark::State& state, const TPageFile& file) {
    TWindow& w = Window();
    double held = 0;
    for (auto _ : state) {
        TWindow::Settle();
        const std::size_t before = HeapInUse();
        w.watch.Arm();
        const Clock::time_point start = Clock::now();
        if (!w.documents.OpenFile(file.Path())) {
            state.SkipWithError("the file did not open");
            return;
        }
        w.watch.WaitForPaint();
        state.SetIterationTime(Seconds(start, *w.watch.Painted()));
        held = static_cast<double>(HeapInUse() - before) / static_cast<double>(file.Size());
        w.documents.CloseBtnClick();
    }
    state.counters["held_x"] = held;
    state.counters["file_MB"] = static_cast<double>(file.Size()) / 1e6;
}

void BM_OpenUntilPainted_1251(benchmark::State& state) { OpenUntilPainted(state, File1251()); }
BENCHMARK(BM_OpenUntilPainted_1251)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OpenUntilPainted_Utf8Lf(benchmark::State& state) { OpenUntilPainted(state, FileUtf8()); }
BENCHMARK(BM_OpenUntilPainted_Utf8Lf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A new page (Ctrl+N) while the long page is current, to the end of the editor's next paint.
void BM_NewPageAfterLongPage(benchmark::State& state) {
    TWindow& w = Window();
    for (auto _ : state) {
        w.documents.OpenFile(File1251().Path());
        TWindow::Settle();
        w.watch.Arm();
        const Clock::time_point start = Clock::now();
        w.documents.NewPage(tovu::TNewPageKind::Html);
        w.watch.WaitForPaint();
        state.SetIterationTime(Seconds(start, *w.watch.Painted()));
        w.documents.CloseBtnClick();
        w.documents.CloseBtnClick();
    }
}
BENCHMARK(BM_NewPageAfterLongPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// --- the stages, headless

void BM_Stage_ReadDocumentFile(benchmark::State& state) {
    const TPageFile& file = state.range(0) ? FileUtf8() : File1251();
    for (auto _ : state) {
        zt::TDocumentText text;
        benchmark::DoNotOptimize(zt::ReadDocumentFile(file.Path(), text));
    }
}
BENCHMARK(BM_Stage_ReadDocumentFile)->Arg(0)->Arg(1)->ArgName("utf8")->Unit(benchmark::kMillisecond);

void BM_Stage_SplitLines(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(zt::SplitLines(Page1251()));
}
BENCHMARK(BM_Stage_SplitLines)->Unit(benchmark::kMillisecond);

void BM_Stage_JoinLines(benchmark::State& state) {
    const std::vector<std::string> lines = zt::SplitLines(Page1251());
    for (auto _ : state) benchmark::DoNotOptimize(zt::JoinLines(lines));
}
BENCHMARK(BM_Stage_JoinLines)->Unit(benchmark::kMillisecond);

// On the UTF-8 page, which is walked to its end (a Windows-1251 page stops at its first letter).
void BM_Stage_IsUtf8Text(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(utf8::IsUtf8Text(PageUtf8()));
}
BENCHMARK(BM_Stage_IsUtf8Text)->Unit(benchmark::kMillisecond);

void BM_Stage_Utf8ToCodePage(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(utf8::Utf8ToCodePage(PageUtf8(), utf8::Replacement::CharacterReference));
}
BENCHMARK(BM_Stage_Utf8ToCodePage)->Unit(benchmark::kMillisecond);

// The document put into a headless editor: lines cut out of the file's bytes, a history made.
void BM_Stage_EditorDocumentLoad(benchmark::State& state) {
    zt::TDocumentText text;
    zt::ReadDocumentFile(File1251().Path(), text);
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<zt::TztSyntaxMemo>();
        auto document = std::make_unique<zt::TztEditorDocument>(*editor);
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        zt::DocumentState loaded = document->Load(text);
        state.PauseTiming();
        held = static_cast<double>(HeapInUse() - before) / static_cast<double>(File1251().Size());
        document.reset();
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["held_x"] = held;
}
BENCHMARK(BM_Stage_EditorDocumentLoad)->Unit(benchmark::kMillisecond);

// The fast bulk load, for comparison: cut into lines once, moved into the store.
void BM_Stage_SetLinesFromCutIntoLines(benchmark::State& state) {
    double held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<zt::TztSyntaxMemo>();
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        editor->SetLines(zt::TztMemoStrings::CutIntoLines(Page1251()));
        state.PauseTiming();
        held = static_cast<double>(HeapInUse() - before) / static_cast<double>(File1251().Size());
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["held_x"] = held;
}
BENCHMARK(BM_Stage_SetLinesFromCutIntoLines)->Unit(benchmark::kMillisecond);

// The colouring pass the first paint runs: every stale line scanned, its attribute string kept
// (attrs_x: what those strings and their line properties hold).
void BM_Stage_ColouringPass(benchmark::State& state) {
    double held = 0;
    int scanned = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<zt::TztSyntaxMemo>();
        tovu::ConfigureEditor(*editor);
        editor->SetLines(zt::TztMemoStrings::CutIntoLines(Page1251()));
        const std::size_t before = HeapInUse();
        state.ResumeTiming();
        scanned = editor->UpdateLineAttrs();
        state.PauseTiming();
        held = static_cast<double>(HeapInUse() - before) / static_cast<double>(File1251().Size());
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["attrs_x"] = held;
    state.counters["lines_scanned"] = scanned;
}
BENCHMARK(BM_Stage_ColouringPass)->Unit(benchmark::kMillisecond);

// Emptying the editor for a new page after the long one, as ClearAll does it.
void BM_Stage_ClearAllAfterLongPage(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto editor = std::make_unique<zt::TztSyntaxMemo>();
        editor->SetLines(zt::TztMemoStrings::CutIntoLines(Page1251()));
        state.ResumeTiming();
        editor->ClearAll();
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Stage_ClearAllAfterLongPage)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bench_window::RunQtBenchmarks(argc, argv, [] { gWindow.reset(); });
}
