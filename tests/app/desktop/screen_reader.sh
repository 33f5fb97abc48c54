#!/usr/bin/env bash
# The program on a private desktop with the accessibility bus of a screen reader's desktop, read
# through AT-SPI as Orca reads it (screen_reader.py).
# Usage: screen_reader.sh SOURCE_DIR PROGRAM
set -euo pipefail
source_dir=$1
program=$2
if [ "${3:-}" != "--inside" ]; then
  for tool in Xvfb openbox xprop xdotool dbus-run-session gdbus /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/deps.sh full)"; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed (scripts/deps.sh full)"; exit 77; }
  exec bash "$source_dir/scripts/desktop-session.sh" --accessibility bash "$0" "$@" --inside
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Debian's Python, which has the AT-SPI bindings.
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$program" "$work"
