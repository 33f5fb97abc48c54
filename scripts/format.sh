#!/usr/bin/env bash
# Brings every C++ source and header of src/, tests/ and bench/ to the style in .clang-format,
# in place. Only files git tracks are touched; with --check nothing is written and the files
# that differ from the style are listed (exit status 1 when there are any).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh format

mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
if [ "${1:-}" = "--check" ]; then
  status=0
  for f in "${files[@]}"; do
    if ! clang-format --style=file "$f" | cmp -s - "$f"; then
      echo "$f"
      status=1
    fi
  done
  exit "$status"
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 50 clang-format --style=file -i
