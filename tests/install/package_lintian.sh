#!/usr/bin/env bash
# lintian finds no error in the package; its warnings are printed (the README's package section
# lists those that are kept and why).
# Usage: package_lintian.sh LAYOUT FOLDER (where the package was built)
set -euo pipefail
source "$1"
deb=$(package_in "$2")
need lintian
status=0
report=$(lintian --fail-on none "$deb" 2>/dev/null) || status=$?
echo "$report"
[ "$status" -eq 0 ] || fail "lintian could not check the package (status $status)"
if grep -q '^E: ' <<<"$report"; then fail "lintian reports errors"; fi
echo "lintian: no errors"
