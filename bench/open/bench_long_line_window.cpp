// Keys in a 50 MB one-line page in the running window: the page (the benchmark page's lines
// joined, Windows-1251, or utf8:1 the same page in UTF-8) opened and coloured, the caret in the
// middle of the line, then a character typed or Backspace, each key timed from its press to the
// end of the editor's paint (colouring included), 30 keys; median_ms and worst_ms beside it.
//
//   bench_long_line_window
//
// Target: at most 1 ms a key in both encodings.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HtmlPage.h"
#include "OpenWindow.h"
#include "QtBenchMain.h"
#include "ztSyntaxMemo.h"

namespace {

using open_bench::Clock;
using open_bench::Seconds;
using open_bench::TPageFile;
using open_bench::TWindow;

constexpr std::size_t kBytes = 50u << 20;

std::string OneLine(const std::string& page) {
    std::string line;
    line.reserve(page.size() + 2);
    for (const char c : page)
        if (c != '\r' && c != '\n') line += c;
    return line + "\r\n";
}

const TPageFile& PageOf(bool utf8) {
    static const TPageFile cp1251("-line.html", OneLine(memo_bench::MakeHtmlPageOfSize(1'000'000, kBytes)));
    static const TPageFile unicode("-line-utf8.html", OneLine(memo_bench::MakeUtf8HtmlPageOfSize(1'000'000, kBytes)));
    return utf8 ? unicode : cp1251;
}

std::unique_ptr<TWindow> gWindow;

void BM_LongLineKeyInWindow(benchmark::State& state) {
    const bool utf8 = state.range(0) != 0;
    const bool backspace = state.range(1) != 0;
    if (!gWindow) gWindow = std::make_unique<TWindow>();
    TWindow& w = *gWindow;
    const TPageFile& file = PageOf(utf8);
    TWindow::Settle();
    w.watch.Arm();
    w.documents.OpenFile(file.Path());
    w.watch.WaitForPaint();
    zt::TztSyntaxMemo& editor = w.form.Editor();
    while (editor.AttrsPending()) QCoreApplication::processEvents();
    if (editor.Document().IsUtf8 != utf8) state.SkipWithError("the page opened in the other encoding");
    // The caret at a character's start in the middle of the line.
    std::size_t middle = editor.Lines().Length(0) / 2;
    while (middle > 0 && (static_cast<unsigned char>(editor.Lines().At(0, middle)) & 0xC0) == 0x80) --middle;
    editor.MoveCaret(static_cast<int>(middle), 0);
    editor.ResetSelection();
    w.watch.Arm();
    w.form.EditorView()->update();
    w.watch.WaitForPaint();
    QWidget* view = w.form.EditorView();
    std::vector<double> times;
    for (auto _ : state) {
        TWindow::Settle();
        w.watch.Arm();
        const auto t0 = Clock::now();
        if (backspace) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(view, &press);
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, utf8 ? QStringLiteral("ж") : "x");
            QCoreApplication::sendEvent(view, &press);
        }
        w.watch.WaitForPaint();
        const double s = Seconds(t0, *w.watch.Painted());
        times.push_back(s);
        state.SetIterationTime(s);
    }
    if (editor.AttrsPending()) state.SkipWithError("the line was left uncoloured after the key");
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["worst_ms"] = times.back() * 1e3;
    w.dialogs.DiscardChanges = true;
    w.documents.CloseBtnClick();
    w.dialogs.DiscardChanges = false;
    TWindow::Settle();
}
BENCHMARK(BM_LongLineKeyInWindow)
    ->ArgNames({"utf8", "backspace"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
    return bench_window::RunQtBenchmarks(argc, argv, [] { gWindow.reset(); });
}
