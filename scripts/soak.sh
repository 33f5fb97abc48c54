#!/usr/bin/env bash
# The long randomized editing run: more seeds and more steps than the test suite's.
# Usage: scripts/soak.sh [seeds] [steps]   (defaults 500 and 20000)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh core
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4
cmake -S . -B build-soak -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVU_CORE_ONLY=ON >/dev/null
cmake --build build-soak -j "$jobs" --target ztMemo_tests
TOVU_SOAK_SEEDS="${1:-500}" TOVU_SOAK_STEPS="${2:-20000}" \
  build-soak/tests/components/ztMemo/ztMemo_tests --gtest_filter='RandomEditing.*'
