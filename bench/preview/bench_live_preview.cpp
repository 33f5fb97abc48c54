// The live preview in the running window, with the real web engine, on a 50 KB page.
//
//   bench_live_preview
//
// KeystrokeToPagePainted: a key typed in the editor until the browser pane has painted the page
// with it (the page's own script puts the length of the text typed into its title at the frame
// after it is laid out, and the time runs until the pane's title shows it); 30 keystrokes, each
// once the page before it was painted. Target: at most 300 ms, the median and the worst. The
// waits run the event loop without sleeping: the engine's work in the program's own process waits
// for it, and a wait that sleeps between looks (QTest::qWaitFor) stretches a 20 ms page to a second.
// KeystrokeWhilePagesRefresh/1: keys typed every 150 ms, so that each pause shows the page again
// while the next key comes, each key until the editor has painted it; /0 the same with the live
// preview off. The editor's figures must not move.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AppStartup.h"
#include "FormCompanions.h"
#include "MainForm.h"
#include "MemoryRegistry.h"
#include "OpenWindow.h"
#include "QtBenchMain.h"
#include "utf8.h"
#include "ztMemoWidget.h"
#include "ztSyntaxMemo.h"

namespace {

using open_bench::Clock;
using open_bench::TNoDialogs;
using open_bench::TPageFile;
using open_bench::TPaintWatch;

constexpr int kKeystrokes = 30;

// Of about kb KB: the paragraph the keys go into, then text, then the script that reports.
std::string Page(int kb) {
    std::string page = "<p id=n></p>\r\n";
    for (int i = 0; page.size() < static_cast<std::size_t>(kb) * 1024; ++i)
        page += "<p class=t" + std::to_string(i % 7) + ">Строка " + std::to_string(i) +
                ": немного текста страницы, чтобы было что раскладывать и рисовать.</p>\r\n";
    page +=
        "<script>onload = () => requestAnimationFrame(() => setTimeout(() => {"
        " document.title = 'n' + document.getElementById('n').textContent.length; }));</script>\r\n";
    return utf8::Utf8ToCodePage(page);
}

// The program's window with all its parts, the page open in it.
struct TLiveWindow {
    TNoDialogs dialogs;
    TPageFile file;
    tovu::TMainForm form{dialogs};
    tovu::TFormCompanions companions{form.Parts(), dialogs, dialogs,
                                     [] { return std::make_unique<settings::TMemoryRegistry>(); }};
    TPaintWatch watch{*form.EditorView()};
    int typed = 0;

    explicit TLiveWindow(int kb) : file(".html", Page(kb)) {
        companions.Documents.FormCreate({file.Path()}, "/");
        form.showMaximized();
        if (!QTest::qWaitForWindowExposed(&form)) std::fprintf(stderr, "the window was not shown\n");
        form.EditorView()->setFocus();
        // Into the empty paragraph: after "<p id=n>".
        form.Editor().SetCaretCol(8);
    }

    // Types one character into the paragraph.
    void Key() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(form.EditorView(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QApplication::sendEvent(form.EditorView(), &release);
        ++typed;
    }
    // Waits until the pane's title tells of every key typed. The event loop runs all the while:
    // the engine's work in this process waits for it (a wait that sleeps between looks would
    // stretch every round of it).
    bool PageShowsTyped() {
        const QString title = QStringLiteral("n") + QString::number(typed);
        return RunUntil([&] { return form.findChild<QLabel*>(QStringLiteral("TitleLabel"))->text() == title; });
    }
    static bool RunUntil(const std::function<bool()>& done) {
        QEventLoop loop;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            if (done()) loop.quit();
        });
        look.start(1);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        return done();
    }
    // Lets the window run for a while.
    static void Run(int ms) {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

// The window of a page of kb KB, made once for all the benchmarks that use it; one at a time, and
// gone before the application.
std::unique_ptr<TLiveWindow> window;

TLiveWindow& Window(int kb) {
    if (!window || window->file.Size() / 1024 != static_cast<std::size_t>(kb)) {
        window.reset();
        window = std::make_unique<TLiveWindow>(kb);
    }
    return *window;
}

void Report(benchmark::State& state, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

void BM_KeystrokeToPagePainted(benchmark::State& state) {
    TLiveWindow& w = Window(static_cast<int>(state.range(0)));
    w.form.Settings().LivePreview = true;
    // The engine started and the page shown once before the time runs.
    w.Key();
    if (!w.PageShowsTyped()) state.SkipWithError("the page was not shown");
    for (auto _ : state) {
        std::vector<double> ms;
        for (int i = 0; i < kKeystrokes; ++i) {
            const Clock::time_point start = Clock::now();
            w.Key();
            if (!w.PageShowsTyped()) {
                state.SkipWithError("the page did not follow the key");
                return;
            }
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        state.SetIterationTime(ms.back() / 1000);
        Report(state, ms);
    }
}
// A page of 50 KB; of 1 and 4 MB to show where the live preview's size limit (2 MB) lies.
BENCHMARK(BM_KeystrokeToPagePainted)
    ->Arg(50)
    ->Arg(1024)
    ->Arg(4096)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_KeystrokeWhilePagesRefresh(benchmark::State& state) {
    TLiveWindow& w = Window(50);
    w.companions.Preview.Live().SetOn(state.range(0) != 0);
    for (auto _ : state) {
        std::vector<double> ms;
        for (int i = 0; i < 2 * kKeystrokes; ++i) {
            TLiveWindow::Run(150);
            w.watch.Arm();
            const Clock::time_point start = Clock::now();
            w.Key();
            w.watch.WaitForPaint();
            ms.push_back(std::chrono::duration<double, std::milli>(*w.watch.Painted() - start).count());
        }
        state.SetIterationTime(ms.back() / 1000);
        Report(state, ms);
    }
}
BENCHMARK(BM_KeystrokeWhilePagesRefresh)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    tovu::PrepareBrowserEngine();
    return bench_window::RunQtBenchmarks(argc, argv, [] { window.reset(); });
}
