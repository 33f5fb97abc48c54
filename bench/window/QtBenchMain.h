// The main of a benchmark driver that needs a QApplication: the offscreen platform where there is
// no display, then the Google Benchmark run. beforeQuit runs while the application still exists,
// for windows that must go before it.
#pragma once

#include <functional>

namespace bench_window {

int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& beforeQuit = {});

}  // namespace bench_window
