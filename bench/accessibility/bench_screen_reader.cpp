// What a screen reader costs the editor: a key typed and a caret move in a 100 MB page of
// 1,250,000 lines, in its middle and at its end, in Windows-1251 and in UTF-8, through the real
// editor widget on a real display. Run twice, on a private desktop as it is and on one whose
// accessibility bus is up and announced in use as a screen reader announces it (Qt reads the
// status once, at its start), and the figures compared; counter `active` says which run a figure
// is of. With it active, every key builds the events a screen reader hears, with their text and
// offsets, and Qt's bridge takes them.
//
//   scripts/desktop-session.sh build-bench/bench/bench_screen_reader
//   scripts/desktop-session.sh --accessibility build-bench/bench/bench_screen_reader
//
// (scripts/bench.sh runs it so.) Target: a key at most 2 µs more with accessibility active.
// Beside it, the page's text put in anew, which with accessibility active counts the whole page's
// characters once.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <chrono>
#include <memory>
#include <string>

#include "HtmlPage.h"
#include "QtBenchMain.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLines = 1'250'000;
constexpr std::size_t kBytes = 100'000'000;

// Qt's bridge turns on a moment after the application starts, once the bus has answered; false
// on a desktop without a screen reader's bus.
bool WaitForBridge() {
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return QAccessible::isActive();
}

// The page in an editor widget as the window shows it, for each encoding.
struct TPage {
    zt::TztSyntaxMemo memo;
    QWidget window;
    TztMemoWidget* view;

    explicit TPage(bool utf8) : view(new TztMemoWidget(memo, &window)) {
        memo.Document().IsUtf8 = utf8;
        memo.AssignText(utf8 ? memo_bench::MakeUtf8HtmlPageOfSize(kLines, kBytes)
                             : memo_bench::MakeHtmlPageOfSize(kLines, kBytes));
        window.resize(800, 600);
        view->resize(800, 600);
        window.show();
        view->setFocus();
        QCoreApplication::processEvents();
    }
    // Middle: the start of the middle line's text; end: the end of the last line.
    void PlaceCaret(bool end) {
        const int line = end ? memo.Lines().Count() - 1 : memo.Lines().Count() / 2;
        memo.MoveCaret(end ? static_cast<int>(memo.Lines().Length(line)) : 8, line);
        memo.ResetSelection();
        QCoreApplication::processEvents();
    }
    void Key(int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(view, &press);
    }
};

TPage& Page(bool utf8) {
    static std::unique_ptr<TPage> pages[2];
    auto& page = pages[utf8 ? 1 : 0];
    if (!page) page = std::make_unique<TPage>(utf8);
    return *page;
}

// Arguments: end (0 the middle, 1 the end), utf8 (0, 1).
bool Prepare(benchmark::State& state, TPage*& page) {
    static const bool active = WaitForBridge();
    (void)active;
    page = &Page(state.range(1) != 0);
    page->PlaceCaret(state.range(0) != 0);
    // The first key after a screen reader started counts the page; the runs time the keys after.
    page->Key(Qt::Key_Right);
    page->Key(Qt::Key_Left);
    return true;
}

// A letter typed, timed; Backspace takes it away again, untimed.
void BM_Keystroke(benchmark::State& state) {
    TPage* page = nullptr;
    if (!Prepare(state, page)) return;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        page->Key(Qt::Key_X, QStringLiteral("x"));
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        page->Key(Qt::Key_Backspace);
    }
    state.counters["active"] = QAccessible::isActive();
}

// The caret one character left, timed, and back, untimed.
void BM_CaretMove(benchmark::State& state) {
    TPage* page = nullptr;
    if (!Prepare(state, page)) return;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        page->Key(Qt::Key_Left);
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        page->Key(Qt::Key_Right);
    }
    state.counters["active"] = QAccessible::isActive();
}

void Cases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"end", "utf8"});
    for (const int utf8 : {0, 1})
        for (const int end : {0, 1}) b->Args({end, utf8});
    b->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.2);
}
BENCHMARK(BM_Keystroke)->Apply(Cases);
BENCHMARK(BM_CaretMove)->Apply(Cases);

// The page's text put into the editor anew, as an open puts a file's text in: with accessibility
// active the screen reader is told at once where the caret stands, which counts the whole page's
// characters once.
void BM_TextIn(benchmark::State& state) {
    TPage* page = nullptr;
    if (!Prepare(state, page)) return;
    const std::string text = page->memo.Document().Text();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        page->memo.AssignText(text, page->memo.Caret());
        const auto t1 = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        QCoreApplication::processEvents();
    }
    state.counters["active"] = QAccessible::isActive();
}
BENCHMARK(BM_TextIn)
    ->ArgNames({"end", "utf8"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return bench_window::RunQtBenchmarks(argc, argv); }
