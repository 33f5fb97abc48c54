#!/usr/bin/env bash
# Builds the benchmarks with optimisation and runs them all; extra arguments go to each benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh full
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j "$jobs"
for b in build-bench/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
done
