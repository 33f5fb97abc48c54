// Counts the bytes held through operator new, so that a benchmark can report the peak and the
// live heap of an operation. The benchmarks run on one thread; the counters assume it.
#pragma once

#include <cstddef>

namespace memo_bench::heap {

// Bytes asked for and not yet released.
[[nodiscard]] std::size_t Live() noexcept;
// Highest Live() since the last ResetPeak().
[[nodiscard]] std::size_t Peak() noexcept;
// The same two in the chunk sizes glibc rounds the blocks to, our size header left out (what
// the blocks would occupy under the default operator new).
[[nodiscard]] std::size_t LiveChunks() noexcept;
[[nodiscard]] std::size_t PeakChunks() noexcept;
void ResetPeak() noexcept;

}  // namespace memo_bench::heap
