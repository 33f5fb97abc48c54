#!/usr/bin/env bash
# Builds TOVU and runs every test: the full build, then the whole program again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the Qt layers included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh full

jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --timeout 120 -j "$jobs"

cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOVU_SANITIZE=ON >/dev/null
cmake --build build-san -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
# Everything but the tests that run the browser engine: nothing is suppressed.
ctest --test-dir build-san --output-on-failure --timeout 120 -j "$jobs" -LE webengine
# The tests that run the engine, with what the engine and fontconfig do themselves let through:
# the memory they keep to the end (scripts/sanitizers/lsan.supp, by library), and the engine's
# adapter deleting one of its objects through a pointer to another type when a page goes, which
# AddressSanitizer cannot suppress by library, so that check is off for these tests alone.
ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" \
LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers/lsan.supp" \
  ctest --test-dir build-san --output-on-failure --timeout 120 -j "$jobs" -L webengine
