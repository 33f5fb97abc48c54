// The time to copy bytes into freshly allocated memory, measured in the same run as a figure and
// printed beside it, so that the ratio holds on a machine that other work slows down.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string_view>

namespace memo_bench {

// The best of three copies, each into a block allocated for it (its pages touched for the first
// time by the copy, as a load touches fresh memory).
inline double CopySeconds(std::string_view bytes) {
    double best = 1e9;
    for (int k = 0; k < 3; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        std::unique_ptr<char[]> fresh(new char[bytes.size()]);
        std::memcpy(fresh.get(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(fresh.get());
        const auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
    }
    return best;
}

// copy_ms: the copy of the same bytes; x_copy: the figure as a multiple of it.
inline void ReportAgainstCopy(benchmark::State& state, double figureSeconds, double copySeconds) {
    state.counters["copy_ms"] = copySeconds * 1e3;
    state.counters["x_copy"] = figureSeconds / copySeconds;
}

}  // namespace memo_bench
