// The time to copy bytes into freshly allocated memory, measured in the same run as a figure and
// printed beside it, so that the ratio holds on a machine that other work slows down.
#pragma once

#include <benchmark/benchmark.h>

#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>

namespace memo_bench {

// The best of three copies, each into memory the system maps for it, so that every copy touches
// its pages for the first time, as a load does (a block from malloc may be one freed before and
// still mapped, which would make the copy look faster on some sizes than on others).
inline double CopySeconds(std::string_view bytes) {
    double best = 1e9;
    const std::size_t size = std::max<std::size_t>(bytes.size(), 1);
    for (int k = 0; k < 3; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        void* fresh = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (fresh == MAP_FAILED) return 0;
        std::memcpy(fresh, bytes.data(), bytes.size());
        benchmark::DoNotOptimize(fresh);
        const auto t1 = std::chrono::steady_clock::now();
        ::munmap(fresh, size);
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
