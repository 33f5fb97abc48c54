#!/usr/bin/env bash
# Builds the benchmarks with optimisation and runs them all; extra arguments go to each benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh bench
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench -j "$jobs"
# Google Benchmark drivers take the repetition flags; the start-up driver prints its own figures.
find build-bench/bench -type f -name 'bench_*' -perm -u+x | sort | while read -r b; do
  echo "== $(basename "$b")"
  if [ "$(basename "$b")" = bench_screen_reader ]; then
    # What a screen reader costs the keys: on a private desktop as it is, on one with a screen
    # reader's accessibility bus, and there with a client listening to the text's events as Orca.
    flags=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@")
    bash scripts/desktop-session.sh "$b" "${flags[@]}" </dev/null
    bash scripts/desktop-session.sh --accessibility "$b" "${flags[@]}" </dev/null
    bash scripts/desktop-session.sh --accessibility bash bench/accessibility/with_listener.sh "$b" \
      --benchmark_filter='Keystroke|CaretMove' "${flags[@]}" </dev/null
  elif "$b" --help 2>/dev/null | grep -q benchmark_repetitions; then
    "$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
  elif [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    # The start-up figure is one of a real display server and window manager, not of the
    # offscreen platform, which paints into memory and draws no frame.
    bash scripts/desktop-session.sh "$b" "$@" </dev/null
  else
    "$b" "$@"
  fi
done
