// Opening a large page in the running window: a 1,250,000-line, 100 MB HTML file (and a 1 KB one
// beside it), each figure printed beside copy_ms, a copy of the file's bytes into fresh memory in
// the same run, and x_copy, the figure as a multiple of that copy.
//
//   bench_large_page --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
//
// Targets: the text in (file to line store, headless) at most 3 copies; the first paint after the
// text is in at most 10 ms on either page; open to the first painted screen at most 250 ms, from
// the open command, the Open dialog and the command line; the heap held at most 2 times the file
// after that paint and 2.5 times once the background colouring is over (held_x, coloured_x); a
// key pressed while that colouring runs handled within 16 ms (key_worst_ms); a switch of tabs to
// and from the page at most 5 ms, in the window to the end of the paint and in the editor alone.
// Ctrl+End at once after the open is timed beside them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "CopyReference.h"
#include "HtmlPage.h"
#include "OpenWindow.h"
#include "QtBenchMain.h"
#include "ztDocumentFile.h"
#include "ztEditorDocument.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

namespace {

using open_bench::Clock;
using open_bench::HeapInUse;
using open_bench::Seconds;
using open_bench::TPageFile;
using open_bench::TWindow;

constexpr int kLargeLines = 1'250'000;
constexpr std::size_t kLargeBytes = 100'000'000;

const TPageFile& LargeFile() {
    static const TPageFile file("-large.html", memo_bench::MakeHtmlPageOfSize(kLargeLines, kLargeBytes));
    return file;
}

const TPageFile& SmallFile() {
    static const TPageFile file("-small.html", memo_bench::MakeHtmlPageOfSize(20, 1000));
    return file;
}

// The same page in UTF-8, about as large: its Russian letters two bytes each.
const TPageFile& LargeUtf8File() {
    static const TPageFile file("-large-utf8.html", memo_bench::MakeUtf8HtmlPageOfSize(kLargeLines, kLargeBytes));
    return file;
}

// large: 0 the small page, 1 the large one in Windows-1251, 2 the large one in UTF-8.
const TPageFile& FileOf(const benchmark::State& state) {
    return state.range(0) == 2 ? LargeUtf8File() : state.range(0) ? LargeFile() : SmallFile();
}

// The file's bytes, for the copy of the same run.
std::string Bytes(const TPageFile& file) {
    zt::TDocumentText text;
    zt::ReadDocumentFile(file.Path(), text);
    return std::move(text.Text);
}

std::unique_ptr<TWindow> gWindow;

TWindow& Window() {
    if (!gWindow) gWindow = std::make_unique<TWindow>();
    return *gWindow;
}

void ReportFile(benchmark::State& state, const TPageFile& file, double seconds) {
    memo_bench::ReportAgainstCopy(state, seconds, memo_bench::CopySeconds(Bytes(file)));
    state.counters["file_MB"] = static_cast<double>(file.Size()) / 1e6;
}

double HeldX(std::size_t before, const TPageFile& file) {
    return (static_cast<double>(HeapInUse()) - static_cast<double>(before)) / static_cast<double>(file.Size());
}

// ---------------------------------------------------------------- headless

// The file read and put into an editor as the window's documents do it.
void BM_TextIn(benchmark::State& state) {
    const TPageFile& file = FileOf(state);
    double total = 0;
    for (auto _ : state) {
        auto editor = std::make_unique<zt::TztSyntaxMemo>();
        auto document = std::make_unique<zt::TztEditorDocument>(*editor);
        const auto t0 = Clock::now();
        zt::TDocumentText text;
        if (!zt::ReadDocumentFile(file.Path(), text)) state.SkipWithError("the file was not read");
        // Kept to the end of the round: its 100 MB go after the clock stopped, with the editor.
        const zt::DocumentState loaded = document->Load(std::move(text));
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        total += Seconds(t0, t1);
        document.reset();
    }
    ReportFile(state, file, total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TextIn)->ArgName("large")->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The page read, put into an editor and saved under another name: the bytes written must be the
// file's own.
void BM_SaveBack(benchmark::State& state) {
    const TPageFile& file = LargeFile();
    const std::string saved = file.Path() + ".saved.html";
    zt::TztSyntaxMemo editor;
    zt::TztEditorDocument document(editor);
    zt::TDocumentText text;
    zt::ReadDocumentFile(file.Path(), text);
    const zt::DocumentState page = document.Load(std::move(text));
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        if (!document.Save(saved, page.Format)) state.SkipWithError("the page was not saved");
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        total += Seconds(t0, t1);
    }
    if (Bytes(file) != [&] {
            std::ifstream in(saved, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }())
        state.SkipWithError("the saved bytes differ from the file's");
    std::error_code error;
    std::filesystem::remove(saved, error);
    ReportFile(state, file, total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SaveBack)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The editor leaving the large page's document for another tab's and coming back (away:1 the
// way out, away:0 the way back), as the document controller does it; the paint is not in it.
void BM_TabSwitchHeadless(benchmark::State& state) {
    const bool away = state.range(0) != 0;
    zt::TztSyntaxMemo editor;
    zt::TztEditorDocument document(editor);
    zt::TDocumentText text;
    zt::ReadDocumentFile(LargeFile().Path(), text);
    zt::DocumentState large = document.Load(std::move(text));
    editor.MoveCaret(30, 600'000);
    zt::DocumentState small;
    double total = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        document.Leave(large);
        document.Show(small, false);
        const auto t1 = Clock::now();
        document.Leave(small);
        document.Show(large, false);
        const auto t2 = Clock::now();
        const double s = away ? Seconds(t0, t1) : Seconds(t1, t2);
        state.SetIterationTime(s);
        total += s;
    }
    if (editor.Caret() != zt::TCaretPos{30, 600'000}) state.SkipWithError("the caret was not kept");
    state.counters["switch_us"] = total / static_cast<double>(state.iterations()) * 1e6;
}
BENCHMARK(BM_TabSwitchHeadless)->ArgName("away")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- in the window

// The editor painted at once after the text is in: what a first screen costs.
void BM_FirstPaintAfterTextIn(benchmark::State& state) {
    TWindow& w = Window();
    const TPageFile& file = FileOf(state);
    double total = 0;
    for (auto _ : state) {
        TWindow::Settle();
        if (!w.documents.OpenFile(file.Path())) {
            state.SkipWithError("the file did not open");
            return;
        }
        const auto t0 = Clock::now();
        w.form.EditorView()->repaint();
        const auto t1 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        total += Seconds(t0, t1);
        w.documents.CloseBtnClick();
    }
    ReportFile(state, file, total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FirstPaintAfterTextIn)
    ->ArgName("large")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

enum class TRoute { OpenCommand, OpenDialog };

// From the open to the end of the editor's first paint of the page; the heap then, and once the
// background colouring is over.
void OpenUntilPainted(benchmark::State& state, TRoute route) {
    TWindow& w = Window();
    const TPageFile& file = FileOf(state);
    double total = 0;
    double held = 0;
    double coloured = 0;
    double colouring = 0;
    for (auto _ : state) {
        TWindow::Settle();
        const std::size_t before = HeapInUse();
        w.watch.Arm();
        const auto t0 = Clock::now();
        if (route == TRoute::OpenDialog) {
            w.dialogs.OpenAnswer = file.Path();
            w.documents.OpenBtnClick();
            w.dialogs.OpenAnswer.reset();
        } else if (!w.documents.OpenFile(file.Path())) {
            state.SkipWithError("the file did not open");
            return;
        }
        w.watch.WaitForPaint();
        state.SetIterationTime(Seconds(t0, *w.watch.Painted()));
        total += Seconds(t0, *w.watch.Painted());
        held = HeldX(before, file);
        const auto c0 = Clock::now();
        while (w.form.Editor().AttrsPending()) QCoreApplication::processEvents();
        colouring = Seconds(c0, Clock::now());
        coloured = HeldX(before, file);
        w.documents.CloseBtnClick();
    }
    if (w.form.Editor().Lines().Count() > 1) state.SkipWithError("the page was not closed");
    ReportFile(state, file, total / static_cast<double>(state.iterations()));
    state.counters["held_x"] = held;
    state.counters["coloured_x"] = coloured;
    state.counters["colouring_ms"] = colouring * 1e3;
}

void BM_OpenUntilPainted(benchmark::State& state) { OpenUntilPainted(state, TRoute::OpenCommand); }
BENCHMARK(BM_OpenUntilPainted)
    ->ArgName("large")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_OpenDialogUntilPainted(benchmark::State& state) { OpenUntilPainted(state, TRoute::OpenDialog); }
BENCHMARK(BM_OpenDialogUntilPainted)
    ->ArgName("large")
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A window started with the page on its command line, from FormCreate to the editor's first paint
// of it; the same start without a file beside it (start_ms) shows what the page adds.
void BM_CommandLineUntilPainted(benchmark::State& state) {
    const TPageFile& file = FileOf(state);
    double total = 0;
    double bare = 0;
    for (auto _ : state) {
        {
            const auto t0 = Clock::now();
            TWindow empty;
            empty.watch.WaitForPaint();
            bare += Seconds(t0, *empty.watch.Painted());
        }
        const auto t0 = Clock::now();
        TWindow w({file.Path()});
        w.watch.WaitForPaint();
        state.SetIterationTime(Seconds(t0, *w.watch.Painted()));
        total += Seconds(t0, *w.watch.Painted());
        if (w.form.Editor().Lines().Count() < 10) state.SkipWithError("the page was not opened");
    }
    const auto n = static_cast<double>(state.iterations());
    ReportFile(state, file, total / n);
    state.counters["start_ms"] = bare / n * 1e3;
}
BENCHMARK(BM_CommandLineUntilPainted)
    ->ArgName("large")
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Ctrl+End at once after the first paint, before the background colouring has got far: the
// lines down to the end are coloured in one go, and the view there painted.
void BM_CtrlEndRightAfterOpen(benchmark::State& state) {
    TWindow& w = Window();
    const TPageFile& file = LargeFile();
    double total = 0;
    for (auto _ : state) {
        TWindow::Settle();
        w.watch.Arm();
        w.documents.OpenFile(file.Path());
        w.watch.WaitForPaint();
        w.watch.Arm();
        const auto t0 = Clock::now();
        QTest::keyClick(w.form.EditorView(), Qt::Key_End, Qt::ControlModifier);
        w.watch.WaitForPaint();
        state.SetIterationTime(Seconds(t0, *w.watch.Painted()));
        total += Seconds(t0, *w.watch.Painted());
        if (w.form.Editor().CaretLine() != w.form.Editor().Lines().Count() - 1)
            state.SkipWithError("the caret is not on the last line");
        w.documents.CloseBtnClick();
    }
    ReportFile(state, file, total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CtrlEndRightAfterOpen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A click on another tab while the large page is current (away:1), or on the large page's tab
// from another one (away:0), to the end of the editor's paint.
void BM_TabSwitch(benchmark::State& state) {
    TWindow& w = Window();
    const bool away = state.range(0) != 0;
    const TPageFile& file = LargeFile();
    w.documents.OpenFile(file.Path());
    w.documents.NewPage(tovu::TNewPageKind::Html);  // tab 1; the large page is tab 0
    QTabBar* bar = w.form.findChild<QTabBar*>(QStringLiteral("Tabs"));
    auto click = [&](int index) {
        w.watch.Arm();
        const auto t0 = Clock::now();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        w.watch.WaitForPaint();
        return Seconds(t0, *w.watch.Painted());
    };
    double total = 0;
    for (auto _ : state) {
        TWindow::Settle();
        const double toLarge = click(0);
        while (w.form.Editor().AttrsPending()) QCoreApplication::processEvents();
        const double fromLarge = click(1);
        const double s = away ? fromLarge : toLarge;
        state.SetIterationTime(s);
        total += s;
    }
    if (bar->count() != 2) state.SkipWithError("two tabs were expected");
    w.documents.CloseBtnClick();
    w.documents.CloseBtnClick();
    ReportFile(state, file, total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TabSwitch)->ArgName("away")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Marks the end of a key's handling: posted right after the key, it is delivered once the key is.
class TKeyMark final : public QObject {
public:
    std::atomic<long long> PostedNs{0};
    std::atomic<bool> Seen{false};
    std::vector<double> Latencies;
    int DuringColouring = 0;
    zt::TztCustomMemo* Memo = nullptr;

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        const long long now = Clock::now().time_since_epoch().count();
        Latencies.push_back(static_cast<double>(now - PostedNs.load()) / 1e6);
        DuringColouring += Memo->AttrsPending() ? 1 : 0;
        Seen = true;
        return true;
    }
};

// Keys pressed from another thread at random moments while the page is coloured in the
// background, each timed from its arrival in the queue to the end of its handling.
void BM_KeyWhileColouring(benchmark::State& state) {
    TWindow& w = Window();
    const TPageFile& file = LargeFile();
    constexpr int kKeys = 40;
    TKeyMark mark;
    mark.Memo = &w.form.Editor();
    for (auto _ : state) {
        TWindow::Settle();
        w.watch.Arm();
        w.documents.OpenFile(file.Path());
        w.watch.WaitForPaint();
        QWidget* view = w.form.EditorView();
        // Made here: the first key event of a program makes its keyboard device, which belongs
        // to this thread.
        std::vector<QEvent*> events;
        for (int k = 0; k < kKeys; ++k) {
            events.push_back(new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
            events.push_back(new QKeyEvent(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier));
            events.push_back(new QEvent(QEvent::User));
        }
        std::atomic<bool> done{false};
        std::thread keys([&] {
            std::mt19937 rng(7);
            for (int k = 0; k < kKeys; ++k) {
                std::this_thread::sleep_for(std::chrono::microseconds(500 + rng() % 3000));
                mark.Seen = false;
                mark.PostedNs = Clock::now().time_since_epoch().count();
                QCoreApplication::postEvent(view, events[static_cast<std::size_t>(3 * k)]);
                QCoreApplication::postEvent(view, events[static_cast<std::size_t>(3 * k + 1)]);
                QCoreApplication::postEvent(&mark, events[static_cast<std::size_t>(3 * k + 2)]);
                while (!mark.Seen) std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            done = true;
        });
        while (!done) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        keys.join();
        state.SetIterationTime(*std::max_element(mark.Latencies.end() - kKeys, mark.Latencies.end()) / 1e3);
        w.documents.CloseBtnClick();
    }
    std::vector<double> sorted = mark.Latencies;
    std::sort(sorted.begin(), sorted.end());
    state.counters["key_worst_ms"] = sorted.back();
    state.counters["key_median_ms"] = sorted[sorted.size() / 2];
    state.counters["keys_during_colouring"] = mark.DuringColouring;
    state.counters["keys"] = static_cast<double>(sorted.size());
}
BENCHMARK(BM_KeyWhileColouring)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return bench_window::RunQtBenchmarks(argc, argv, [] { gWindow.reset(); });
}
