#!/usr/bin/env bash
# The installation holds the program, its module, the menu entry, the icon at every size, the
# software-centre data, the manual pages and the documents, and nothing else; the program may run.
# Usage: installed_files.sh LAYOUT PREFIX
set -euo pipefail
source "$1"
prefix=$2
actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
if [ "$actual" != "$(expected_files)" ]; then
  diff <(expected_files) <(echo "$actual") >&2 || true
  fail "the installation's files differ from the expected ones (< expected, > installed)"
fi
[ -x "$prefix/$bindir/tovu" ] || fail "the program may not run"
echo "$(echo "$actual" | wc -l) files, as expected"
