// Speed and memory of the editor control's text model (headless) on a 200,000-line, 10 MB page.
//
//   bench_ztMemo --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Every figure is the time of the operation alone (manual timing): setting up, undoing an edit
// and destroying a control are left out. Memory counters are bytes through operator new above
// the live heap just before the operation: peak_B / peak_x is the highest point during it (x is
// the ratio to the text size), live_B / live_x what stays afterwards; chunk_peak_x counts
// malloc's chunk sizes instead of the bytes asked for. hosted:1 gives the control a window that
// draws nothing, which is how the editor loads a file; hosted:0 is the bare text model.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "CopyReference.h"
#include "HeapCounter.h"
#include "HtmlPage.h"
#include "ztCustomMemo.h"
#include "ztUndoList.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 200'000;
constexpr int kEditLine = 100'000;
constexpr int kEditCol = 10;
constexpr int kSelFirst = 50'000;
constexpr int kSelLines = 100'000;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

const std::string& Page() {
    static const std::string page = memo_bench::MakeHtmlPage(kLines);
    return page;
}

// The page on disk, written once and removed when the run ends.
class PageFile {
public:
    PageFile()
        : path_(std::filesystem::temp_directory_path() / ("tovu-bench-memo-" + std::to_string(::getpid()) + ".html")) {
        std::ofstream out(path_, std::ios::binary);
        out.write(Page().data(), static_cast<std::streamsize>(Page().size()));
    }
    ~PageFile() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;
    [[nodiscard]] std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

std::optional<PageFile> gPageFile;

const std::string& PagePath() {
    static const std::string path = [] {
        gPageFile.emplace();
        return gPageFile->Path();
    }();
    return path;
}

// A window that draws nothing: the control then takes the paths it takes inside the editor.
class NullHost final : public zt::TztMemoHost {
public:
    int ClientWidth() const override { return 800; }
    int ClientHeight() const override { return 600; }
    void InvalidateRect(const zt::TRect&) override {}
    void InvalidateAll() override {}
    void Update() override {}
    void CreateCaret(int, int) override {}
    void DestroyCaret() override {}
    void SetCaretPos(int, int) override {}
    void ShowCaret() override {}
    void HideCaret() override {}
    bool Focused() const override { return true; }
    bool SetFocus() override { return true; }
    std::optional<std::string> ClipboardText() const override { return std::nullopt; }
    void SetClipboardText(const std::string&) override {}
};

NullHost gHost;

std::unique_ptr<zt::TztCustomMemo> NewMemo(bool hosted) {
    auto memo = std::make_unique<zt::TztCustomMemo>();
    if (hosted) {
        memo->SetHost(&gHost);
        memo->CharWidth = 8;
        memo->LineHeight = 16;
    }
    return memo;
}

// Heap use of one operation, above what was live when it started.
class HeapWatch {
public:
    HeapWatch() {
        memo_bench::heap::ResetPeak();
        live_ = memo_bench::heap::Live();
        chunks_ = memo_bench::heap::LiveChunks();
    }
    void Stop() {
        peak = memo_bench::heap::Peak() - live_;
        after = static_cast<double>(memo_bench::heap::Live()) - static_cast<double>(live_);
        chunkPeak = memo_bench::heap::PeakChunks() - chunks_;
    }
    std::size_t peak = 0;
    double after = 0;
    std::size_t chunkPeak = 0;

private:
    std::size_t live_ = 0;
    std::size_t chunks_ = 0;
};

void ReportHeap(benchmark::State& state, const HeapWatch& w, std::size_t textBytes) {
    using benchmark::Counter;
    const auto text = static_cast<double>(textBytes);
    state.counters["text_B"] = Counter(text, Counter::kDefaults, Counter::kIs1024);
    state.counters["peak_B"] = Counter(static_cast<double>(w.peak), Counter::kDefaults, Counter::kIs1024);
    state.counters["peak_x"] = static_cast<double>(w.peak) / text;
    state.counters["live_B"] = Counter(w.after, Counter::kDefaults, Counter::kIs1024);
    state.counters["live_x"] = w.after / text;
    state.counters["chunk_peak_x"] = static_cast<double>(w.chunkPeak) / text;
}

// The page in a headless control, shared by the editing benchmarks; each of them leaves the
// text as it found it (checked at the end of every run).
zt::TztCustomMemo& LoadedMemo() {
    static const std::unique_ptr<zt::TztCustomMemo> memo = [] {
        auto m = NewMemo(false);
        m->SetText(Page());
        m->ClearUndo();
        return m;
    }();
    return *memo;
}

void CheckIntact(benchmark::State& state, const zt::TztCustomMemo& memo, const std::string& expected) {
    if (memo.Lines().Text() != expected) state.SkipWithError("the text differs from the page after the run");
}

// ---------------------------------------------------------------- loading

void BM_SetText(benchmark::State& state) {
    const std::string& page = Page();
    const bool hosted = state.range(0) != 0;
    HeapWatch last;
    for (auto _ : state) {
        auto memo = NewMemo(hosted);
        HeapWatch watch;
        const auto t0 = Clock::now();
        memo->SetText(page);
        const auto t1 = Clock::now();
        watch.Stop();
        last = watch;
        state.SetIterationTime(Seconds(t0, t1));
        if (memo->Lines().Count() != kLines) state.SkipWithError("wrong number of lines");
    }
    ReportHeap(state, last, page.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_SetText)->ArgName("hosted")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State& state) {
    const std::string& path = PagePath();
    const bool hosted = state.range(0) != 0;
    HeapWatch last;
    for (auto _ : state) {
        auto memo = NewMemo(hosted);
        HeapWatch watch;
        const auto t0 = Clock::now();
        memo->LoadFromFile(path);
        const auto t1 = Clock::now();
        watch.Stop();
        last = watch;
        state.SetIterationTime(Seconds(t0, t1));
        if (memo->Lines().Count() != kLines) state.SkipWithError("wrong number of lines");
    }
    ReportHeap(state, last, Page().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Page().size()));
}
BENCHMARK(BM_LoadFromFile)->ArgName("hosted")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Opening the page again in a control that already holds it (File > Open of a second file).
void BM_LoadFromFileOverText(benchmark::State& state) {
    const std::string& path = PagePath();
    auto memo = NewMemo(false);
    memo->SetText(Page());
    HeapWatch last;
    for (auto _ : state) {
        HeapWatch watch;
        const auto t0 = Clock::now();
        memo->LoadFromFile(path);
        const auto t1 = Clock::now();
        watch.Stop();
        last = watch;
        state.SetIterationTime(Seconds(t0, t1));
    }
    CheckIntact(state, *memo, Page());
    ReportHeap(state, last, Page().size());
}
BENCHMARK(BM_LoadFromFileOverText)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- editing in the middle

// Times one operation at line 100000, column 10, then undoes it untimed. The undone entry is
// dropped when the next operation is recorded and a history that has been undone into merges
// nothing, so every iteration records exactly one fresh entry and the history stays the same
// length: no figure includes merging into an ever longer entry.
template <typename Op>
void RunEdit(benchmark::State& state, Op op) {
    zt::TztCustomMemo& memo = LoadedMemo();
    if (static_cast<int>(memo.Lines()[kEditLine].size()) <= kEditCol + 1) {
        state.SkipWithError("the edit line is too short");
        return;
    }
    double worst = 0;
    for (auto _ : state) {
        memo.MoveCaret(kEditCol, kEditLine);
        memo.ResetSelection();
        const auto t0 = Clock::now();
        op(memo);
        const auto t1 = Clock::now();
        memo.Undo();
        const double s = Seconds(t0, t1);
        worst = std::max(worst, s);
        state.SetIterationTime(s);
    }
    state.counters["worst_us"] = worst * 1e6;
    state.counters["undo_entries"] = memo.UndoList().Count();
    CheckIntact(state, memo, Page());
}

void BM_InsertChar(benchmark::State& state) {
    RunEdit(state, [](zt::TztCustomMemo& m) { m.InsertChar('x'); });
}
void BM_NewLine(benchmark::State& state) {
    RunEdit(state, [](zt::TztCustomMemo& m) { m.NewLine(); });
}
void BM_Backspace(benchmark::State& state) {
    RunEdit(state, [](zt::TztCustomMemo& m) { m.Backspace(); });
}
void BM_DeleteKey(benchmark::State& state) {
    RunEdit(state, [](zt::TztCustomMemo& m) { m.ExecuteKey(zt::TKey::Delete, zt::TShiftState::None); });
}
void BM_CtrlY(benchmark::State& state) {
    RunEdit(state, [](zt::TztCustomMemo& m) { m.ExecuteKey(zt::TCtrlChar::CtrlY); });
}
BENCHMARK(BM_InsertChar)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewLine)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Backspace)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteKey)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CtrlY)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Enter where the last line was added or removed 100,000 lines away: lines 50000 and 150000 in
// turn, column 10. The line store keeps its gap where lines last came or went, so this shows
// what moving it across costs. (Typing a character changes no line count and moves no gap.)
void BM_NewLineAfterJump(benchmark::State& state) {
    zt::TztCustomMemo& memo = LoadedMemo();
    int line = kSelFirst;
    for (auto _ : state) {
        line = line == kSelFirst ? kSelFirst + kSelLines : kSelFirst;
        memo.MoveCaret(kEditCol, line);
        memo.ResetSelection();
        const auto t0 = Clock::now();
        memo.NewLine();
        const auto t1 = Clock::now();
        memo.Undo();
        state.SetIterationTime(Seconds(t0, t1));
    }
    CheckIntact(state, memo, Page());
}
BENCHMARK(BM_NewLineAfterJump)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- a selection of 100,000 lines

// Shift-selects from line 50000 column 0 down to line 150000 column 0. MoveCaret anchors at
// the caret it starts from, hence the reset.
void SelectBlock(zt::TztCustomMemo& memo) {
    memo.MoveCaret(0, kSelFirst);
    memo.ResetSelection();
    memo.SetCaretLine(kSelFirst + kSelLines);
    memo.SetCaretCol(0);
    memo.ExtendSelection();
}

// The editing page, or (MB:16) a page of as many lines and 16 MB, whose lines are longer.
const std::string& PageOf(const benchmark::State& state) {
    static const std::string long16 = memo_bench::MakeHtmlPageOfSize(kLines, 16'000'000);
    return state.range(0) == 16 ? long16 : Page();
}

zt::TztCustomMemo& LoadedMemoOf(const benchmark::State& state) {
    if (state.range(0) != 16) return LoadedMemo();
    static const std::unique_ptr<zt::TztCustomMemo> memo = [&] {
        auto m = NewMemo(false);
        m->SetText(PageOf(state));
        m->ClearUndo();
        return m;
    }();
    return *memo;
}

void BM_DeleteSelection(benchmark::State& state) {
    zt::TztCustomMemo& memo = LoadedMemoOf(state);
    HeapWatch last;
    double total = 0;
    for (auto _ : state) {
        SelectBlock(memo);
        HeapWatch watch;
        const auto t0 = Clock::now();
        memo.DeleteSelection(true);
        const auto t1 = Clock::now();
        watch.Stop();
        last = watch;
        state.SetIterationTime(Seconds(t0, t1));
        total += Seconds(t0, t1);
        if (memo.Lines().Count() != kLines - kSelLines) state.SkipWithError("wrong number of lines left");
        memo.Undo();
    }
    CheckIntact(state, memo, PageOf(state));
    ReportHeap(state, last, PageOf(state).size());
    memo_bench::ReportAgainstCopy(state, total / static_cast<double>(state.iterations()),
                                  memo_bench::CopySeconds(PageOf(state)));
}
BENCHMARK(BM_DeleteSelection)->ArgName("MB")->Arg(10)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_UndoDeleteSelection(benchmark::State& state) {
    zt::TztCustomMemo& memo = LoadedMemoOf(state);
    HeapWatch last;
    double total = 0;
    for (auto _ : state) {
        SelectBlock(memo);
        memo.DeleteSelection(true);
        HeapWatch watch;
        const auto t0 = Clock::now();
        memo.Undo();
        const auto t1 = Clock::now();
        watch.Stop();
        last = watch;
        state.SetIterationTime(Seconds(t0, t1));
        total += Seconds(t0, t1);
        if (memo.Lines().Count() != kLines) state.SkipWithError("wrong number of lines after undo");
    }
    CheckIntact(state, memo, PageOf(state));
    ReportHeap(state, last, PageOf(state).size());
    memo_bench::ReportAgainstCopy(state, total / static_cast<double>(state.iterations()),
                                  memo_bench::CopySeconds(PageOf(state)));
}
BENCHMARK(BM_UndoDeleteSelection)->ArgName("MB")->Arg(10)->Arg(16)->UseManualTime()->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- longest line

// A page of the given length in a headless control, with the text it was made from.
struct SizedMemo {
    std::string text;
    std::unique_ptr<zt::TztCustomMemo> memo;
};

SizedMemo& MemoOfLines(int lines) {
    static std::map<int, SizedMemo> made;
    SizedMemo& m = made[lines];
    if (!m.memo) {
        m.text = memo_bench::MakeHtmlPage(lines);
        m.memo = NewMemo(false);
        m.memo->SetText(m.text);
        m.memo->ClearUndo();
    }
    return m;
}

// Deletes a character of the longest line, so that the longest length has to be found anew, and
// asks for it. Equal figures for 1,000 and 200,000 lines mean nothing scans the text. The
// 200,000-line page has two lines of the greatest length, so there the maximum stays.
void BM_MaxLineLengthAfterEdit(benchmark::State& state) {
    SizedMemo& sized = MemoOfLines(static_cast<int>(state.range(0)));
    zt::TztCustomMemo& memo = *sized.memo;
    int longest = 0;
    for (int i = 1; i < memo.Lines().Count(); ++i)
        if (memo.Lines()[i].size() > memo.Lines()[longest].size()) longest = i;
    const int before = memo.MaxLineLength();
    int after = 0;
    for (auto _ : state) {
        memo.MoveCaret(kEditCol, longest);
        memo.ResetSelection();
        const auto t0 = Clock::now();
        memo.DeleteChar();
        after = memo.MaxLineLength();
        benchmark::DoNotOptimize(after);
        const auto t1 = Clock::now();
        memo.Undo();
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.counters["max_before"] = before;
    state.counters["max_after"] = after;
    CheckIntact(state, memo, sized.text);
}
BENCHMARK(BM_MaxLineLengthAfterEdit)
    ->ArgName("lines")
    ->Arg(1'000)
    ->Arg(kLines)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same edit without asking for the longest line, for comparison.
void BM_DeleteCharOnLongestLine(benchmark::State& state) {
    SizedMemo& sized = MemoOfLines(static_cast<int>(state.range(0)));
    zt::TztCustomMemo& memo = *sized.memo;
    int longest = 0;
    for (int i = 1; i < memo.Lines().Count(); ++i)
        if (memo.Lines()[i].size() > memo.Lines()[longest].size()) longest = i;
    for (auto _ : state) {
        memo.MoveCaret(kEditCol, longest);
        memo.ResetSelection();
        const auto t0 = Clock::now();
        memo.DeleteChar();
        const auto t1 = Clock::now();
        memo.Undo();
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.counters["line_len"] = static_cast<double>(memo.Lines()[longest].size());
    CheckIntact(state, memo, sized.text);
}
BENCHMARK(BM_DeleteCharOnLongestLine)
    ->ArgName("lines")
    ->Arg(1'000)
    ->Arg(kLines)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- writing the text back

void BM_Text(benchmark::State& state) {
    const zt::TztCustomMemo& memo = LoadedMemo();
    HeapWatch last;
    for (auto _ : state) {
        HeapWatch watch;
        const auto t0 = Clock::now();
        std::string text = memo.Lines().Text();
        benchmark::DoNotOptimize(text.data());
        const auto t1 = Clock::now();
        watch.Stop();
        last = watch;
        state.SetIterationTime(Seconds(t0, t1));
        if (text.size() != Page().size()) state.SkipWithError("wrong text size");
    }
    ReportHeap(state, last, Page().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Page().size()));
}
BENCHMARK(BM_Text)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("page_bytes", std::to_string(Page().size()));
    benchmark::AddCustomContext("page_lines", std::to_string(kLines));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gPageFile.reset();
    return 0;
}
