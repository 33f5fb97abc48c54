/*
 * Runs the registered benchmarks inside a QApplication, with Qt and then the benchmark library
 * taking their own arguments from the command line.
 */
#include "QtBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

namespace bench_window {

int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& beforeQuit) {
    // Done before the QApplication is built, since its constructor picks the platform; one already
    // named in the environment is kept.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeQuit) beforeQuit();
    return 0;
}

}  // namespace bench_window
