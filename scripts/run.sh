#!/usr/bin/env bash
# Builds TOVU and starts the editor; an optional argument names a file to open.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/deps.sh" full
jobs=$(nproc); [ "$jobs" -gt 4 ] && jobs=4
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$jobs"
if [ -x "$root/build/src/app/tovu" ]; then
  exec "$root/build/src/app/tovu" "$@"
fi
echo "The editor's window is not built yet; the libraries and their tests are." >&2
