#!/usr/bin/env bash
# Runs a test program on a private desktop whose accessibility bus is up and announced in use, as
# a screen reader's is (scripts/desktop-session.sh --accessibility), on the X display, so that Qt's
# accessibility is active. Skipped (77) where a tool it needs is missing (scripts/deps.sh full).
# Usage: on_screen_reader_desktop.sh SOURCE_DIR PROGRAM [ARGUMENTS...]
set -euo pipefail
source_dir=$1
shift
for tool in Xvfb openbox xprop dbus-run-session gdbus /usr/libexec/at-spi-bus-launcher "$1"; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed (scripts/deps.sh full)"; exit 77; }
done
exec bash "$source_dir/scripts/desktop-session.sh" --accessibility env QT_QPA_PLATFORM=xcb "$@"
