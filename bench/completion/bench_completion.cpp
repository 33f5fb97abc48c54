// A key pressed in the program's window while the completion's list is open, against the same
// key where no list is open: from the key to the end of the editor's next paint, with everything
// the window does on the way (the list narrowed or widened, the check put off to the next pause,
// the status line, the pair of tags). Target: no keystroke slowed.
//
//   bench_completion --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// The page is the benchmarks' learner's page of about 100 KB (Windows-1251), the caret in its
// body. With the list open each round types a letter that narrows the list of elements after
// "<" and then a Backspace that widens it again, each timed alone.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDialog>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "CompletionList.h"
#include "DialogHost.h"
#include "FormCompanions.h"
#include "HtmlPage.h"
#include "MainForm.h"
#include "MemoryRegistry.h"
#include "PaintWatch.h"
#include "QtBenchMain.h"
#include "StrictDialogs.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

namespace {

using bench_window::Clock;
using bench_window::TPaintWatch;

struct TWindow {
    // Nothing is asked on the way.
    bench_window::TStrictDialogs dialogs;
    tovu::TMainForm form{dialogs};
    tovu::TFormCompanions companions{form.Parts(), dialogs, dialogs,
                                     [] { return std::make_unique<settings::TMemoryRegistry>(); }};
    TPaintWatch watch{*form.EditorView()};

    TWindow() {
        companions.Documents.FormCreate({}, "/");
        form.showMaximized();
        if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "the window was not shown\n");
        form.EditorView()->setFocus();
        form.Editor().SetText(memo_bench::MakeHtmlPageOfSize(2000, 100 * 1024));
        // In the body, at the end of a line of text.
        const int line = form.Editor().Lines().Count() / 2;
        form.Editor().MoveCaret(static_cast<int>(form.Editor().Lines()[line].size()), line);
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    // One key, from its press to the end of the editor's next paint.
    double Key(Qt::Key key) {
        watch.Arm();
        const Clock::time_point start = Clock::now();
        QTest::keyClick(form.EditorView(), key, Qt::NoModifier);
        watch.WaitForPaint();
        return std::chrono::duration<double>(*watch.Painted() - start).count();
    }
    // A character typed as the platform sends it: the key and its text.
    double Type(const QString& text) {
        watch.Arm();
        const Clock::time_point start = Clock::now();
        QKeyEvent press(QEvent::KeyPress, text.front().toUpper().unicode(), Qt::NoModifier, text);
        QCoreApplication::sendEvent(form.EditorView(), &press);
        QKeyEvent release(QEvent::KeyRelease, text.front().toUpper().unicode(), Qt::NoModifier, text);
        QCoreApplication::sendEvent(form.EditorView(), &release);
        watch.WaitForPaint();
        return std::chrono::duration<double>(*watch.Painted() - start).count();
    }
};

void Report(benchmark::State& state, bool listShown) {
    if (!listShown) state.SkipWithError("the list was not as it should be");
}

void BM_KeyWithTheListOpen(benchmark::State& state) {
    TWindow w;
    w.Type(QStringLiteral(" "));
    w.Type(QStringLiteral("<"));
    bool shown = w.companions.Completion.ListShown();
    for (auto _ : state) {
        state.SetIterationTime(w.Type(QStringLiteral("d")));
        shown = shown && w.companions.Completion.ListShown();
        state.PauseTiming();
        w.Key(Qt::Key_Backspace);
        state.ResumeTiming();
    }
    Report(state, shown);
}
BENCHMARK(BM_KeyWithTheListOpen)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_BackspaceWithTheListOpen(benchmark::State& state) {
    TWindow w;
    w.Type(QStringLiteral(" "));
    w.Type(QStringLiteral("<"));
    bool shown = w.companions.Completion.ListShown();
    for (auto _ : state) {
        state.PauseTiming();
        w.Type(QStringLiteral("d"));
        state.ResumeTiming();
        state.SetIterationTime(w.Key(Qt::Key_Backspace));
        shown = shown && w.companions.Completion.ListShown();
    }
    Report(state, shown);
}
BENCHMARK(BM_BackspaceWithTheListOpen)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

// The same letter in the page's text, where no list opens; with the completion and the hints on
// (as at first), and with both off, as the program was without them.
void BM_KeyWithoutAList(benchmark::State& state) {
    TWindow w;
    if (state.range(0) == 0) {
        w.form.Settings().Completion = false;
        w.form.Settings().Hints = false;
        w.form.NotifySettingsChanged();
    }
    bool closed = !w.companions.Completion.ListShown();
    for (auto _ : state) {
        state.SetIterationTime(w.Type(QStringLiteral("d")));
        closed = closed && !w.companions.Completion.ListShown();
        state.PauseTiming();
        w.Key(Qt::Key_Backspace);
        state.ResumeTiming();
    }
    Report(state, closed);
}
BENCHMARK(BM_KeyWithoutAList)
    ->ArgName("aids")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

// A blank in the page's text: the quick look for a start tag around it, and no list.
void BM_BlankInText(benchmark::State& state) {
    TWindow w;
    bool closed = true;
    for (auto _ : state) {
        state.SetIterationTime(w.Type(QStringLiteral(" ")));
        closed = closed && !w.companions.Completion.ListShown();
        state.PauseTiming();
        w.Key(Qt::Key_Backspace);
        state.ResumeTiming();
    }
    Report(state, closed);
}
BENCHMARK(BM_BlankInText)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

int main(int argc, char** argv) { return bench_window::RunQtBenchmarks(argc, argv); }
